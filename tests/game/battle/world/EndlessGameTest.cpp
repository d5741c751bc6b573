/*
 * Plays an endless battle inside a running scene and checks its bosses, hits, bombs, daily tasks
 * and loss. The fixture loads the content tables, then builds the world; tests put bullets,
 * missiles or bombs into it by hand. A direct call to checkLogic() makes one hit pass with nothing
 * moving in between, while runFrames() and runSeconds() let movement, timers and touches take
 * effect. Attack tests pause the boss and send its events themselves, so the counts they compare
 * come from known events. Content records are reached through shared pointers such as
 * Boss01::get(0), so a test that changes one has to work on a copy or put the value back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/Boss01Bullet.h"
#include "game/battle/sprites/Boss01Sprite.h"
#include "game/battle/sprites/Boss02Bullet.h"
#include "game/battle/sprites/Boss02Sprite.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/ComboDisplay.h"
#include "game/battle/world/DataObj.h"
#include "game/battle/world/EndlessGame.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/Res.h"
#include "game/core/StoreTables.h"
#include "game/core/Utils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/storage/UserDefaults.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/GameResultLayer.h"

namespace {

// An endless battle on its own in a running scene, with the built content's
// tables and sheets. Records are copied before a test changes them.
class EndlessGameTest : public UiFixture {
protected:
    // The order matters: the base fixture supplies the manager and scene used below, and the
    // tables and sheets are loaded before EndlessGame::create() builds a battle on them. If the
    // world is null the assertion leaves SetUp, the test body is skipped and TearDown still runs.
    // The closing frame is part of the starting state: tests begin with the first boss already one
    // step on its way.
    void SetUp() override {
        UiFixture::SetUp();
        manager()->initGameData();
        manager()->setGolden(1000);
        Bullet::initAllBullets();
        Enemy::initAllEnemys();
        Weapon::initAllWeapons();
        StoreTables::readAgain();
        GameScene::loadEndlessGameSheets();
        world = EndlessGame::create();
        ASSERT_NE(world, nullptr);
        scene->addChild(world);
        world->show();
        runFrames(1);
    }
    // The world leaves the scene before the base fixture takes its own parts down. The null check
    // covers a SetUp that stopped before a world existed, and clearing the pointer keeps it from
    // dangling once the scene has let go of the node.
    void TearDown() override {
        if (world != nullptr) scene->removeChild(world, true);
        world = nullptr;
        UiFixture::TearDown();
    }

    // The boss on the field goes at once and the next one of the cycle
    // after `kind` comes in.
    void replaceBossWithTheOneAfter(int kind) {
        world->replaceBossAfter(kind);
    }
    // Lets the boss arrive and start its first attack.
    void letTheBossArrive() { runSeconds(12.0); }

    // A copy of a bullet record with the given harm, critical chance and piercing.
    Bullet* bulletRecord(int harm, int critical, bool through) {
        // The record is copied so that the changed tuning stays out of the content table. There is
        // just one copy for the fixture: a second call rewrites the record behind the pointer
        // returned by the first, so two bullets with different values can't both come from here in
        // one test.
        m_bullet = *Bullet::getBullet(0);
        Bullet::Tuning tuning = m_bullet.getTuning();
        tuning.harm = harm;
        tuning.critical = critical;
        tuning.through = through;
        m_bullet.setTuning(tuning);
        return &m_bullet;
    }
    // Hands a bullet to the world without any shot being fired. Its position is set first, so the
    // next checkLogic() already finds it where the test wants it.
    BulletSprite* addBullet(Bullet* record, const eng::Vec2& at) {
        BulletSprite* bullet = BulletSprite::create(record);
        bullet->setPosition(at);
        world->putBullet(bullet);
        return bullet;
    }
    // Places a missile of the first carrier record without starting a flight here, for tests that
    // need it to be a still target. Missiles that should fly come from sending the carrier
    // kEventAttack instead.
    Boss02Bullet* addMissile(const eng::Vec2& at) {
        Boss02Bullet* missile = Boss02Bullet::createWithBoss02(Boss02::get(0));
        missile->setPosition(at);
        world->putMissile(missile);
        return missile;
    }
    // Takes the record as a parameter so that a test can change its harm beforehand and see that
    // value arrive at the wall.
    Boss01Bullet* addGunshipBullet(Boss01* record, const eng::Vec2& at) {
        Boss01Bullet* bullet = Boss01Bullet::createWithBoss01(record);
        bullet->setPosition(at);
        world->putGunshipBullet(bullet);
        return bullet;
    }
    // Looks at the direct children of the game layer only, not deeper. Each comparison adds 1 or 0
    // to the count. The beam tests call it with tag 0 to count the smokes.
    int childrenWithTag(int tag) const {
        int count = 0;
        for (const eng::Node* child : world->getGameLayer()->children()) count += child->tag() == tag;
        return count;
    }

    // Touch id 1 is shared with move() and up(), which makes the three calls one finger's gesture.
    // Each runs a frame afterwards, so the battle has dealt with one step before the test takes
    // the next or checks its result.
    void down(const eng::Vec2& at) {
        driver->touchDown(1, at);
        runFrames(1);
    }
    void move(const eng::Vec2& at) {
        driver->touchMove(1, at);
        runFrames(1);
    }
    void up(const eng::Vec2& at) {
        driver->touchUp(1, at);
        runFrames(1);
    }

    // A plain pointer for the tests' use; the node lives as a child of the scene, and TearDown
    // ends both together.
    EndlessGame* world = nullptr;

private:
    // Storage behind the pointer that bulletRecord() returns. As a member it outlasts the test
    // body and the world, which TearDown removes before the fixture itself is destroyed.
    Bullet m_bullet;
};

}  // namespace

// getNextBoss() gives the same kind as getBossKind() once a boss has come in: it holds the place
// reached in the cycle, from which the following boss is worked out, not the boss still to come.
TEST_F(EndlessGameTest, TheBattleStartsWithTheFirstBossOfTheCycleAboveTheField) {
    EXPECT_STREQ(world->getName(), "EndlessGame");
    EXPECT_EQ(world->getBossKind(), EndlessGame::kBoss2Type0);
    EXPECT_EQ(world->getNextBoss(), EndlessGame::kBoss2Type0);
    ASSERT_NE(world->getBoss2(), nullptr);
    EXPECT_EQ(world->getBoss1(), nullptr);
    EXPECT_EQ(world->getBoss2()->getBoss(), Boss02::get(0));
    EXPECT_EQ(world->getBoss2()->parent(), world->getGameLayer());
    EXPECT_EQ(world->getBoss2()->zOrder(), 2);
    // One frame on its way down from (400, 580) at 60 points a second.
    EXPECT_FLOAT_EQ(world->getBoss2()->position().x, 400.0f);
    // A frame is 1/60 s, so the boss has come down 60 / 60 = 1 point: 580 - 1 = 579.
    EXPECT_NEAR(world->getBoss2()->position().y, 579.0f, 0.01f);
}

// One step of the cycle. `gunship` tells which sprite getter must return the boss and which record
// table `type` indexes: {kBoss2Type0, kBoss1Type0, true, 0} means that after the first carrier
// getBoss1() is set and carries Boss01::get(0).
struct CycleCase {
    int after;  // nextBoss
    int kind;   // the boss that comes
    bool gunship;
    int type;
};

// Deriving from the fixture gives each case a battle of its own, so no row depends on the boss
// that an earlier row left behind.
class BossCycleTest : public EndlessGameTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(BossCycleTest, EachBossBringsTheNextOfTheCycle) {
    const CycleCase& c = GetParam();
    replaceBossWithTheOneAfter(c.after);
    EXPECT_EQ(world->getBossKind(), c.kind);
    EXPECT_EQ(world->getNextBoss(), c.kind);
    ASSERT_NE(world->boss(), nullptr);
    if (c.gunship) {
        ASSERT_NE(world->getBoss1(), nullptr);
        EXPECT_EQ(world->getBoss1()->getBoss(), Boss01::get(c.type));
    } else {
        ASSERT_NE(world->getBoss2(), nullptr);
        EXPECT_EQ(world->getBoss2()->getBoss(), Boss02::get(c.type));
    }
    // An exact comparison works because no frame runs after the replacement: the new boss is still
    // at its starting point.
    EXPECT_EQ(world->boss()->position(), eng::Vec2(400.0f, 580.0f));
}

// The rows form a closed ring: from no boss to carrier 0, gunship 0, carrier 1, gunship 1 and back
// to carrier 0. A boss added to the cycle needs its own row and a change to the row that now leads
// past it.
INSTANTIATE_TEST_SUITE_P(Cycle, BossCycleTest,
                         ::testing::Values(CycleCase{EndlessGame::kNoBoss, EndlessGame::kBoss2Type0, false, 0},
                                           CycleCase{EndlessGame::kBoss2Type0, EndlessGame::kBoss1Type0, true, 0},
                                           CycleCase{EndlessGame::kBoss1Type0, EndlessGame::kBoss2Type1, false, 1},
                                           CycleCase{EndlessGame::kBoss2Type1, EndlessGame::kBoss1Type1, true, 1},
                                           CycleCase{EndlessGame::kBoss1Type1, EndlessGame::kBoss2Type0, false, 0}));

// The value 7 matches no step of the cycle, so the field stays empty and the 7 is kept as it is.
// The hit pass and the two frames then show that the battle runs on with a null boss and doesn't
// bring one in later.
TEST_F(EndlessGameTest, ANextBossOutsideTheCycleBringsNone) {
    replaceBossWithTheOneAfter(7);
    EXPECT_EQ(world->boss(), nullptr);
    EXPECT_EQ(world->getBossKind(), EndlessGame::kNoBoss);
    world->checkLogic();
    runFrames(2);
    EXPECT_EQ(world->boss(), nullptr);
    EXPECT_EQ(world->getNextBoss(), 7);
}

// ---------------------------------------------------------------- bullets against the boss and the missiles

struct HitCase {
    // The expected values are the outcome of a single checkLogic() call. `critical` is 0 or 100 in
    // the rows below, which takes chance out of the result.
    const char* what;
    int harm;
    int critical;
    bool through;
    int missiles;        // overlapping missiles under the bullet, away from the boss
    bool atBoss;         // the bullet is on the boss
    int bossDamage;      // blood the boss loses
    int missilesDown;
    bool bulletSpent;
};

class EndlessHitTest : public EndlessGameTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EndlessHitTest, BulletsAgainstTheBossAndTheMissiles) {
    const HitCase& c = GetParam();
    letTheBossArrive();
    BossSprite* boss = world->boss();
    const int hpBefore = boss->getHpLeft();
    // For the missile cases the bullet sits well away from the boss, so that only missiles can use
    // it up. They are laid out 2 points apart, at x 150, 152 and 154 for three, close enough for
    // one bullet to overlap them all.
    const eng::Vec2 at = c.atBoss ? boss->position() : eng::Vec2{150.0f, 200.0f};
    BulletSprite* bullet = addBullet(bulletRecord(c.harm, c.critical, c.through), at);
    std::vector<Boss02Bullet*> missiles;
    for (int i = 0; i < c.missiles; ++i) missiles.push_back(addMissile({at.x + 2.0f * static_cast<float>(i), at.y}));
    world->checkLogic();
    EXPECT_EQ(hpBefore - boss->getHpLeft(), c.bossDamage) << c.what;
    int down = 0;
    for (Boss02Bullet* missile : missiles) {
        // A missile counts as brought down only when it is both spent and ready for removal. One
        // that is spent must have no action left either, or it would go on flying its curve after
        // being hit.
        down += missile->isSpent() && missile->isRemovable();
        if (missile->isSpent()) {
            EXPECT_EQ(missile->numberOfRunningActions(), 0u) << c.what;
        }
    }
    EXPECT_EQ(down, c.missilesDown) << c.what;
    EXPECT_EQ(bullet->isSpent(), c.bulletSpent) << c.what;
    // No critical mark over a boss.
    for (const eng::Node* child : world->getGameLayer()->children()) {
        // The mark is recognised by its texture, so children that are not sprites, or have no
        // texture, are passed over.
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite == nullptr || sprite->texture() == nullptr) continue;
        EXPECT_NE(sprite->texture(), eng::TextureCache::instance().textureForName(Res::text::s_critical)) << c.what;
    }
}

// Piercing matters against missiles, not against the boss: the piercing bullet of harm 55 takes
// down three missiles and flies on, while the one of harm 200 is spent on the boss. A critical hit
// multiplies the harm: 10 x 1.2 = 12 and 15 x 1.2 = 18. An ordinary bullet still takes both
// missiles it overlaps before it is spent.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessHitTest,
    ::testing::Values(HitCase{"an ordinary bullet on the boss", 25, 0, false, 0, true, 25, 0, true},
                      HitCase{"a piercing bullet is used up on the boss", 200, 0, true, 0, true, 200, 0, true},
                      HitCase{"a critical hit: harm x 1.2", 10, 100, false, 0, true, 12, 0, true},
                      HitCase{"a critical hit truncates", 15, 100, true, 0, true, 18, 0, true},
                      HitCase{"a piercing bullet flies through the missiles", 55, 0, true, 3, false, 0, 3, false},
                      HitCase{"an ordinary bullet brings down all it overlaps", 25, 0, false, 2, false, 0, 2, true},
                      HitCase{"a bullet away from everything", 25, 0, false, 0, false, 0, 0, false}));

TEST_F(EndlessGameTest, ABulletThatDestroysTheBossPaysItsGoldAtOnceAndCountsInTheCombo) {
    letTheBossArrive();
    // Set again after the boss's arrival, so that the total expected below is exactly 1000 plus
    // the boss's gold.
    manager()->setGolden(1000);
    world->setComboCount(3);
    BossSprite* boss = world->boss();
    // Both bullets carry the boss's whole remaining blood, as no hit pass runs between the two
    // calls. The first to be tried destroys the boss, which leaves the second one unspent in the
    // same pass.
    addBullet(bulletRecord(boss->getHpLeft(), 0, false), boss->position());
    BulletSprite* late = addBullet(bulletRecord(boss->getHpLeft(), 0, false), boss->position());
    world->checkLogic();
    EXPECT_TRUE(boss->isSpent());
    EXPECT_FALSE(late->isSpent()) << "a destroyed boss takes no more bullets";
    EXPECT_EQ(world->getKillNum(), 1);
    EXPECT_EQ(world->getComboCount(), 4);
    EXPECT_EQ(world->getBattleGolden(), Boss02::get(0)->getGolden());
    EXPECT_EQ(manager()->getGolden(), 1000 + Boss02::get(0)->getGolden());
    EXPECT_EQ(eng::UserDefaults::instance().getInt("golden", 0), 1000 + Boss02::get(0)->getGolden()) << "saved";
    EXPECT_TRUE(world->getComboNode()->isVisible());
}

// A strike on the armour shows where it landed: grit and sparks at the
// bullet's point, on the boss (so they ride with it), gone within 0.2 s.
TEST_F(EndlessGameTest, ABulletStrikingTheBossThrowsSparksWhereItStruck) {
    letTheBossArrive();
    BossSprite* boss = world->boss();
    const std::size_t before = boss->children().size();
    const eng::Vec2 struck = boss->position() + eng::Vec2{-20.0f, -30.0f};
    // A harm of 1 and no critical chance leave the boss alive, so what is added to it comes from
    // the strike and not from its destruction.
    addBullet(bulletRecord(1, 0, false), struck);
    world->checkLogic();
    std::vector<const eng::Sprite*> added;
    // The sparks are found as the children from index `before` onwards, which relies on new
    // children being added at the end.
    for (std::size_t i = before; i < boss->children().size(); ++i) {
        added.push_back(dynamic_cast<const eng::Sprite*>(boss->children()[i]));
    }
    ASSERT_EQ(added.size(), 2u);
    for (const eng::Sprite* sparks : added) {
        ASSERT_NE(sparks, nullptr);
        // The sparks' positions are in the boss's own space, so they are converted before being
        // compared with the point on the field.
        const eng::Vec2 onField = boss->convertToWorldSpace(sparks->position());
        EXPECT_NEAR(onField.x, struck.x, 0.01f);
        EXPECT_NEAR(onField.y, struck.y, 0.01f);
    }
    EXPECT_EQ(added[0]->blendMode(), eng::BlendMode::Alpha) << "grit and dark-edged sparks";
    EXPECT_EQ(added[1]->blendMode(), eng::BlendMode::Additive) << "hot sparks, drawn as light";
    runSeconds(0.2);
    EXPECT_EQ(boss->children().size(), before);
}

// ---------------------------------------------------------------- gunship bullets on the wall

struct WallStrikeCase {
    const char* what;
    int bulletHarm;
    int wallDamage;
};

class GunshipBulletTest : public EndlessGameTest, public ::testing::WithParamInterface<WallStrikeCase> {};

// One pass lets a single gunship bullet strike, in the order they were added: `left` goes in the
// first checkLogic() and `right`, though also in the band, has to wait for the second. With a harm
// of 10 the wall stands at hp - 10 and then hp - 20.
TEST_P(GunshipBulletTest, TwoBulletsInTheBandStrikeInConsecutiveFrames) {
    const WallStrikeCase& c = GetParam();
    replaceBossWithTheOneAfter(EndlessGame::kBoss2Type0);
    ASSERT_EQ(world->getBossKind(), EndlessGame::kBoss1Type0);
    Boss01* record = Boss01::get(0);
    // The record is shared content, so its harm is kept here and put back below. Only EXPECT
    // checks stand in between: an ASSERT would leave the test on failure and let the changed harm
    // reach later tests.
    const int harm = record->getBulletHarm();
    record->setBulletHarm(c.bulletHarm);
    Boss01Bullet* left = addGunshipBullet(record, {355.0f, 105.0f});
    Boss01Bullet* right = addGunshipBullet(record, {445.0f, 105.0f});
    const int hp = world->getWallSprite()->getHpLeft();
    world->checkLogic();
    EXPECT_TRUE(left->isSpent() && left->isRemovable()) << c.what;
    EXPECT_FALSE(right->isSpent()) << c.what;
    EXPECT_EQ(world->getWallSprite()->getHpLeft(), hp - c.wallDamage) << c.what;
    world->checkLogic();
    EXPECT_TRUE(right->isSpent() && right->isRemovable()) << c.what;
    EXPECT_EQ(world->getWallSprite()->getHpLeft(), hp - 2 * c.wallDamage) << c.what;
    record->setBulletHarm(harm);
    // The reference keeps the bullet alive after the next frame takes it off its layer; without
    // it, reading its parent could touch a freed object.
    const eng::Ref<Boss01Bullet> kept(left);
    runFrames(1);
    EXPECT_EQ(kept->parent(), nullptr) << "burst: " << c.what;
}

// `wallDamage` is the loss for one bullet. Harm below zero counts as zero: with -5 the wall keeps
// its blood instead of gaining 5, yet both bullets are still spent.
INSTANTIATE_TEST_SUITE_P(Harms, GunshipBulletTest,
                         ::testing::Values(WallStrikeCase{"the record's harm", 10, 10},
                                           WallStrikeCase{"a record with no harm bursts harmlessly", 0, 0},
                                           WallStrikeCase{"nor does a negative harm heal the wall", -5, 0}));

// At ten frames a second a bullet falls 10 points a frame, so the second of
// a pair, waiting a frame behind the first, can pass the 15-point band.
TEST_F(EndlessGameTest, AGunshipBulletThatWaitedPastTheBandStillStrikesAndHoldsNoneUp) {
    replaceBossWithTheOneAfter(EndlessGame::kBoss2Type0);
    // `late` is first in line and already below the band at y 88, `next` is inside it at y 100,
    // and `aside` is low enough but far to the side at x 600. The three passes spend `late`, then
    // `next`, and then leave `aside` alone.
    Boss01Bullet* late = addGunshipBullet(Boss01::get(0), {445.0f, 88.0f});
    Boss01Bullet* next = addGunshipBullet(Boss01::get(0), {355.0f, 100.0f});
    Boss01Bullet* aside = addGunshipBullet(Boss01::get(0), {600.0f, 60.0f});
    const int hp = world->getWallSprite()->getHpLeft();
    world->checkLogic();
    EXPECT_TRUE(late->isSpent() && late->isRemovable());
    world->checkLogic();
    EXPECT_TRUE(next->isSpent());
    EXPECT_EQ(world->getWallSprite()->getHpLeft(), hp - 2 * Boss01::get(0)->getBulletHarm());
    world->checkLogic();
    EXPECT_FALSE(aside->isSpent()) << "beside the wall band is not the wall";
}

// The bullet lies in the middle of the wall band, so the only thing that spares it is the kind of
// boss on the field: these bullets are tried against the wall when the gunship is there.
TEST_F(EndlessGameTest, GunshipBulletsAreLeftAloneWhileTheCarrierIsOnTheField) {
    ASSERT_EQ(world->getBossKind(), EndlessGame::kBoss2Type0);
    Boss01Bullet* bullet = addGunshipBullet(Boss01::get(0), {400.0f, 100.0f});
    world->checkLogic();
    EXPECT_FALSE(bullet->isSpent());
}

// ---------------------------------------------------------------- bombs and the rocket's aim

struct BombCase {
    const char* what;
    int bombType;
    eng::Vec2 offset;  // of the bomb from the boss
    bool strikes;
};

class EndlessBombTest : public EndlessGameTest, public ::testing::WithParamInterface<BombCase> {};

// The bomb is never added to the world: bombHarm() is called directly and works from the sprite's
// record and position. The boss loses the record's full harm or nothing, with no share for
// distance. The nuclear bomb reaches it from 300 points left and 250 below, while the rocket
// reaches 60 points but not 250.
TEST_P(EndlessBombTest, ABombStrikesTheBossWhereItsHarmReaches) {
    const BombCase& c = GetParam();
    letTheBossArrive();
    BossSprite* boss = world->boss();
    const int hp = boss->getHpLeft();
    BombSprite* bomb = BombSprite::create(Bomb::getBomb(c.bombType));
    bomb->setPosition(boss->position() + c.offset);
    world->bombHarm(bomb);
    EXPECT_EQ(hp - boss->getHpLeft(), c.strikes ? Bomb::getBomb(c.bombType)->getHarm() : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Bombs, EndlessBombTest,
                         ::testing::Values(BombCase{"a nuclear bomb far away", Bomb::kNuclear, {-300.0f, -250.0f}, true},
                                           BombCase{"a rocket under the boss", Bomb::kRocket, {0.0f, -60.0f}, true},
                                           BombCase{"a rocket beside the boss", Bomb::kRocket, {-250.0f, 0.0f}, false}));

TEST_F(EndlessGameTest, ABombKillPaysButLeavesTheCombo) {
    letTheBossArrive();
    BossSprite* boss = world->boss();
    // Leaves the boss 100 blood, so that one nuclear bomb finishes it. The kill and its gold count
    // as they do for a bullet, but the combo stays at 2.
    boss->hurt(boss->getHpLeft() - 100);
    world->setComboCount(2);
    BombSprite* bomb = BombSprite::create(Bomb::getBomb(Bomb::kNuclear));
    world->bombHarm(bomb);
    EXPECT_TRUE(boss->isSpent());
    EXPECT_EQ(world->getKillNum(), 1);
    EXPECT_EQ(world->getComboCount(), 2);
    EXPECT_EQ(world->getBattleGolden(), Boss02::get(0)->getGolden());
    world->bombHarm(bomb);
    EXPECT_EQ(world->getKillNum(), 1) << "a dying boss is not struck again";
}

TEST_F(EndlessGameTest, TheRocketsAimLightsTheBossUpNearTheFinger) {
    letTheBossArrive();
    BossSprite* boss = world->boss();
    Bomb::getBomb(Bomb::kRocket)->setCount(3);
    // Waits out the rocket's cooldown, with 0.1 s to spare, so that the button answers the touch
    // that follows.
    runSeconds(Bomb::getBomb(Bomb::kRocket)->getCooldown() + 0.1);
    down(world->getRocketButton()->position());
    move(boss->position() + eng::Vec2{0.0f, -150.0f});
    EXPECT_TRUE(world->getAttackArea()->isVisible());
    EXPECT_TRUE(boss->isInAttackArea());
    move({100.0f, 420.0f});
    EXPECT_FALSE(boss->isInAttackArea());
    move(boss->position());
    EXPECT_TRUE(boss->isInAttackArea());
    // Bringing the finger back over the button withdraws the aim: the area is hidden and the boss
    // loses its highlight, with no rocket used. Only the later release on the boss takes one, from
    // 3 to 2.
    move(world->getRocketButton()->position());
    EXPECT_FALSE(world->getAttackArea()->isVisible());
    EXPECT_FALSE(boss->isInAttackArea());
    move(boss->position());
    up(boss->position());
    EXPECT_TRUE(boss->isInAttackArea()) << "the drop leaves the highlight as it was";
    EXPECT_EQ(Bomb::getBomb(Bomb::kRocket)->getCount(), 2);
}

// ---------------------------------------------------------------- daily tasks

struct TaskCase {
    const char* what;
    int bombType;
    GameManager::ValDayInt doneFlag;
    GameManager::DailyTask task;
};

class EndlessTaskTest : public EndlessGameTest, public ::testing::WithParamInterface<TaskCase> {};

// The use counter starts one short of its goal, so a single bomb completes the task. The rocket
// has to be dragged onto the field and dropped, while the nuclear bomb goes off with a tap on its
// button. Completion sets the day's flag, queues one order carrying the task, opens one dialog and
// pauses the battle.
TEST_P(EndlessTaskTest, TheDailyBombTasksProgressHere) {
    const TaskCase& c = GetParam();
    Bomb* bomb = Bomb::getBomb(c.bombType);
    bomb->setCount(2);
    if (c.bombType == Bomb::kRocket) {
        manager()->setRocketUseNum(GameManager::kRocketGoal - 1);
    } else {
        manager()->setNuclearUseNum(GameManager::kNuclearGoal - 1);
    }
    runSeconds(bomb->getCooldown() + 0.1);
    BombButton* button = c.bombType == Bomb::kRocket ? world->getRocketButton() : world->getNuclearButton();
    down(button->position());
    if (c.bombType == Bomb::kRocket) {
        move({400.0f, 300.0f});
        up({400.0f, 300.0f});
    } else {
        up(button->position());
    }
    EXPECT_EQ(bomb->getCount(), 1) << c.what;
    EXPECT_EQ(manager()->getValDayInt(c.doneFlag), 1) << c.what;
    ASSERT_EQ(world->getOrders().size(), 1u) << c.what;
    EXPECT_EQ(world->getOrders().front()->getData(), c.task) << c.what;
    EXPECT_EQ(world->getDialogLayer()->children().size(), 1u) << c.what;
    EXPECT_TRUE(world->isPaused()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Tasks, EndlessTaskTest,
                         ::testing::Values(TaskCase{"the 30th rocket", Bomb::kRocket, GameManager::RocketTaskDone,
                                                    GameManager::TaskRocket30},
                                           TaskCase{"the 20th nuclear bomb", Bomb::kNuclear, GameManager::NuclearTaskDone,
                                                    GameManager::TaskNuclear20}));

// ---------------------------------------------------------------- the bosses' attacks

TEST_F(EndlessGameTest, TheGunshipsAttacksBecomeBulletsSmokeAndWallDamage) {
    replaceBossWithTheOneAfter(EndlessGame::kBoss2Type0);
    Boss01Sprite* gunship = world->getBoss1();
    ASSERT_NE(gunship, nullptr);
    runSeconds(10.0);
    // Held still: only the events sent here count.
    Utils::pauseNode(gunship, true);
    // The gunship may have fired during the ten seconds before, so the counts below are taken
    // relative to this one. The new pair is then found at `bulletsBefore`, left bullet first.
    const std::size_t bulletsBefore = world->getBoss1Bullets().size();
    const int fireSounds = effectPlays(Res::sound::s_boss_missile);
    runFrames(1);
    gunship->sendEvent(BossSprite::kEventAttack, nullptr, 0, 0);
    ASSERT_EQ(world->getBoss1Bullets().size(), bulletsBefore + 2);
    eng::Vec2 left;
    gunship->getLeftBulletPos(left);
    EXPECT_EQ(world->getBoss1Bullets()[bulletsBefore]->position(), left);
    // With the gunner's bullets, at their depth.
    EXPECT_EQ(world->getBoss1Bullets()[bulletsBefore]->parent(), world->getProjectileLayer());
    EXPECT_EQ(world->getProjectileLayer()->zOrder(), 6);
    // The pair makes one sound, not one for each bullet.
    EXPECT_EQ(effectPlays(Res::sound::s_boss_missile), fireSounds + 1);

    const int smokes = childrenWithTag(0);
    // The beam's start adds two smokes, each tick takes the record's light harm from the wall, and
    // its end leaves no child tagged 0, whatever number there was before.
    gunship->sendEvent(BossSprite::kEventBeamStart, nullptr, 0, 0);
    EXPECT_EQ(childrenWithTag(0), smokes + 2);
    const int hp = world->getWallSprite()->getHpLeft();
    gunship->sendEvent(BossSprite::kEventBeamTick, nullptr, 0, 0);
    EXPECT_EQ(world->getWallSprite()->getHpLeft(), hp - Boss01::get(0)->getLightHarm());
    gunship->sendEvent(BossSprite::kEventBeamEnd, nullptr, 0, 0);
    EXPECT_EQ(childrenWithTag(0), 0);
}

TEST_F(EndlessGameTest, MissilesFlyTheirCurveAndStrikeTheWallOnArrival) {
    // What one attack pattern should do: where the first missile lands, how long the slower of the
    // pair flies, and whether both leave from the left launcher or one from each side.
    struct Route {
        int pattern;
        eng::Vec2 firstTarget;
        float longest;
        bool bothFromLeft;
    };
    const Route routes[] = {{0, {430.0f, 75.0f}, 1.3f, false}, {1, {340.0f, 70.0f}, 1.4f, false}, {2, {400.0f, 80.0f}, 1.4f, true}};
    letTheBossArrive();
    Boss02Sprite* carrier = world->getBoss2();
    ASSERT_NE(carrier, nullptr);
    // Pausing the carrier stops its own attacks but not the missiles, which are nodes of their own
    // and fly on.
    Utils::pauseNode(carrier, true);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.pattern);
        // Clears what the previous pattern, or the carrier's own attack on arrival, has left, so
        // that the list holds exactly the new pair at indexes 0 and 1.
        world->clearMissiles();
        const int hp = world->getWallSprite()->getHpLeft();
        carrier->sendEvent(BossSprite::kEventAttack, nullptr, route.pattern, 0);
        ASSERT_EQ(world->getBoss2Bullets().size(), 2u);
        eng::Vec2 left;
        eng::Vec2 right;
        carrier->getLeftBulletPos(left);
        carrier->getRightBulletPos(right);
        EXPECT_EQ(world->getBoss2Bullets()[0]->position(), left);
        EXPECT_EQ(world->getBoss2Bullets()[1]->position(), route.bothFromLeft ? left : right);
        // Held by reference because the missile may be taken off the field during the run, and its
        // final position is read afterwards.
        const eng::Ref<Boss02Bullet> first = world->getBoss2Bullets()[0];
        runSeconds(route.longest + 0.05);
        EXPECT_TRUE(first->isSpent() && first->isRemovable());
        // The landing point may lie up to 10 points right of and above the target: for pattern 0
        // that is x 430 to 440 and y 75 to 85.
        EXPECT_GE(first->position().x, route.firstTarget.x);
        EXPECT_LE(first->position().x, route.firstTarget.x + 10.0f);
        EXPECT_GE(first->position().y, route.firstTarget.y);
        EXPECT_LE(first->position().y, route.firstTarget.y + 10.0f);
        EXPECT_EQ(world->getWallSprite()->getHpLeft(), hp - 2 * Boss02::get(0)->getMissileHarm());
    }
}

TEST_F(EndlessGameTest, TheCarriersBeamPutsThreeSmokesAtTheWallUntilItEnds) {
    Boss02Sprite* carrier = world->getBoss2();
    Utils::pauseNode(carrier, true);
    carrier->sendEvent(BossSprite::kEventBeamStart, nullptr, 0, 0);
    EXPECT_EQ(childrenWithTag(0), 3);
    // The wall is emptied and marked spent by hand, so the next tick meets a wall that has already
    // fallen. It must stay at 0 and not go below.
    world->getWallSprite()->setHpLeft(0);
    world->getWallSprite()->markSpent();
    carrier->sendEvent(BossSprite::kEventBeamTick, nullptr, 0, 0);
    EXPECT_EQ(world->getWallSprite()->getHpLeft(), 0) << "a spent wall takes no more";
    carrier->sendEvent(BossSprite::kEventBeamEnd, nullptr, 0, 0);
    EXPECT_EQ(childrenWithTag(0), 0);
}

// ---------------------------------------------------------------- the loss

TEST_F(EndlessGameTest, TheWallFallingMidAttackEmptiesTheBarPausesAndFails) {
    letTheBossArrive();
    // Leaves the wall 10 blood. Two frames later the bar is still above 0.5, so its fall is under
    // way when the last 10 are taken, and the loss has to cut that animation short.
    world->wallHurt(world->getWallSprite()->getHpLeft() - 10);
    runFrames(2);
    ASSERT_GT(world->getBloodProgress()->percentage(), 0.5f);
    world->wallHurt(10);
    runFrames(1);
    EXPECT_EQ(world->getGameOver(), BaseGameWorld::kLost);
    EXPECT_FLOAT_EQ(world->getBloodProgress()->percentage(), 0.0f);
    EXPECT_TRUE(world->isPaused());
    runFrames(1);
    EXPECT_FLOAT_EQ(world->getBloodProgress()->percentage(), 0.0f) << "no animation finishes the drop";
    // The result dialog comes some time after the loss, while the battle stays paused, so the test
    // runs on for 3.5 s before looking it up by its tag. No boss was destroyed, hence the kill
    // label of 0.
    runSeconds(3.5);
    auto* result = dynamic_cast<GameResultLayer*>(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagResult));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getKillLabel()->string(), "0");
}
