#include "game/battle/sprites/EnemySprite.h"

#include <cstdint>

#include "game/battle/sprites/HitFlash.h"
#include "game/battle/sprites/IGameWorld.h"
#include "game/battle/sprites/WalkAI.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/ProgressTimer.h"

namespace {

constexpr eng::Color3B kRed{255, 0, 0};
constexpr eng::Color3B kWhite{255, 255, 255};
// The middle of the bottom edge, so a zombie's position is the point where it stands and bodies of
// different heights share the same ground.
constexpr eng::Vec2 kBodyAnchor{0.5f, 0.0f};

// The blood bar stays 0.8 s after the last hit, then fades out in 0.3 s;
// its fill runs down at 150 percent per second.
constexpr float kBloodBarShowSeconds = 0.8f;
constexpr float kBloodBarFadeSeconds = 0.3f;
constexpr float kBloodBarPercentPerSecond = 150.0f;

// Each hit throws a spurt of blood with a white flash from the chest, so a
// hit shows even on a dark costume and in a crowd: it swells and fades in
// a quarter of a second, turned a different way each time.
constexpr float kSpurtHeight = 0.6f;  // of the walking frame's height
constexpr float kSpurtStartScale = 0.75f;
constexpr float kSpurtEndScale = 1.8f;
constexpr float kSpurtSeconds = 0.25f;
constexpr int kSpurtTurn = 137;
// The red tint of a hit multiplies the zombie down to its red channel, one
// flat red that hides the costume. A copy of the body drawn additively over
// it flashes the hit bright and then keeps a glow for as long as the red
// lasts, so the costume shows through in a red light; it fades out with the
// red.
constexpr std::uint8_t kCostumeGlowOpacity = 100;
constexpr float kCostumeGlowFadeSeconds = 0.08f;
// Corpses lie a while before they fade.
constexpr float kCorpseSeconds = 2.0f;
constexpr float kCorpseFadeSeconds = 0.2f;

// Burn and fire of a zombie killed by a bomb.
constexpr int kBurnAnim = 0;
constexpr int kFireAnim = 1;
constexpr int kBurnFrames = 8;
constexpr int kFireFrames = 9;
// Used for both effects: 8 frames make 2.4 s of burn and 9 frames make 2.7 s of fire.
constexpr float kBurnFrameDelay = 0.3f;

struct ActionLook {
    Enemy::Anim anim;
    bool mirrored;
};

// The body, mirroring and animation each action shows; anything past the
// side attacks shows the front attack.
ActionLook lookOf(int action) {
    switch (action) {
        case Distance::WalkLeft: return {Enemy::WalkSide, true};
        case Distance::WalkRight: return {Enemy::WalkSide, false};
        case Distance::WalkDown: return {Enemy::WalkFront, false};
        case Distance::AttackLeft: return {Enemy::AttackSide, true};
        case Distance::AttackRight: return {Enemy::AttackSide, false};
        default: return {Enemy::AttackFront, false};
    }
}

}  // namespace

eng::Ref<eng::Animation> EnemySprite::s_cachedEnemyAnims[Enemy::kCount][Enemy::kAnimCount];
eng::Ref<eng::Animation> EnemySprite::s_bombAnim[2];

EnemySprite* EnemySprite::create(Enemy* enemy, WalkAI* ai) { return eng::make<EnemySprite>(enemy, ai); }

// Empties the slots but leaves the caches usable, since the next request finds an empty slot and
// builds the animation again.
void EnemySprite::releaseAllAnim() {
    for (auto& anims : s_cachedEnemyAnims) {
        for (auto& anim : anims) anim.reset();
    }
    for (auto& anim : s_bombAnim) anim.reset();
}

EnemySprite::~EnemySprite() {
    if (walkAI != nullptr) walkAI->release();
}

bool EnemySprite::init(Enemy* record, WalkAI* ai) {
    if (record == nullptr || ai == nullptr || !eng::Sprite::init()) return false;
    enemy = record;
    hpLeft = record->getHp();
    walkAI = ai;
    walkAI->retain();
    setAnchorPoint(kBodyAnchor);
    if (const eng::SpriteFrame* walking = Utils::spriteFrameByName(record->getAnimFrame0(Enemy::WalkSide).c_str())) {
        walkHeight = walking->rect().size.height;
    }

    // Hidden until the walk shows its first action.
    body = eng::Sprite::create();
    body->setAnchorPoint(kBodyAnchor);
    body->setVisible(false);
    addChild(body);

    walkAI->beforeWalk(this);
    return true;
}

// Shows the hit points left, on top of the body: under the spurts, which
// come after it.
void EnemySprite::addBloodBar() {
    const eng::Vec2 barPosition{0.0f, walkHeight + enemy->getBloodBarOffset()};

    bloodBackground = Utils::pictureSprite(Res::game::s_enemy_blood_bg);
    bloodBackground->setAnchorPoint({0.5f, 0.5f});
    bloodBackground->setPosition(barPosition);
    addChild(bloodBackground);

    // Shrinks towards its left end.
    bloodBar = Utils::leftToRightBar(Res::game::s_enemy_blood_prg, static_cast<float>(percentOfHp(hpLeft)));
    bloodBar->setAnchorPoint({0.5f, 0.5f});
    bloodBar->setPosition(barPosition);
    addChild(bloodBar);
}

void EnemySprite::removeBloodBar() {
    if (bloodBackground == nullptr) return;
    bloodBackground->removeFromParent(true);
    bloodBar->removeFromParent(true);
    bloodBackground = nullptr;
    bloodBar = nullptr;
}

eng::Animation* EnemySprite::getEnemyAnim(const Enemy* record, Enemy::Anim anim) {
    const auto build = [record, anim] {
        return Utils::createAnimByFrame(record->getAnimPattern(anim).c_str(), record->getAnimDelay(anim),
                                        record->getAnimFrameCount(anim), 0);
    };
    if (record->getType() < 0 || record->getType() >= Enemy::kCount) return build();
    eng::Ref<eng::Animation>& cached = s_cachedEnemyAnims[record->getType()][anim];
    if (!cached) cached.reset(build());
    return cached.get();
}

eng::Animation* EnemySprite::getBombAnim(int index) {
    eng::Ref<eng::Animation>& cached = s_bombAnim[index];
    if (!cached) {
        cached.reset(index == kBurnAnim ? Utils::createAnimByFrame(Res::png_gurad_fire_enemy::s_gurad_fire_enemy_0x,
                                                                   kBurnFrameDelay, kBurnFrames, 0)
                                        : Utils::createAnimByFrame(Res::png_gurad_fire::s_gurad_fire_0x,
                                                                   kBurnFrameDelay, kFireFrames, 0));
    }
    return cached.get();
}

void EnemySprite::updateFrame(float dt, IGameWorld* world) {
    if (hpLeft > 0) walkAI->thinkAndWalk(dt, this, world);
}

// Running is 0, so both Ended and NotStarted pass the test. A zombie without hit points is held
// back just while its death effect plays; to show a corpse, deadEffect must be called before this
// is asked.
bool EnemySprite::canRemove(IGameWorld*) { return hpLeft <= 0 && deadState > Running; }

void EnemySprite::setAnimByAction(int action) {
    if (action == currentAction) return;
    currentAction = action;
    const ActionLook look = lookOf(action);
    body->setFlipX(look.mirrored);
    body->setVisible(true);
    eng::Animation* animation = getEnemyAnim(enemy, look.anim);
    // An animation without frames shows its first picture by name, or none
    // where the content lacks that too.
    eng::SpriteFrame* first = animation->frames().empty()
                                  ? Utils::spriteFrameByName(enemy->getAnimFrame0(look.anim).c_str())
                                  : animation->frames().front().get();
    if (first != nullptr) {
        body->setSpriteFrame(first);
    } else {
        body->setTexture(nullptr);
    }
    body->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

void EnemySprite::changeAnimByAction(int action) {
    if (action == currentAction) return;
    body->stopAllActions();
    setAnimByAction(action);
}

void EnemySprite::setDstCornerPos(const eng::Vec2& point) { destination = point; }

bool EnemySprite::hasToDstCorner() const {
    // The casts cut off fractions, so less than one unit away on both axes counts as arrived: a
    // gap of 0.9 or -0.9 passes, a gap of 1 does not.
    return static_cast<int>(position().x - destination.x) == 0 && static_cast<int>(position().y - destination.y) == 0;
}

void EnemySprite::attack(float duration) {
    attackState = Running;
    schedule(&EnemySprite::onAttack, enemy->getAttackInterval());
    if (duration > 0) scheduleOnce(&EnemySprite::onAttackEnd, duration);
}

void EnemySprite::onAttack(float) {
    unschedule(&EnemySprite::onAttack);
    // A dead zombie strikes no more, even before its death effect starts.
    if (hpLeft <= 0) return;
    sendEvent(kEventBlow, nullptr, 0, 0);
    // After a timed attack has ended this last blow stops the repetition.
    if (attackState == Running) schedule(&EnemySprite::onAttack, enemy->getAttackInterval());
}

void EnemySprite::onAttackEnd(float) { attackState = Ended; }

int EnemySprite::percentOfHp(int hp) const {
    // A record read with no hit points shows an empty bar rather than divide
    // by zero.
    return enemy->getHp() > 0 ? hp * 100 / enemy->getHp() : 0;
}

void EnemySprite::beAttacked(int damage) {
    if (redState != Running) {
        redState = Running;
        body->setColor(kRed);
        body->pauseSchedulerAndActions();
    } else {
        unschedule(&EnemySprite::onRedEnd);
    }
    scheduleOnce(&EnemySprite::onRedEnd, enemy->getRedTime());

    if (bloodBackground != nullptr) {
        bloodBackground->stopAllActions();
        bloodBar->stopAllActions();
    } else {
        addBloodBar();
    }

    addBloodSpurt();
    flashBody();

    hpLeft = damage >= 1 ? hpLeft - damage : 0;
    if (hpLeft < 0) hpLeft = 0;
    const float target = static_cast<float>(percentOfHp(hpLeft));
    const float start = bloodBar->percentage();

    bloodBackground->setOpacity(255);
    bloodBar->setOpacity(255);
    bloodBackground->runAction(eng::Sequence::create(eng::DelayTime::create(kBloodBarShowSeconds),
                                                     eng::FadeOut::create(kBloodBarFadeSeconds),
                                                     eng::CallFunc::create([this] { removeBloodBar(); })));
    bloodBar->runAction(eng::Spawn::create(
        eng::ProgressFromTo::create((start - target) / kBloodBarPercentPerSecond, start, target),
        eng::Sequence::create(eng::DelayTime::create(kBloodBarShowSeconds), eng::FadeOut::create(kBloodBarFadeSeconds))));
}

void EnemySprite::addBloodSpurt() {
    eng::Sprite* spurt = Utils::pictureSprite(Res::game::s_blood_spurt);
    spurt->setPosition(0.0f, walkHeight * kSpurtHeight);
    spurt->setRotation(static_cast<float>((hitCount++ * kSpurtTurn) % 360));
    spurt->setScale(kSpurtStartScale);
    spurt->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(kSpurtSeconds, kSpurtEndScale), eng::FadeOut::create(kSpurtSeconds)),
            RemoveSelf::create(true)));
    addChild(spurt);
}

void EnemySprite::flashBody() {
    if (hitFlash == nullptr) {
        hitFlash = HitFlash::create(1);
        body->addChild(hitFlash);
    }
    hitFlash->flash(enemy->getRedTime(), kCostumeGlowOpacity);
}

void EnemySprite::onRedEnd(float) {
    redState = Ended;
    body->setColor(kWhite);
    body->resumeSchedulerAndActions();
    if (hitFlash != nullptr) hitFlash->fadeOut(kCostumeGlowFadeSeconds);
}

void EnemySprite::deadEffect(bool burn) {
    unschedule(&EnemySprite::onAttack);
    body->stopAllActions();
    body->setVisible(false);
    if (hitFlash != nullptr) hitFlash->end();
    removeBloodBar();

    deadState = Running;
    eng::Sprite* corpse = Utils::frameSprite(enemy->getAnimFrame0(Enemy::Dead));
    corpse->setAnchorPoint(enemy->getDeathAnchor());
    addChild(corpse);
    corpse->runAction(eng::Sequence::create(eng::Animate::create(getEnemyAnim(enemy, Enemy::Dead)),
                                            eng::DelayTime::create(kCorpseSeconds),
                                            eng::FadeOut::create(kCorpseFadeSeconds),
                                            eng::CallFunc::create([this] { deadState = Ended; })));
    // Corpses lie behind the walking zombies.
    setZOrder(0);

    if (burn) {
        addBurnEffect(Res::png_gurad_fire_enemy::s_gurad_fire_enemy_00, kBurnAnim);
        addBurnEffect(Res::png_gurad_fire::s_gurad_fire_00, kFireAnim);
    }
}

void EnemySprite::addBurnEffect(const char* frame0, int animIndex) {
    eng::Sprite* flame = Utils::frameSprite(frame0);
    flame->setAnchorPoint(kBodyAnchor);
    addChild(flame);
    // Plays once and then hides the flame, which remains a child of the zombie.
    flame->runAction(eng::Sequence::create(eng::Animate::create(getBombAnim(animIndex)), eng::Hide::create()));
}

bool EnemySprite::canBeattack(const IGameWorld* world) const {
    if (untouchable) return false;
    const eng::Vec2& p = position();
    return p.x >= world->getLeft() && p.x <= world->getRight() && p.y >= world->getBottom() && p.y <= world->getTop();
}

void EnemySprite::setInAttackArea(bool inside) { body->setColor(inside ? kRed : kWhite); }
