#include "game/battle/sprites/PlayerSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "design/GunnerPoses.h"

#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/DefaultBulletGenerator.h"
#include "game/battle/sprites/Glow.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"

// Each filled slot owns one retained reference, given back by releaseAllAnim. The first two arrays
// are indexed by weapon type, which therefore has to lie in 0 to 9.
eng::Animation* PlayerSprite::s_cachedGunAnims[PlayerSprite::kWeaponTypes] = {};
eng::Animation* PlayerSprite::s_cachedGunFireAnims[PlayerSprite::kWeaponTypes] = {};
eng::Animation* PlayerSprite::s_cachedChangeGunAnim = nullptr;

namespace {

const char* const kPlayerBodyFrames[PlayerSprite::kBodyCount] = {
    Res::png_hero::s_hero_attack_01_00, Res::png_hero::s_hero_attack_02_00, Res::png_hero::s_hero_attack_03_00,
    Res::png_hero::s_hero_attack_04_00, Res::png_hero::s_hero_attack_05_00,
};
// The gunner turns about his hips, the middle of the body drawing's bottom edge.
const eng::Vec2 kPlayerBodyAnchor{0.5f, 0.0f};
// Seen from above and behind, the gun he aims lies over his shoulder and
// reaches past his helmet: it is drawn over his body (under it, only its tip
// showed past him and no gun could be told from another), the change flash
// over both.
constexpr int kBodyZ = 0;
constexpr int kGunZ = 1;
constexpr int kChangeGunZ = 2;
const eng::Vec2 kChangeGunPosition{-5.0f, 90.0f};
constexpr int kChangeGunFrames = 3;
constexpr float kChangeGunDelay = 0.1f;
// Upper limits of the body drawings' angle bands, in degrees.
constexpr float kBodyBandTops[PlayerSprite::kBodyCount - 1] = {51.0f, 77.0f, 103.0f, 129.0f};
// Each shot throws the gunner back along his aim (his points' -y) and he
// settles again within a few frames: the gun frames' own recoil alone left
// the man holding it stock-still under fire.
const eng::Vec2 kBodyAtRest{0.0f, 0.0f};
const eng::Vec2 kBodyKicked{0.0f, -4.0f};
constexpr float kKickSettle = 0.09f;
// Each drawing shows him at its own place and lean; where the aim crosses
// into the next band the new drawing starts exactly where the old one
// showed him and eases in and out into its own place within this time, so
// a sweep turns him smoothly instead of in five jumps.
constexpr float kGlideTime = 0.18f;

// How much of the glide is still to go, `left` (1 to 0) of its time left.
float glideToGo(float left) { return left * left * (3.0f - 2.0f * left); }

// Engine rotations are clockwise, in degrees.
eng::Vec2 turnedClockwise(const eng::Vec2& v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// The muzzle flash's bloom: light round the burst point (5 points under the
// middle of every flash frame), shown and hidden with the flash.
constexpr std::uint8_t kFlashGlowOpacity = 230;
constexpr float kFlashGlowScale = 0.8f;
const eng::Vec2 kFlashBurstFromMiddle{0.0f, -5.0f};

// Takes the slot by reference so that it is null afterwards, and a later cachedAnim builds afresh
// instead of using a released animation.
void dropCached(eng::Animation*& slot) {
    if (slot != nullptr) slot->release();
    slot = nullptr;
}

// The cached animation of a pattern, rebuilt when the weapon asks for a
// different loop count than the cached one plays.
eng::Animation* cachedAnim(eng::Animation*& slot, const std::string& pattern, float delay, int count, int loops) {
    // Zero or negative loop counts mean one pass.
    const unsigned wanted = loops > 0 ? static_cast<unsigned>(loops) : 1u;
    if (slot == nullptr) {
        slot = Utils::createAnimByFrame(pattern.c_str(), delay, count, 0);
        if (slot == nullptr) return nullptr;
        slot->retain();
    }
    // A loop count of 3 is not handed to the builder above, so a new animation that does not
    // already loop 3 times is replaced here in the same call.
    if (slot->loops() != wanted) {
        std::vector<eng::SpriteFrame*> frames;
        for (const auto& frame : slot->frames()) frames.push_back(frame.get());
        eng::Animation* looped = eng::Animation::create(frames, slot->delayPerUnit(), wanted);
        looped->retain();
        // Released after the new animation is made, because the frames listed above were borrowed
        // from the old one.
        slot->release();
        slot = looped;
    }
    return slot;
}

}  // namespace

PlayerSprite* PlayerSprite::create() { return eng::make<PlayerSprite>(); }

void PlayerSprite::releaseAllAnim() {
    for (eng::Animation*& animation : s_cachedGunAnims) dropCached(animation);
    for (eng::Animation*& animation : s_cachedGunFireAnims) dropCached(animation);
    dropCached(s_cachedChangeGunAnim);
}

bool PlayerSprite::init() {
    if (!eng::Sprite::init()) return false;
    setAnchorPoint({0.5f, 0.0f});
    for (int i = 0; i < kBodyCount; ++i) {
        bodySprites[i] = Utils::frameSprite(kPlayerBodyFrames[i]);
        bodySprites[i]->setAnchorPoint(kPlayerBodyAnchor);
        bodySprites[i]->setVisible(i == bodyIndex);
        addChild(bodySprites[i], kBodyZ);
    }
    scheduleUpdate();
    return true;
}

int PlayerSprite::bodyIndexFor(int degrees) {
    const float a = static_cast<float>(degrees);
    // An angle on a limit belongs to the band above: 76 gives 1 and 77 gives 2. At 90 the limits
    // 51 and 77 are passed and 103 is not, so the answer is 2; 129 and more give 4.
    int index = 0;
    while (index < kBodyCount - 1 && a >= kBodyBandTops[index]) ++index;
    return index;
}

bool PlayerSprite::setAngle(int degrees) {
    if (degrees == angle) return false;
    const float turnedBy = static_cast<float>(degrees - angle);
    angle = degrees;
    setRotation(static_cast<float>(90 - degrees));
    const int next = bodyIndexFor(degrees);
    if (next != bodyIndex) glideInto(next, turnedBy);
    return true;
}

void PlayerSprite::changeWeapon(Weapon* next) {
    if (next == nullptr || next == weapon) return;
    weapon = next;
    if (gunSprite != nullptr && fireSprite != nullptr) {
        removeChild(gunSprite);
        removeChild(fireSprite);
    }
    fireSprite = Utils::frameSprite(weapon->getFireFrame0());
    fireSprite->setPosition(weapon->getGunFirePos());
    fireSprite->setVisible(false);
    eng::Sprite* flashGlow = glow::addUnder(fireSprite, Res::png_guns::s_glow_disc, kFlashGlowOpacity);
    flashGlow->setPosition(flashGlow->position() + kFlashBurstFromMiddle);
    flashGlow->setScale(kFlashGlowScale);
    addChild(fireSprite, kGunZ);
    gunSprite = Utils::frameSprite(weapon->getGunFrame0());
    gunSprite->setPosition(weapon->getGunPos());
    addChild(gunSprite, kGunZ);

    // The first gun is taken up without the change effect.
    if (changeGunSprite == nullptr) {
        changeGunSprite = Utils::frameSprite(Res::png_hero::s_change_gun_0);
        changeGunSprite->setPosition(kChangeGunPosition);
        changeGunSprite->setVisible(false);
        addChild(changeGunSprite, kChangeGunZ);
        return;
    }
    changeGunSprite->setVisible(true);
    changeGunSprite->stopAllActions();
    eng::Animation* change =
        cachedAnim(s_cachedChangeGunAnim, Res::png_hero::s_change_gun_x, kChangeGunDelay, kChangeGunFrames, 1);
    changeGunSprite->runAction(
        eng::Sequence::create(change != nullptr ? eng::Animate::create(change) : nullptr, eng::Hide::create()));
}

eng::Animation* PlayerSprite::gunAnim() const {
    return cachedAnim(s_cachedGunAnims[weapon->getType()], weapon->getGunFramePattern(), weapon->getAnimGun(), weapon->getGunFrameCount(),
                      weapon->getGunAnimLoops());
}

eng::Animation* PlayerSprite::gunFireAnim() const {
    return cachedAnim(s_cachedGunFireAnims[weapon->getType()], weapon->getFireFramePattern(), weapon->getAnimGunFire(),
                      weapon->getFireFrameCount(), weapon->getGunFireAnimLoops());
}

void PlayerSprite::startFire() {
    firing = true;
    // A cycle still running carries on; the trigger only keeps it going.
    if (!readyToFire || weapon == nullptr) return;
    readyToFire = false;
    if (eng::Animation* animation = gunAnim()) {
        gunSprite->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
    sendEvent(kEventFireStart, nullptr, 0, 0);
    onBulletInit();
    schedule(&PlayerSprite::onNextFire, weapon->getFireInterval());
}

// Clears the flag and no more: the burst under way still sends its bullets, and the cycle closes
// at the next onNextFire.
void PlayerSprite::stopFire() { firing = false; }

void PlayerSprite::onBulletInit() {
    bulletCount = 1;
    fireSprite->stopAllActions();
    eng::Animation* flash = gunFireAnim();
    fireSprite->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::Show::create(), flash != nullptr ? eng::Animate::create(flash) : nullptr),
        eng::Hide::create()));
    kick();
    sendNewBullet();
    if (bulletCount < weapon->getBulletNumOnce()) scheduleOnce(&PlayerSprite::onNextBullet1, weapon->getBulletInterval());
}

void PlayerSprite::onNextBullet1(float) {
    if (nextBullet()) scheduleOnce(&PlayerSprite::onNextBullet2, weapon->getBulletInterval());
}

void PlayerSprite::onNextBullet2(float) {
    if (nextBullet()) scheduleOnce(&PlayerSprite::onNextBullet1, weapon->getBulletInterval());
}

bool PlayerSprite::nextBullet() {
    bulletCount += 1;
    kick();
    sendNewBullet();
    return bulletCount < weapon->getBulletNumOnce();
}

void PlayerSprite::glideInto(int next, float turnedBy) {
    // Where the old drawing showed his figure on the screen (its glide so
    // far, before the gunner turned by `turnedBy` degrees: a tap far from
    // the last aim swings the gun at once, not the man), taken over by the
    // new one: the old figure's place and lean in the new drawing's points.
    const float eased = glideToGo(glideLeft / kGlideTime);
    const eng::Vec2 fromNow = turnedClockwise(glideFrom * eased, turnedBy);
    const float turnNow = glideTurn * eased + turnedBy;
    const design::GunnerPose& was = design::kGunnerPoses[bodyIndex];
    const design::GunnerPose& will = design::kGunnerPoses[next];
    const float lean = static_cast<float>(was.turn - will.turn);
    const eng::Vec2 shift = eng::Vec2{static_cast<float>(was.shouldersX), static_cast<float>(was.shouldersY)} -
                            turnedClockwise({static_cast<float>(will.shouldersX), static_cast<float>(will.shouldersY)}, -lean);
    glideFrom = fromNow + turnedClockwise(shift, turnNow);
    glideTurn = turnNow - lean;
    glideLeft = kGlideTime;

    eng::Sprite* old = bodySprites[bodyIndex];
    old->setPosition(kBodyAtRest);
    old->setRotation(0.0f);
    old->setVisible(false);
    bodyIndex = next;
    bodySprites[bodyIndex]->setVisible(true);
    placeBody();
}

void PlayerSprite::kick() {
    kickLeft = kKickSettle;
    placeBody();
}

void PlayerSprite::update(float dt) {
    if (kickLeft <= 0.0f && glideLeft <= 0.0f) return;
    kickLeft = std::max(0.0f, kickLeft - dt);
    glideLeft = std::max(0.0f, glideLeft - dt);
    placeBody();
}

void PlayerSprite::placeBody() {
    const float eased = glideToGo(glideLeft / kGlideTime);
    eng::Sprite* body = bodySprites[bodyIndex];
    body->setPosition(kBodyAtRest + glideFrom * eased + kBodyKicked * (kickLeft / kKickSettle));
    body->setRotation(glideTurn * eased);
}

void PlayerSprite::sendNewBullet() {
    // Only a wired gunner has a world to put its bullets in.
    if (getListener() == nullptr) return;
    BulletSprite* bullet = DefaultBulletGenerator::getInstance(0)->createBulletSprite(weapon);
    if (bullet != nullptr) sendEvent(kEventBullet, bullet, 0, 0);
}

void PlayerSprite::onNextFire(float) {
    if (firing) {
        sendEvent(kEventFireCycle, nullptr, 0, 0);
        onBulletInit();
        return;
    }
    readyToFire = true;
    sendEvent(kEventFireEnd, weapon, 0, 0);
    unschedule(&PlayerSprite::onNextFire);
    gunSprite->stopAllActions();
    gunSprite->setSpriteFrame(Utils::spriteFrameByName(weapon->getGunFrame0().c_str()));
    fireSprite->stopAllActions();
    fireSprite->setVisible(false);
    fireSprite->setSpriteFrame(Utils::spriteFrameByName(weapon->getFireFrame0().c_str()));
}
