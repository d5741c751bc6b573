/*
 * Builds the gunship from its record and plays its two attacks on top of BossSprite. The first
 * runs from startAttack1 through onGunsDown, where two timers take over: onVolley repeats and
 * onFireEnd closes the attack and returns to upDown. The second shows a charge, then onChargeEnd
 * swaps it for beams and flashes and hands on to startBeam. The remaining overrides stop, tint or
 * remove the parts this class adds, finding them by tag or by the two gun pointers, which are null
 * once clearWreck has run.
 */
#include "game/battle/sprites/Boss01Sprite.h"

#include "game/battle/content/Boss01.h"
#include "game/core/RandomDraw.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"

namespace {

const eng::Vec2 kShadowPosition{0.0f, -80.0f};
constexpr float kGunX = 45.0f;
constexpr float kGunUpY = -90.0f;
constexpr float kGunDownY = -110.0f;
// While firing, a gun bobs between this height and kGunDownY, 5 apart.
constexpr float kGunBobY = -105.0f;
constexpr float kGunMoveSeconds = 0.2f;
constexpr float kGunBobSeconds = 0.11f;
const eng::Vec2 kGunFirePosition{11.0f, -2.0f};
constexpr int kGunFireFrames = 2;
constexpr float kGunFireDelay = 0.11f;
constexpr int kChargeFrames = 5;
constexpr float kChargeDelay = 0.05f;
constexpr int kFlashFrames = 4;
constexpr float kFlashDelay = 0.1f;

// Takes a null record too, because initWithBoss01 calls it before its own null check; the ship
// then gets no hit points and an empty die frame.
BossSprite::Style styleOf(const Boss01* boss) {
    BossSprite::Style style;
    style.hp = boss != nullptr ? boss->getHp() : 0;
    style.riseMin = 20.0f;
    style.riseSpread = 20.0f;
    style.redSeconds = 0.05f;
    style.fadeSeconds = 2.0f;
    style.leftMuzzle = {-45.0f, -150.0f};
    style.rightMuzzle = {45.0f, -150.0f};
    style.dieFrame = boss != nullptr ? boss->getDieFrame() : std::string();
    return style;
}

}  // namespace

Boss01Sprite::Boss01Sprite() : BossSprite("Boss01Sprite") {}

Boss01Sprite* Boss01Sprite::createWithBoss01(Boss01* record) {
    return eng::make<Boss01Sprite>(&Boss01Sprite::initWithBoss01, record);
}

bool Boss01Sprite::initWithBoss01(Boss01* record) {
    takeStyle(styleOf(record));
    if (record == nullptr || !eng::Sprite::init()) return false;
    boss = record;
    eng::Sprite* shadow = Utils::frameSprite(boss->getShadowFrame());
    shadow->setPosition(kShadowPosition);
    addChild(shadow, 0, kTagShadow);
    leftGun = Utils::frameSprite(boss->getGunFrame());
    leftGun->setPosition(-kGunX, kGunUpY);
    addChild(leftGun);
    rightGun = Utils::frameSprite(boss->getGunFrame());
    rightGun->setPosition(kGunX, kGunUpY);
    addChild(rightGun);
    addBody(boss->getBodyFrame());
    addBloodBar();
    return true;
}

// Ends the ship's current motion, then lowers both guns in the same 0.2 s. Only the right gun
// carries the callback, so onGunsDown runs once, with both guns in place.
void Boss01Sprite::startAttack1() {
    stopAllActions();
    leftGun->runAction(eng::MoveTo::create(kGunMoveSeconds, {-kGunX, kGunDownY}));
    rightGun->runAction(eng::Sequence::create(eng::MoveTo::create(kGunMoveSeconds, {kGunX, kGunDownY}),
                                              eng::CallFunc::create([this] { onGunsDown(); })));
}

void Boss01Sprite::onGunsDown() {
    addGunFire(leftGun);
    addGunFire(rightGun);
    shake();
    // Five volley intervals of 0.22 s make up the 1.1 s of fire, so changing either constant
    // changes the number of volleys.
    schedule(&Boss01Sprite::onVolley, kVolleySeconds);
    scheduleOnce(&Boss01Sprite::onFireEnd, kFireSeconds);
}

void Boss01Sprite::addGunFire(eng::Sprite* gun) {
    eng::Sprite* fire = Utils::frameSprite(boss->getFireFrame0());
    fire->setPosition(kGunFirePosition);
    // As the gun's child the fire follows its bobbing, and the tag lets stopGuns and tintHurtNodes
    // find it.
    gun->addChild(fire, 0, kTagGunFire);
    runForever(fire, animate(boss->getFirePattern(), kGunFireDelay, kGunFireFrames));
    const float x = gun->position().x;
    // One bob up and down takes 0.22 s, the same as the time between volleys.
    gun->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveTo::create(kGunBobSeconds, {x, kGunBobY}), eng::MoveTo::create(kGunBobSeconds, {x, kGunDownY}))));
}

// The recoil: a small dip and a bigger one, again and again with fresh
// depths, until the fire ends and stops the ship's actions.
void Boss01Sprite::shake() {
    const float small = 2.0f + randomUnit() * 2.0f;
    const float big = 5.0f + randomUnit() * 2.0f;
    // Each move is followed by its exact reverse, so a full round of 0.374 s brings the ship back
    // to where it began.
    runAction(eng::Sequence::create(
        eng::MoveBy::create(0.088f, {0.0f, -small}), eng::MoveBy::create(0.088f, {0.0f, small}),
        eng::MoveBy::create(0.099f, {0.0f, -big}), eng::MoveBy::create(0.099f, {0.0f, big}),
        eng::CallFunc::create([this] { shake(); })));
}

// Only announces the volley; no bullet is made here.
void Boss01Sprite::onVolley(float) { sendEvent(kEventAttack, nullptr, 0, 0); }

// stopGuns has to come before the new moves, since it stops every action on the guns and would
// cancel their way back up. The ship takes up its upDown motion only when the guns have arrived.
void Boss01Sprite::onFireEnd(float) {
    stopAllActions();
    stopGuns();
    unschedule(&Boss01Sprite::onVolley);
    leftGun->runAction(eng::MoveTo::create(kGunMoveSeconds, {-kGunX, kGunUpY}));
    rightGun->runAction(eng::Sequence::create(eng::MoveTo::create(kGunMoveSeconds, {kGunX, kGunUpY}),
                                              eng::CallFunc::create([this] { upDown(); })));
}

// Stopping the guns' actions also drops a pending onGunsDown or upDown callback, as both ride on
// the right gun's sequence.
void Boss01Sprite::stopGuns() {
    for (eng::Sprite* gun : {leftGun, rightGun}) {
        if (gun == nullptr) continue;
        gun->stopAllActions();
        Utils::removeAllNodesByTag(gun, kTagGunFire, true);
    }
}

void Boss01Sprite::startAttack2() {
    stopAllActions();
    eng::Sprite* left = Utils::frameSprite(boss->getLightAttackEffFrame0());
    left->setPosition(-35.0f, -10.0f);
    addChild(left, 0, kTagLeftCharge);
    eng::Sprite* right = Utils::frameSprite(boss->getLightAttackEffFrame0());
    right->setPosition(35.0f, -10.0f);
    addChild(right, 0, kTagRightCharge);
    left->runAction(animate(boss->getLightAttackEffPattern(), kChargeDelay, kChargeFrames));
    // The charge lasts 5 frames of 0.05 s, 0.25 s in all. Again only the right side carries the
    // callback.
    right->runAction(eng::Sequence::create(animate(boss->getLightAttackEffPattern(), kChargeDelay, kChargeFrames),
                                           eng::CallFunc::create([this] { onChargeEnd(); })));
}

// The charges must go before the flashes are added: both pairs use tags 3 and 4, and a later
// removal by tag could take a flash instead.
void Boss01Sprite::onChargeEnd() {
    removeChildByTag(kTagLeftCharge);
    removeChildByTag(kTagRightCharge);
    struct Piece {
        // Points at the record's own string, so nothing is copied; the table is used only within
        // this call.
        const std::string* frame;
        eng::Vec2 position;
        int tag;
        bool beam;
    };
    const Piece pieces[] = {
        {&boss->getLightAttackFrame(), {-31.0f, -19.0f}, kTagLeftBeam, true},
        {&boss->getLightAttackFrame(), {38.0f, -19.0f}, kTagRightBeam, true},
        {&boss->getLightFlashFrame0(), {-30.0f, -21.0f}, kTagLeftFlash, false},
        {&boss->getLightFlashFrame0(), {40.0f, -21.0f}, kTagRightFlash, false},
    };
    for (const Piece& piece : pieces) {
        eng::Sprite* sprite = Utils::frameSprite(*piece.frame);
        sprite->setPosition(piece.position);
        if (piece.beam) {
            // Hung by its top edge, the beam reaches down from its position.
            sprite->setAnchorPoint({0.5f, 1.0f});
        } else {
            runForever(sprite, animate(boss->getLightFlashPattern(), kFlashDelay, kFlashFrames));
        }
        addChild(sprite, 0, piece.tag);
    }
    startBeam();
}

// Tags 3 to 6 cover the charges, the flashes and the beams, so this clears the second attack at
// whatever stage it is. The loop relies on these tags staying consecutive, with no other child's
// tag among them.
void Boss01Sprite::removeBeamChildren() {
    for (int tag = kTagLeftCharge; tag <= kTagRightBeam; ++tag) Utils::removeAllNodesByTag(this, tag, true);
}

// Both timers must go with the attack. onFireEnd left running would raise the guns and restart
// upDown, and it uses the gun pointers without checking them for null.
void Boss01Sprite::stopAttacks() {
    BossSprite::stopAttacks();
    stopGuns();
    unschedule(&Boss01Sprite::onVolley);
    unschedule(&Boss01Sprite::onFireEnd);
}

// Colours the body, the guns with their fire, and whatever the second attack has on show. The
// shadow, tag 2, lies outside the loop and keeps its colour.
void Boss01Sprite::tintHurtNodes(const eng::Color3B& color) {
    getBody()->setColor(color);
    for (eng::Sprite* gun : {leftGun, rightGun}) {
        if (gun == nullptr) continue;
        gun->setColor(color);
        Utils::setSpriteColorByTag(gun, kTagGunFire, color);
    }
    for (int tag = kTagLeftCharge; tag <= kTagRightBeam; ++tag) Utils::setSpriteColorByTag(this, tag, color);
}

void Boss01Sprite::tintAimNodes(const eng::Color3B& color) {
    BossSprite::tintAimNodes(color);
    // The guns are gone once the wreck shows.
    for (eng::Sprite* gun : {leftGun, rightGun}) {
        if (gun != nullptr) gun->setColor(color);
    }
}

// The pointers are cleared along with the guns, because the null checks in stopGuns and in both
// tint methods depend on it.
void Boss01Sprite::clearWreck() {
    removeChildByTag(kTagShadow);
    removeChild(leftGun);
    removeChild(rightGun);
    leftGun = nullptr;
    rightGun = nullptr;
}
