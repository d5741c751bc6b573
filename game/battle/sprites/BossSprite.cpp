#include "game/battle/sprites/BossSprite.h"

#include <cstdint>

#include "game/battle/sprites/BlastEffects.h"
#include "game/battle/sprites/Glow.h"
#include "game/battle/sprites/HitFlash.h"
#include "game/core/RandomDraw.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/scene/ProgressTimer.h"

namespace {

const eng::Vec2 kBossBloodBarPosition{0.0f, 100.0f};
const eng::Color3B kHitTint{255, 0, 0};
const eng::Color3B kNoTint{255, 255, 255};
// Blood bar speed, percent per second.
constexpr float kBloodBarRate = 150.0f;
constexpr int kSmokeClouds = 6;
constexpr float kSmokeSpread = 70.0f;
constexpr float kSmokeStagger = 0.5f;
constexpr int kSmokeFrames = 5;
constexpr float kSmokeFrameDelay = 0.2f;
constexpr int kDeathBlastZ = 3;
// Each hit adds the body's own picture over it twice more, in a fire's
// colour: two layers take the steel to a yellow-white heat. In 0.1 s they
// come down to a glow of 110 that holds while the red tint is on, so that
// under steady fire the boss shows its parts lit red-orange, each hit a hot
// pop, not a red block; when the red goes the glow fades out as fast. (Lit
// white, the cool steels' blue came back over the red as pink.)
constexpr float kHitFlashSeconds = 0.1f;
constexpr std::uint8_t kHitGlowOpacity = 110;
constexpr int kHitFlashLayers = 2;
constexpr int kHitFlashZ = 1;
const eng::Color3B kHitFlashColor{255, 170, 90};
// A bullet striking the armour throws grit and dark-edged sparks (the
// ricochet's frames) under a star of hot sparks (light, additive) where it
// struck, all gone in an eighth of a second; each strike is turned on from
// the last, so steady fire does not stamp one shape.
constexpr int kSparkZ = 2;
constexpr int kDebrisFrames = 2;
constexpr float kDebrisFrameDelay = 0.06f;
constexpr int kSparkFrames = 3;
constexpr float kSparkFrameDelay = 0.04f;
constexpr float kSparkScale = 1.4f;
constexpr int kSparkTurn = 137;

}  // namespace

BossSprite::BossSprite(const char* className) : BaseSprite(className) {}

void BossSprite::takeStyle(const Style& style) {
    m_style = style;
    hpLeft = style.hp;
}

eng::Animate* BossSprite::animate(const std::string& pattern, float delay, int count) {
    eng::Animation* animation = Utils::createAnimByFrame(pattern.c_str(), delay, count, 0);
    // Callers may get null here; runForever accepts that and leaves the node with its still
    // picture.
    return animation != nullptr ? eng::Animate::create(animation) : nullptr;
}

void BossSprite::runForever(eng::Node* node, eng::ActionInterval* action) {
    if (action != nullptr) node->runAction(eng::RepeatForever::create(action));
}

eng::Sprite* BossSprite::addBody(const std::string& frame) {
    body = Utils::frameSprite(frame);
    addChild(body);
    return body;
}

void BossSprite::addBloodBar() {
    eng::Sprite* frame = Utils::pictureSprite(Res::game::s_boss_blood_bar);
    frame->setPosition(kBossBloodBarPosition);
    addChild(frame, 0, kTagBloodBarFrame);
    bloodBar = Utils::leftToRightBar(Res::game::s_boss_blood_progress, 100.0f);
    bloodBar->setAnchorPoint({0.5f, 0.5f});
    bloodBar->setPosition(kBossBloodBarPosition);
    addChild(bloodBar);
}

void BossSprite::attack1() {
    holdStation();
    lastAttack = 1;
    startAttack1();
}

void BossSprite::attack2() {
    holdStation();
    lastAttack = 2;
    startAttack2();
}

void BossSprite::holdStation() {
    // Only the first attack records the station; later calls must not replace it with a position
    // reached in mid-movement.
    if (m_stationHeld) return;
    m_stationHeld = true;
    m_station = position();
}

// The float centres on the station, not on where the boss happens to be:
// the gunship's fire ends in the middle of a recoil dip, and floating around
// that lowered point would let it sink a little with every volley.
void BossSprite::upDown() {
    const eng::Vec2 home = m_station;
    const int floats = randomBelow(3) + 2;
    std::vector<eng::FiniteTimeAction*> steps;
    for (int i = 0; i < floats; ++i) {
        // With riseMin 40, riseSpread 10 and a draw of 0.5 the boss rises 45 points, then returns
        // to home. Both moves have absolute targets, so errors do not add up over the floats.
        const float rise = m_style.riseMin + randomUnit() * m_style.riseSpread;
        steps.push_back(eng::MoveTo::create(kFloatStepSeconds, {home.x, home.y + rise}));
        steps.push_back(eng::MoveTo::create(kFloatStepSeconds, home));
    }
    // After attack 1 the next is surely attack 2; otherwise each has an even chance. This relies
    // on startAttack1 and startAttack2 setting lastAttack.
    steps.push_back(eng::CallFunc::create([this] {
        // The first attack never follows itself.
        if (lastAttack != 1 && randomBelow(100) >= 50) {
            attack1();
        } else {
            attack2();
        }
    }));
    runAction(eng::Sequence::create(steps));
}

void BossSprite::startBeam() {
    sendEvent(kEventBeamStart, nullptr, 0, 0);
    schedule(&BossSprite::onBeamTick, kBeamTickSeconds);
    scheduleOnce(&BossSprite::onBeamEnd, kBeamSeconds);
}

void BossSprite::onBeamTick(float) { sendEvent(kEventBeamTick, nullptr, 0, 0); }

void BossSprite::onBeamEnd(float) {
    removeBeamChildren();
    // The ticks stop before the end is announced, so no tick can follow the end event.
    unschedule(&BossSprite::onBeamTick);
    sendEvent(kEventBeamEnd, nullptr, 0, 0);
    upDown();
}

void BossSprite::hurt(int damage) {
    // A dying boss takes no more hits.
    if (isSpent()) return;
    hpLeft -= damage;
    if (hpLeft <= 0) {
        die();
        return;
    }
    flashWhite();
    if (redState != 0) {
        redState = 0;
        tintHurtNodes(kHitTint);
    } else {
        unschedule(&BossSprite::onRedEnd);
    }
    scheduleOnce(&BossSprite::onRedEnd, m_style.redSeconds);
    Utils::animToProgress(bloodBar, static_cast<float>(hpLeft), static_cast<float>(m_style.hp), kBloodBarRate);
}

void BossSprite::flashWhite() {
    if (m_hitFlash == nullptr) {
        m_hitFlash = HitFlash::create(kHitFlashLayers);
        m_hitFlash->setColor(kHitFlashColor);
        body->addChild(m_hitFlash, kHitFlashZ);
    }
    m_hitFlash->flash(kHitFlashSeconds, kHitGlowOpacity);
}

void BossSprite::sparkAt(const eng::Vec2& fieldPoint) {
    const eng::Vec2 at = convertToNodeSpace(fieldPoint);
    const float turn = static_cast<float>((m_sparkCount++ * kSparkTurn) % 360);
    const auto flyOnce = [this, &at, turn](eng::Sprite* sprite, const char* pattern, int frames, float delay) {
        sprite->setPosition(at);
        sprite->setRotation(turn);
        eng::Animation* flying = Utils::createAnimByFrame(pattern, delay, frames, 0);
        sprite->runAction(
            eng::Sequence::create(flying != nullptr ? eng::Animate::create(flying) : nullptr, RemoveSelf::create(true)));
        addChild(sprite, kSparkZ);
    };
    flyOnce(Utils::frameSprite(Res::png_guns::s_bullet_explosion_0), Res::png_guns::s_bullet_explosion_x,
            kDebrisFrames, kDebrisFrameDelay);
    eng::Sprite* sparks = glow::create(Res::png_guns::s_spark_hit_00, 255);
    sparks->setScale(kSparkScale);
    flyOnce(sparks, Res::png_guns::s_spark_hit_0x, kSparkFrames, kSparkFrameDelay);
}

void BossSprite::onRedEnd(float) {
    redState = 1;
    tintHurtNodes(kNoTint);
    m_hitFlash->fadeOut(kHitFlashSeconds);
}

void BossSprite::setInAttackArea(bool inside) {
    if (inside == inAttackArea) return;
    inAttackArea = inside;
    tintAimNodes(inside ? kHitTint : kNoTint);
}

void BossSprite::tintAimNodes(const eng::Color3B& color) { body->setColor(color); }

void BossSprite::stopAttacks() {
    // This also cancels the float sequence, and with it the callback that would start the next
    // attack.
    stopAllActions();
    body->stopAllActions();
    unschedule(&BossSprite::onBeamTick);
    unschedule(&BossSprite::onBeamEnd);
    removeBeamChildren();
}

bool BossSprite::canRemove(IGameWorld*) { return removable; }

// The muzzle is stored relative to the boss, so the result follows its floating and must be asked
// for afresh for each shot.
void BossSprite::getLeftBulletPos(eng::Vec2& point) const { point = convertToWorldSpace(m_style.leftMuzzle); }

void BossSprite::getRightBulletPos(eng::Vec2& point) const { point = convertToWorldSpace(m_style.rightMuzzle); }

void BossSprite::die() {
    hpLeft = 0;
    markSpent();
    removeChildByTag(kTagBloodBarFrame);
    removeChild(bloodBar);
    bloodBar = nullptr;
    stopAttacks();
    if (m_hitFlash != nullptr) m_hitFlash->end();
    sendEvent(kEventBeamEnd, nullptr, 0, 0);
    setInAttackArea(false);
    addDeathSmoke();
    runAction(eng::Sequence::create(eng::DelayTime::create(kWreckDelay), eng::CallFunc::create([this] { showWreck(); })));
}

void BossSprite::addDeathSmoke() {
    for (int k = 0; k < kSmokeClouds; ++k) {
        const bool behind = randomBelow(2) == 1;
        const float x = randomUnit() * kSmokeSpread;
        const float y = randomUnit() * kSmokeSpread;
        eng::Sprite* smoke = Utils::frameSprite(Res::png_smoke::s_smoke_boss_death_00);
        smoke->setPosition(behind ? eng::Vec2{-x, -y} : eng::Vec2{x, y});
        smoke->setVisible(false);
        addChild(smoke);
        // Each cloud bursts out of a fireball, so the boss goes up in a
        // chain of blasts rather than quietly smoking.
        smoke->runAction(eng::Sequence::create(
            eng::DelayTime::create(kSmokeStagger * static_cast<float>(k)), eng::Show::create(),
            eng::CallFunc::create([this, smoke] { blast::fireball(this, smoke->position(), kDeathBlastZ); }),
            animate(Res::png_smoke::s_smoke_boss_death_0x, kSmokeFrameDelay, kSmokeFrames),
            RemoveSelf::create(true)));
    }
}

void BossSprite::showWreck() {
    clearWreck();
    // The body's looping animation was already stopped in stopAttacks; still running, it would
    // overwrite the wreck picture.
    body->setSpriteFrame(Utils::spriteFrameByName(m_style.dieFrame.c_str()));
    body->runAction(eng::Sequence::create(eng::FadeOut::create(m_style.fadeSeconds),
                                          eng::CallFunc::create([this] { removable = true; })));
}
