/*
 * Takes one bomb from its fall to its removal. fallToDstPos starts the flight and must come before
 * the first updateFrame, which measures the height left above the destination. On landing, explode
 * plays the explosion and sends the harm: at once for a rocket, with the shock wave for the other
 * type. finish then sets the state that canRemove waits for. The animations are shared by all
 * bombs through a static cache.
 */
#include "game/battle/sprites/BombSprite.h"

#include <cmath>

#include "game/battle/content/Bomb.h"
#include "game/battle/sprites/BlastEffects.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"

// Indexed by bomb type. init lets through types below Bomb::kCount, so raising that count means
// enlarging this array too.
BombSprite::Anims BombSprite::s_cachedAnim[2];

namespace {

// The explosion lingers this long after its last frame before it goes.
constexpr float kExplodeLinger = 0.1f;
// The nuclear shock wave starts this far into the explosion and grows
// tenfold in 0.4 s; the zombies are hit when it starts.
constexpr float kWaveStartFraction = 0.3f;
constexpr float kWaveGrowSeconds = 0.4f;
// The wave's picture is drawn large (256 points) so that it stays smooth as
// it grows from 64 to 640 points across.
constexpr float kWaveStartScale = 0.25f;
constexpr float kWaveScale = 2.5f;
// A falling rocket leaves a puff of smoke every few frames at its tail, this
// far back along its fall from its nose (the sprite's point).
constexpr int kTrailEveryFrames = 3;
constexpr float kTrailBehindNose = 70.0f;

// The cache holds its own reference, so an animation outlives the sprites that play it. The old
// content is not released: use this on empty slots only.
void keep(eng::Animation*& slot, eng::Animation* animation) {
    if (animation != nullptr) animation->retain();
    slot = animation;
}

void drop(eng::Animation*& slot) {
    if (slot != nullptr) slot->release();
    slot = nullptr;
}

}  // namespace

BombSprite::BombSprite() : BaseSprite("BombSprite") {}

BombSprite* BombSprite::create(Bomb* bomb) { return eng::make<BombSprite>(bomb); }

// Empties the slots as well as releasing them, so a later bomb simply builds its animations anew.
void BombSprite::releaseAllAnim() {
    for (Anims& cached : s_cachedAnim) {
        drop(cached.fall);
        drop(cached.explode);
    }
}

// Fills both slots of the bomb's type on first use. An animation that could not be built stays
// null and is tried again at the next call.
const BombSprite::Anims& BombSprite::anims() const {
    Anims& cached = s_cachedAnim[bomb->getType()];
    if (cached.fall == nullptr) {
        keep(cached.fall, Utils::createAnimByFrame(bomb->getFallPattern().c_str(), bomb->getFallDelay(), bomb->getFallFrameCount(), 0));
    }
    if (cached.explode == nullptr) {
        keep(cached.explode, Utils::createAnimByFrame(bomb->getExplodePattern().c_str(), bomb->getExplodeDelay(),
                                                      bomb->getExplodeFrameCount(), 0));
    }
    return cached;
}

bool BombSprite::init(Bomb* record) {
    if (record == nullptr || record->getType() < 0 || record->getType() >= Bomb::kCount || !eng::Sprite::init()) return false;
    bomb = record;
    setAnchorPoint({0.5f, 0.0f});
    // The record's angle is a tilt away from straight down: a tilt of 30 gives 60 here, and no
    // tilt gives 90.
    angle = 90 - bomb->getFallAngle();
    eng::Sprite* falling = Utils::frameSprite(bomb->getFallFrame0());
    falling->setAnchorPoint(bomb->getFallAnchor());
    falling->setRotation(static_cast<float>(bomb->getFallAngle()));
    addChild(falling, 0, kTagFall);
    if (bomb->getFallFrameCount() > 1 && anims().fall != nullptr) {
        falling->runAction(eng::RepeatForever::create(eng::Animate::create(anims().fall)));
    }
    return true;
}

void BombSprite::fallToDstPos(const eng::Vec2& start, const eng::Vec2& target) {
    setPosition(start);
    destination = target;
    const eng::Vec2 fall = target - start;
    const float length = std::sqrt(fall.x * fall.x + fall.y * fall.y);
    // A fall of (30, -40) is 50 long and gives (0.6, -0.8). A fall of no length counts as straight
    // down, which avoids dividing by zero.
    m_fallDirection = length > 0.0f ? eng::Vec2{fall.x / length, fall.y / length} : eng::Vec2{0.0f, -1.0f};
    float speed = bomb->getFallSpeed();
    const float sine = std::sin(static_cast<float>(angle) * Utils::kRadiansPerDegree);
    // The time is taken from the height alone, so a slanted fall needs the vertical part of its
    // speed. At 600 a second and an angle of 30, that part is 300, and a drop of 600 takes 2 s. A
    // zero sine is left out because it would make the divisor zero.
    if (angle != 90 && sine != 0.0f) speed *= sine;
    runAction(eng::MoveTo::create(std::fabs(destination.y - start.y) / speed, destination));
    sendEvent(kEventFalling, nullptr, 0, 0);
    GameManager::sharedInstance()->playSound(bomb->getLaunchSound().c_str(), false);
}

void BombSprite::updateFrame(float, IGameWorld*) {
    if (state != kStateFalling) return;
    // The cast cuts off the fraction: 1.2 above the destination is still falling, 0.9 has landed.
    if (static_cast<int>(position().y - destination.y) >= 1) {
        // Only rockets advance the counter; they puff on frames 0, 3, 6 and so on.
        if (bomb->getType() == Bomb::kRocket && m_trailFrames++ % kTrailEveryFrames == 0) {
            blast::trailPuff(parent(), position() - m_fallDirection * kTrailBehindNose, zOrder());
        }
        return;
    }
    // Changed first, so that the landing runs once. A rocket's harm event leaves from within
    // explode, and so comes before its landed event.
    state = kStateLanded;
    removeChildByTag(kTagFall);
    explode();
    sendEvent(kEventLanded, nullptr, 0, 0);
    GameManager::sharedInstance()->playSound(bomb->getExplodeSound().c_str(), false);
}

bool BombSprite::canRemove(IGameWorld*) { return state == kStateFinished; }

void BombSprite::explode() {
    eng::Sprite* explosion = Utils::frameSprite(bomb->getExplodeFrame0());
    explosion->setAnchorPoint(bomb->getExplodeAnchor());
    addChild(explosion, 0, kTagExplode);
    blast::landed(parent(), position(), bomb->getType(), zOrder());
    eng::Animation* animation = anims().explode;
    const bool rocket = bomb->getType() == Bomb::kRocket;
    explosion->runAction(eng::Sequence::create(
        animation != nullptr ? eng::Animate::create(animation) : nullptr, eng::DelayTime::create(kExplodeLinger),
        eng::CallFunc::create([this, explosion, rocket] {
            explosion->removeFromParent();
            // Only the rocket ends with its explosion picture; the other type ends with its wave
            // below.
            if (rocket) finish();
        })));
    if (rocket) {
        sendEvent(kEventHarm, bomb, 0, 0);
        return;
    }
    // With an explosion of 1 s the wave starts at 0.3 s and the bomb is finished at 0.7 s, before
    // the picture's own end at 1.1 s.
    const float waveStart = kWaveStartFraction * (animation != nullptr ? animation->duration() : 0.0f);
    runAction(eng::Sequence::create(eng::DelayTime::create(waveStart), eng::CallFunc::create([this] {
        eng::Sprite* wave = Utils::pictureSprite(Res::game::s_nuclear_wave);
        wave->setScale(kWaveStartScale);
        addChild(wave, 0, kTagWave);
        blast::shockWave(parent(), position(), zOrder());
        wave->runAction(eng::Sequence::create(eng::ScaleTo::create(kWaveGrowSeconds, kWaveScale),
                                              eng::CallFunc::create([this, wave] {
                                                  wave->removeFromParent();
                                                  finish();
                                              })));
        sendEvent(kEventHarm, bomb, 0, 0);
    })));
}

void BombSprite::finish() {
    // Set before the event, so a listener already finds the bomb removable.
    state = kStateFinished;
    sendEvent(kEventFinished, nullptr, 0, 0);
}
