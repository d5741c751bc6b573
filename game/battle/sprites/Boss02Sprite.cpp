/*
 * Plays the two attacks of this boss as tagged child sprites on top of the shared cycle of
 * floating and attacking. The base class's attack1() and attack2() call the start methods here.
 * The launch ends in onLaunchEnd() and the beam in the base class's timer, and both lead back to
 * upDown(), which picks the next attack. The tags are how later steps find the children to remove
 * or tint them.
 */
#include "game/battle/sprites/Boss02Sprite.h"

#include "game/battle/content/Boss02.h"
#include "game/core/RandomDraw.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"

namespace {

constexpr int kBodyFrames = 3;
constexpr float kBodyDelay = 0.1f;
constexpr int kLaunchFrames = 8;
constexpr float kLaunchDelay = 0.2f;
constexpr int kBeamFrames = 3;
constexpr float kBeamDelay = 0.1f;

BossSprite::Style styleOf(const Boss02* boss) {
    BossSprite::Style style;
    style.hp = boss != nullptr ? boss->getHp() : 0;
    style.riseMin = 40.0f;
    style.riseSpread = 10.0f;
    style.redSeconds = 0.1f;
    style.fadeSeconds = 2.5f;
    style.leftMuzzle = {-75.0f, 15.0f};
    style.rightMuzzle = {59.0f, 15.0f};
    style.dieFrame = boss != nullptr ? boss->getDieFrame() : std::string();
    return style;
}

// Route 0 and 1 each come 100 times in 210, the third route 10 times.
int drawMissileRoute() { return static_cast<int>(randomUnit() * 210.0f / 100.0f); }

}  // namespace

Boss02Sprite::Boss02Sprite() : BossSprite("Boss02Sprite") {}

Boss02Sprite* Boss02Sprite::createWithBoss02(Boss02* record) {
    return eng::make<Boss02Sprite>(&Boss02Sprite::initWithBoss02, record);
}

bool Boss02Sprite::initWithBoss02(Boss02* record) {
    // The style is taken before the null check, so styleOf() has to cope with a null record.
    takeStyle(styleOf(record));
    if (record == nullptr || !eng::Sprite::init()) return false;
    boss = record;
    runForever(addBody(boss->getMainFrame0()), animate(boss->getMainPattern(), kBodyDelay, kBodyFrames));
    addBloodBar();
    return true;
}

void Boss02Sprite::startAttack1() {
    eng::Sprite* left = Utils::frameSprite(boss->getMissileLaunchFrame0());
    left->setPosition(-70.0f, 23.0f);
    addChild(left, 0, kTagLeftLaunch);
    eng::Sprite* right = Utils::frameSprite(boss->getMissileLaunchFrame0());
    right->setPosition(54.0f, 23.0f);
    addChild(right, 0, kTagRightLaunch);
    left->runAction(animate(boss->getMissileLaunchPattern(), kLaunchDelay, kLaunchFrames));
    // Only the right launcher carries the callback, so onLaunchEnd() runs once per volley; both
    // launchers play equally long.
    right->runAction(eng::Sequence::create(animate(boss->getMissileLaunchPattern(), kLaunchDelay, kLaunchFrames),
                                           eng::CallFunc::create([this] { onLaunchEnd(); })));
}

void Boss02Sprite::onLaunchEnd() {
    removeChildByTag(kTagLeftLaunch);
    removeChildByTag(kTagRightLaunch);
    // The route travels as the event's third argument: a draw of 0.5 gives 0.5 x 210 / 100 = 1.05,
    // cut to route 1, and draws from about 0.953 up give route 2.
    sendEvent(kEventAttack, nullptr, drawMissileRoute(), 0);
    upDown();
}

void Boss02Sprite::startAttack2() {
    eng::Sprite* beam = Utils::frameSprite(boss->getBeamFrame0());
    beam->setPosition(7.0f, -12.0f);
    // Anchored at its top centre, so the beam hangs down from the point set above.
    beam->setAnchorPoint({0.5f, 1.0f});
    addChild(beam, 0, kTagBeam);
    runForever(beam, animate(boss->getBeamPattern(), kBeamDelay, kBeamFrames));
    // The beam's animation loops without end; it stops when onBeamEnd() or a dying boss calls
    // removeBeamChildren().
    startBeam();
}

void Boss02Sprite::removeBeamChildren() { Utils::removeAllNodesByTag(this, kTagBeam, true); }

void Boss02Sprite::stopAttacks() {
    // The base class stops the actions of the boss and its body, and the beam. The launchers run
    // actions of their own, so they must go too, or the right one's callback would still launch
    // missiles and set a dead boss floating.
    BossSprite::stopAttacks();
    Utils::removeAllNodesByTag(this, kTagLeftLaunch, true);
    Utils::removeAllNodesByTag(this, kTagRightLaunch, true);
}

void Boss02Sprite::tintHurtNodes(const eng::Color3B& color) {
    getBody()->setColor(color);
    // Relies on the three tags being consecutive, 2 to 4; an attack child tagged outside that
    // range would keep its colour.
    for (int tag = kTagLeftLaunch; tag <= kTagBeam; ++tag) Utils::setSpriteColorByTag(this, tag, color);
}
