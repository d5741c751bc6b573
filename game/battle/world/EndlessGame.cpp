/*
 * Runs the endless battle, in which one boss at a time attacks the wall. createBoss picks the boss
 * that follows nextBoss, bringIn flies it to its station, and its arrival sets off the first
 * attack; the boss then reports events, which become missiles, smoke and harm to the wall. Every
 * frame checks for defeat, drops finished sprites, settles hits and then updates the sprites.
 * Either boss1 (the gunship) or boss2 (the carrier) is set, never both, and the shared helpers
 * turn to boss2 when boss1 is null.
 */
#include "game/battle/world/EndlessGame.h"

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/Boss01Bullet.h"
#include "game/battle/sprites/Boss01Sprite.h"
#include "game/battle/sprites/Boss02Bullet.h"
#include "game/battle/sprites/Boss02Sprite.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/BattleState.h"
#include "game/battle/world/FinishedSprites.h"
#include "game/core/GameManager.h"
#include "game/core/RandomDraw.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/BezierTo.h"
#include "engine/scene/Layer.h"

namespace {

// A boss comes in from above the field, straight down the middle, quickly
// to its stop height and then slowly to its station.
constexpr float kBossX = 400.0f;
constexpr float kBossEntryY = 580.0f;
constexpr float kEntrySpeed = 60.0f;
constexpr float kSettleSpeed = 30.0f;
constexpr int kBossZ = 2;
// With the spread added, the gunship stops between 300 and 350 and the carrier between 250 and
// 300, at or below their stations, so the second move climbs. A larger spread could make station -
// stop, and with it the duration of that move, negative.
constexpr float kBoss1StopHeight = 300.0f;
constexpr float kBoss1Station = 360.0f;
constexpr float kBoss2StopHeight = 250.0f;
constexpr float kBoss2Station = 300.0f;
constexpr float kStopHeightSpread = 50.0f;

constexpr int kSmokeZ = 7;
// The smoke of a beam or light attack on the wall; gone when the attack is over.
constexpr int kSmokeTag = 0;
constexpr int kBulletSmokeFrames = 6;
constexpr float kSmokeFrameSeconds = 0.1f;
const eng::Vec2 kLightSmokes[] = {{365.0f, 90.0f}, {440.0f, 90.0f}};
// Where a gunship bullet bursts on the wall band.
constexpr float kBulletBurstY = 90.0f;

// Rocket aiming: the boss lights up when it is this near the finger.
const eng::Rect kBossAimArea{-103.0f, -103.0f, 206.0f, 206.0f};

// Missile targets are spread by up to this much on each axis.
constexpr float kTargetSpread = 10.0f;

// The first frame shows at once, before any animation runs on the smoke.
eng::Sprite* addSmoke(eng::Node* layer, const eng::Vec2& point) {
    eng::Sprite* smoke = Utils::frameSprite(Res::png_smoke::s_smoke_bullet_00);
    smoke->setPosition(point);
    layer->addChild(smoke, kSmokeZ);
    return smoke;
}

// The six smoke frames once, 0.1 s each; null when the sheet lacks them.
eng::Animate* smokePuff() {
    eng::Animation* frames =
        Utils::createAnimByFrame(Res::png_smoke::s_smoke_bullet_0x, kSmokeFrameSeconds, kBulletSmokeFrames, 0);
    return frames != nullptr ? eng::Animate::create(frames) : nullptr;
}

}  // namespace

EndlessGame::EndlessGame() : BaseGameWorld(s_name) {}

EndlessGame* EndlessGame::create() { return eng::make<EndlessGame>(); }

bool EndlessGame::init() {
    if (!BaseGameWorld::init()) return false;
    // From kNoBoss the cycle opens with the carrier of type 0. The base init has to come first, as
    // createBoss puts the boss on the game layer.
    bossKind = kNoBoss;
    nextBoss = kNoBoss;
    createBoss();
    return true;
}

// ---------------------------------------------------------------- the boss cycle

// The cycle: carrier 0, gunship 0, carrier 1, gunship 1, and again.
void EndlessGame::createBoss() {
    // nextBoss holds the kind that came last, so each case names the predecessor of the boss it
    // brings in. From kNoBoss, carrier 0 comes in and leaves kBoss2Type0 behind; the next call
    // therefore picks gunship 0, which leaves kBoss1Type0, and so on.
    switch (nextBoss) {
        case kNoBoss:
        case kBoss1Type1: bringInCarrier(0, kBoss2Type0); break;
        case kBoss2Type0: bringInGunship(0, kBoss1Type0); break;
        case kBoss1Type0: bringInCarrier(1, kBoss2Type1); break;
        case kBoss2Type1: bringInGunship(1, kBoss1Type1); break;
        default: break;
    }
}

void EndlessGame::bringInGunship(int type, int kind) {
    boss1 = Boss01Sprite::createWithBoss01(Boss01::get(type));
    // Without a sprite neither bossKind nor nextBoss moves on, so another createBoss would try the
    // same boss again.
    if (boss1 == nullptr) return;
    bossKind = kind;
    nextBoss = kind;
    boss1->setListener(this, handlerOf(&EndlessGame::onBoss01Event));
    bringIn(boss1, kBoss1StopHeight, kBoss1Station, &EndlessGame::onBoss01MoveOutEnd);
}

void EndlessGame::bringInCarrier(int type, int kind) {
    boss2 = Boss02Sprite::createWithBoss02(Boss02::get(type));
    if (boss2 == nullptr) return;
    bossKind = kind;
    nextBoss = kind;
    boss2->setListener(this, handlerOf(&EndlessGame::onBoss02Event));
    bringIn(boss2, kBoss2StopHeight, kBoss2Station, &EndlessGame::onBoss02MoveOutEnd);
}

// The boss can be hit from the moment it is on the layer, but it attacks only after `arrival` has
// run at the end of both moves.
void EndlessGame::bringIn(BossSprite* boss, float stopHeight, float station, void (EndlessGame::*arrival)()) {
    const float stop = stopHeight + kStopHeightSpread * randomFloat();
    boss->setPosition(kBossX, kBossEntryY);
    getGameLayer()->addChild(boss, kBossZ);
    // Distance over speed gives the seconds: a gunship with stop = 320 takes 260 / 60, about 4.3
    // s, to come down and 40 / 30, about 1.3 s, to climb to 360.
    boss->runAction(eng::Sequence::create(eng::MoveTo::create((kBossEntryY - stop) / kEntrySpeed, {kBossX, stop}),
                                          eng::MoveTo::create((station - stop) / kSettleSpeed, {kBossX, station}),
                                          eng::CallFunc::create([this, arrival] { (this->*arrival)(); })));
}

void EndlessGame::onBoss01MoveOutEnd() { openFire(boss1); }

void EndlessGame::onBoss02MoveOutEnd() { openFire(boss2); }

void EndlessGame::openFire(BossSprite* boss) {
    if (boss == nullptr) return;
    // An even chance between the two attacks; a draw of exactly 50 goes to attack2.
    if (100.0f * randomFloat() > 50.0f) {
        boss->attack1();
    } else {
        boss->attack2();
    }
}

// Null while no boss is on the field, so callers test the result before they use it.
BossSprite* EndlessGame::boss() const {
    if (boss1 != nullptr) return boss1;
    return boss2;
}

// Call this and bossGolden only when boss() is not null: with neither boss set they would go
// through a null boss2. The area is relative to the boss's position.
const eng::Rect& EndlessGame::bossArea() const {
    return boss1 != nullptr ? boss1->getBoss()->getCollideArea() : boss2->getBoss()->getCollideArea();
}

int EndlessGame::bossGolden() const { return boss1 != nullptr ? boss1->getBoss()->getGolden() : boss2->getBoss()->getGolden(); }

// ---------------------------------------------------------------- the frame

void EndlessGame::update(float dt) {
    // The order matters. A wall brought to zero during one frame ends the battle at the start of
    // the next, and sprites that checkLogic marks spent stay in their lists until the next
    // checkRemove, which is why the hit tests skip spent ones themselves.
    checkGameStatus();
    checkRemove();
    checkLogic();
    updateSprites(dt);
}

void EndlessGame::checkGameStatus() {
    // Only a running battle can be lost, so the steps below run once even though the wall stays at
    // zero.
    if (getGameOver() != kRunning || getWallSprite()->getHpLeft() > 0) return;
    setGameOver(kLost);
    cancelTouchTarget();
    // At once: the bar's running animation would otherwise finish the drop.
    battleHud().clearWallBlood();
    pauseGameIfNotPaused();
    showTransitionFail();
}

void EndlessGame::replaceBoss() {
    if (BossSprite* current = boss()) getGameLayer()->removeChild(current, true);
    // Both pointers are cleared before createBoss: boss() prefers boss1, so a gunship pointer left
    // behind would hide the carrier that comes next.
    boss1 = nullptr;
    boss2 = nullptr;
    bossKind = kNoBoss;
    createBoss();
}

// `kind` is the boss to follow, not the one wanted: kBoss2Type0 brings in gunship 0.
void EndlessGame::replaceBossAfter(int kind) {
    nextBoss = kind;
    replaceBoss();
}

// A bullet belongs both to the layer, which draws it, and to the list, which the hit tests walk;
// it has to leave both together.
void EndlessGame::putGunshipBullet(Boss01Bullet* bullet) {
    getProjectileLayer()->addChild(bullet);
    boss1Bullets.emplace_back(bullet);
}

void EndlessGame::putMissile(Boss02Bullet* missile) {
    getProjectileLayer()->addChild(missile);
    boss2Bullets.emplace_back(missile);
}

void EndlessGame::clearMissiles() {
    // The layer lets go first, while the list still holds the missiles; their flights end here, so
    // none of them reaches the wall.
    for (const auto& missile : boss2Bullets) getProjectileLayer()->removeChild(missile.get(), true);
    boss2Bullets.clear();
}

void EndlessGame::checkRemove() {
    BossSprite* current = boss();
    // A destroyed boss stays in place until its sprite allows removal, so every attack on it has
    // to test isSpent.
    if (current != nullptr && current->canRemove(this)) replaceBoss();
    removeFinishedBullets();
    removeFinishedSprites(boss1Bullets, getProjectileLayer(), this);
    removeFinishedSprites(boss2Bullets, getProjectileLayer(), this);
    removeFinishedBombs();
}

void EndlessGame::checkLogic() {
    // The boss comes first: a bullet used up on it is spent and can no longer bring down a missile
    // in the same frame.
    hitBossWithBullets();
    shootDownMissiles();
    strikeWallWithBoss1Bullet();
}

void EndlessGame::updateSprites(float dt) {
    // A sprite's update may add others: walk over copies.
    updateBullets(dt);
    for (const auto& bullet : std::vector<eng::Ref<Boss01Bullet>>(boss1Bullets)) bullet->updateFrame(dt, this);
    updateBombs(dt);
}

// ---------------------------------------------------------------- the gunner's bullets

int EndlessGame::hitDamage(const BulletSprite* bullet) const {
    // getCritical is a chance in percent: at 20, the draws 0 to 19 are critical and 20 to 99 give
    // the plain harm. The critical harm loses its fraction in the cast.
    const Bullet* record = bullet->getBullet();
    // No critical mark over a boss.
    if (randomBelow(100) >= record->getCritical()) return record->getHarm();
    return static_cast<int>(static_cast<float>(record->getHarm()) * kCriticalFactor);
}

// Every bullet that reaches the boss is used up on it, piercing or not.
void EndlessGame::hitBossWithBullets() {
    BossSprite* current = boss();
    if (current == nullptr) return;
    bool killed = false;
    for (const eng::Ref<BulletSprite>& bullet : getBullets()) {
        // Once the boss is spent the remaining bullets fly on unused, and the reward below cannot
        // be given twice.
        if (current->isSpent()) break;
        // Only the bullet's centre point counts against the boss, whereas shootDownMissiles uses
        // the bullet's whole collide area.
        if (bullet->isSpent() || !Utils::isPointCollideArea(bullet->position(), current, bossArea())) continue;
        bullet->markSpent();
        current->sparkAt(bullet->position());
        current->hurt(hitDamage(bullet.get()));
        if (!current->isSpent()) continue;
        addComboKill();
        bossDestroyed();
        killed = true;
    }
    // No combo bonus here: a boss is a combo of one.
    if (killed) showCombo();
}

// Both callers test that the boss is not spent before they hurt it, so a kill pays once. The gold
// goes to the player's saved total and to this battle's own count. It must run while the boss
// pointer is still set, since bossGolden reads the boss's record.
void EndlessGame::bossDestroyed() {
    const int gold = bossGolden();
    manager()->diffGolden(gold);
    manager()->saveGolden();
    addBattleGolden(gold);
    uiRefreshGolden();
    addKill();
}

// A bullet goes on over the remaining missiles once it has hit one, so it
// can bring down several that overlap in the same frame; a piercing one is
// not even used up.
void EndlessGame::shootDownMissiles() {
    for (const eng::Ref<BulletSprite>& bullet : getBullets()) {
        if (bullet->isSpent()) continue;
        for (const eng::Ref<Boss02Bullet>& missile : boss2Bullets) {
            if (missile->isSpent()) continue;
            if (!Utils::isCollideAreaIntersects(bullet->position(), bullet->getBullet()->getCollideArea(), missile->position(),
                                                missile->getBoss()->getMissileCollideArea())) {
                continue;
            }
            if (!bullet->getBullet()->isThrough()) bullet->markSpent();
            missile->markSpent();
            missile->setRemovable(true);
            // The flight ends in a callback that hurts the wall; stopping the actions keeps a
            // missile that was shot down from doing so.
            missile->stopAllActions();
            addSpriteSmokeBullet(missile->position());
        }
    }
}

// One gunship bullet a frame: the first one still flying is tested, and the
// later ones wait, so two arriving together strike in consecutive frames.
// One that waited past the band, as slow frames make it do, strikes all the
// same: left falling below the wall it would hold up every bullet behind it
// and never leave the field.
void EndlessGame::strikeWallWithBoss1Bullet() {
    if (bossKind != kBoss1Type0 && bossKind != kBoss1Type1) return;
    for (const eng::Ref<Boss01Bullet>& bullet : boss1Bullets) {
        if (bullet->isSpent()) continue;
        // The first live bullet decides for all: while it is short of the band, none behind it is
        // tested.
        if (!reachedWallBand(bullet->position())) return;
        bullet->markSpent();
        bullet->setRemovable(true);
        // The burst is drawn at a fixed height, so a bullet that overshot the band still bursts on
        // the wall. It bursts on a destroyed wall as well, only without harm.
        addSpriteSmokeBullet({bullet->position().x, kBulletBurstY});
        if (!getWallSprite()->isSpent() && bullet->getBoss()->getBulletHarm() > 0) wallHurt(bullet->getBoss()->getBulletHarm());
        return;
    }
}

bool EndlessGame::reachedWallBand(const eng::Vec2& point) const {
    const bool across = point.x >= getWallBand().minX() && point.x <= getWallBand().maxX();
    // There is no lower limit, so a bullet that passed through the band between two frames still
    // counts.
    return across && point.y <= getWallBand().maxY();
}

// ---------------------------------------------------------------- bombs

void EndlessGame::bombHarm(BombSprite* bomb) {
    BossSprite* current = boss();
    // A boss already spent takes no more harm, which keeps a second bomb from paying its gold
    // again.
    if (current == nullptr || current->isSpent()) return;
    // A nuclear bomb strikes the boss wherever it is.
    if (bomb->getBomb()->getType() != Bomb::kNuclear &&
        !Utils::isCollideAreaIntersects(bomb->position(), bomb->getBomb()->getHarmArea(), current->position(), bossArea())) {
        return;
    }
    current->hurt(bomb->getBomb()->getHarm());
    // Bomb kills do not count in the combo.
    if (current->isSpent()) bossDestroyed();
}

void EndlessGame::onTouchMoveBomb(const eng::Touch& touch) {
    const eng::Vec2 point = worldPoint(touch);
    BossSprite* current = boss();
    // On the rocket button there is nothing to aim at: the marker goes, and so does the light an
    // earlier move may have put on the boss.
    if (Utils::isPointInNode(point, getRocketButton())) {
        getAttackArea()->setVisible(false);
        if (current != nullptr) current->setInAttackArea(false);
        return;
    }
    getAttackArea()->setVisible(true);
    getAttackArea()->setPosition(point);
    if (current == nullptr) return;
    // Set on every move, true or false, so the boss goes dark again when the finger leaves it or
    // once it is spent.
    current->setInAttackArea(!current->isSpent() &&
                             Utils::isCollideAreaIntersects(point, kBossAimArea, current->position(), bossArea()));
}

// A nuclear bomb needs no aiming, since bombHarm lets it strike the boss wherever it is.
void EndlessGame::onTouchMoveNuclear(const eng::Touch&) {}

// ---------------------------------------------------------------- the gunship's attacks

void EndlessGame::onBoss01Event(const Event& event) {
    // The cast is unchecked: this handler may only be registered on a Boss01Sprite, as
    // bringInGunship does.
    auto* sender = static_cast<Boss01Sprite*>(static_cast<BaseSprite*>(event.sender));
    switch (event.id) {
        case BossSprite::kEventAttack: {
            playSound(kSoundBossMissile, false);
            // One point serves both launchers, so the left bullet has to be added before the right
            // position overwrites it. The sound plays once for the pair.
            eng::Vec2 muzzle;
            sender->getLeftBulletPos(muzzle);
            addSpriteBoss01Bullet(muzzle);
            sender->getRightBulletPos(muzzle);
            addSpriteBoss01Bullet(muzzle);
            break;
        }
        case BossSprite::kEventBeamStart:
            for (const eng::Vec2& point : kLightSmokes) addSpriteBoss01LightSmoke(point);
            break;
        case BossSprite::kEventBeamEnd: removeSmokes(); break;
        case BossSprite::kEventBeamTick:
            // Beam ticks go on after the wall has fallen; they then make neither sound nor harm.
            if (getWallSprite()->isSpent()) break;
            playSound(kSoundBossLight, false);
            wallHurt(sender->getBoss()->getLightHarm());
            break;
        default: break;
    }
}

void EndlessGame::addSpriteBoss01Bullet(const eng::Vec2& point) {
    // The bullet takes its record from boss1, so this may only run while the gunship is on the
    // field.
    Boss01Bullet* bullet = Boss01Bullet::createWithBoss01(boss1->getBoss());
    if (bullet == nullptr) return;
    bullet->setPosition(point);
    putGunshipBullet(bullet);
}

void EndlessGame::addSpriteBoss01LightSmoke(const eng::Vec2& point) {
    eng::Sprite* smoke = addSmoke(getGameLayer(), point);
    smoke->setTag(kSmokeTag);
    // This smoke loops until removeSmokes takes it away; without its frames it stays as a still
    // picture until then.
    if (eng::Animate* puff = smokePuff()) smoke->runAction(eng::RepeatForever::create(puff));
}

// Removal goes by tag alone, so no other child of the game layer may carry kSmokeTag if it is to
// survive the end of a beam.
void EndlessGame::removeSmokes() { Utils::removeAllNodesByTag(getGameLayer(), kSmokeTag, true); }

void EndlessGame::addSpriteSmokeBullet(const eng::Vec2& point) {
    eng::Sprite* smoke = addSmoke(getGameLayer(), point);
    eng::Animate* puff = smokePuff();
    // Without its frames the puff would never end.
    if (puff == nullptr) {
        smoke->removeFromParent();
        return;
    }
    smoke->runAction(eng::Sequence::create(puff, RemoveSelf::create(true)));
}

// ---------------------------------------------------------------- the carrier's attacks

void EndlessGame::onBoss02Event(const Event& event) {
    auto* sender = static_cast<Boss02Sprite*>(static_cast<BaseSprite*>(event.sender));
    switch (event.id) {
        case BossSprite::kEventAttack:
            playSound(kSoundBossBullet, false);
            // The value picks the flight pattern; any other value would play the sound and launch
            // nothing.
            if (event.value == 0) boss2Attack1Route1();
            if (event.value == 1) boss2Attack1Route2();
            if (event.value == 2) boss2Attack1Route3();
            break;
        case BossSprite::kEventBeamStart: boss2Attack2Smoke(); break;
        case BossSprite::kEventBeamEnd: removeSmokes(); break;
        case BossSprite::kEventBeamTick:
            if (getWallSprite()->isSpent()) break;
            playSound(kSoundBossLight, false);
            wallHurt(sender->getBoss()->getBeamHarm());
            break;
        default: break;
    }
}

void EndlessGame::boss2Attack2Smoke() {
    // Three smokes close together, moved a little at random for each beam: the first lies between
    // x 375 and 390 and y 80 and 100, and the last stays at x 400.
    const eng::Vec2 points[] = {{375.0f + 15.0f * randomFloat(), 80.0f + 20.0f * randomFloat()},
                                {410.0f + 15.0f * randomFloat(), 80.0f + 20.0f * randomFloat()},
                                {400.0f, 90.0f + 5.0f * randomFloat()}};
    for (const eng::Vec2& point : points) addSpriteBoss01LightSmoke(point);
}

void EndlessGame::boss2Attack1Route1() {
    eng::Vec2 left;
    eng::Vec2 right;
    boss2->getLeftBulletPos(left);
    boss2->getRightBulletPos(right);
    // The left launcher gets the target further right, 430 against 360. Bend and spin are mirrored
    // between the two, and the flights of 1.2 s and 1.3 s land one just after the other.
    launchMissile(left, 430.0f, 75.0f, 0.0f, 20.0f, 100.0f, 1.2f, -30.0f);
    launchMissile(right, 360.0f, 75.0f, 0.0f, -20.0f, 100.0f, 1.3f, 30.0f);
}

void EndlessGame::boss2Attack1Route2() {
    eng::Vec2 left;
    eng::Vec2 right;
    boss2->getLeftBulletPos(left);
    boss2->getRightBulletPos(right);
    // Both missiles start turned by 25 and spin by -50, so they arrive at -25. With equal bends,
    // the durations of 1.0 s and 1.4 s set the impacts 0.4 s apart.
    launchMissile(left, 340.0f, 70.0f, 25.0f, 25.0f, 160.0f, 1.0f, -50.0f);
    launchMissile(right, 390.0f, 80.0f, 25.0f, 25.0f, 160.0f, 1.4f, -50.0f);
}

// Both missiles of this pattern leave from the left launcher.
void EndlessGame::boss2Attack1Route3() {
    eng::Vec2 left;
    boss2->getLeftBulletPos(left);
    // The angles of the second pattern with their signs reversed: from -25 through a spin of 50 to
    // 25.
    launchMissile(left, 400.0f, 80.0f, -25.0f, -25.0f, 160.0f, 1.4f, 50.0f);
    launchMissile(left, 450.0f, 70.0f, -25.0f, -25.0f, 160.0f, 1.0f, 50.0f);
}

void EndlessGame::launchMissile(const eng::Vec2& start, float targetX, float targetY, float rotation, float bendAngle,
                                float bendRadius, float duration, float spin) {
    // The spread is only added, never subtracted: a targetX of 430 lands between 430 and 440.
    const float x = targetX + kTargetSpread * randomFloat();
    const float y = targetY + kTargetSpread * randomFloat();
    addSpriteBoss02Bullet(rotation, start, {x, y}, bendAngle, bendRadius, duration, spin);
}

void EndlessGame::addSpriteBoss02Bullet(float rotation, const eng::Vec2& start, const eng::Vec2& target,
                                        float bendAngle, float bendRadius, float duration, float spin) {
    // Needs the carrier on the field, as the missile takes its harm and collide area from boss2's
    // record.
    Boss02Bullet* missile = Boss02Bullet::createWithBoss02(boss2->getBoss());
    if (missile == nullptr) return;
    missile->setPosition(start);
    missile->setRotation(rotation);
    putMissile(missile);
    eng::BezierConfig path;
    // With the first control point on the start itself, the second one alone bends the curve.
    path.controlPoint1 = start;
    Utils::getPointOnCircle(target, start, bendAngle, bendRadius, path.controlPoint2);
    path.endPosition = target;
    // The turn lasts exactly as long as the flight, and the callback comes after both. The missile
    // runs this sequence itself, so the captured pointer is valid when the callback uses it.
    missile->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::BezierTo::create(duration, path), eng::RotateBy::create(duration, spin)),
        eng::CallFunc::create([this, missile] { onBoss02BulletReachDst(missile); })));
}

void EndlessGame::onBoss02BulletReachDst(Boss02Bullet* missile) {
    // The missile is only marked here, because this runs inside its own action; the next
    // checkRemove takes it off the layer and the list.
    missile->markSpent();
    missile->setRemovable(true);
    addSpriteSmokeBullet(missile->position());
    if (!getWallSprite()->isSpent()) wallHurt(missile->getBoss()->getMissileHarm());
}

// ---------------------------------------------------------------- the view

void EndlessGame::describe(BattleState& state) const {
    // The base fills in the shared part first; the endless battle's screen and level must be
    // written after it.
    BaseGameWorld::describe(state);
    state.screen = BattleState::kEndlessBattle;
    state.level = -1;
    BossSprite* current = boss();
    if (current == nullptr) return;
    BattleState::Target target;
    target.position = current->position();
    // The record's area is relative to the boss, so it is moved to the boss's position to become
    // design points.
    target.area = Utils::areaAt(current->position(), bossArea());
    target.hp = current->getHpLeft();
    target.hpMax = boss1 != nullptr ? boss1->getBoss()->getHp() : boss2->getBoss()->getHp();
    target.type = bossKind;
    // True from the entry above the field until the boss is spent, the same condition
    // hitBossWithBullets applies.
    target.attackable = !current->isSpent();
    state.bosses.push_back(target);
}
