/*
 * Places zombies, bullets and bombs by hand on a cleared field, runs one step of a real battle
 * world, and reads back hit points, gold, kill counts, queued orders and dialogs. Most tests call
 * a single step directly, such as the collision check or the bomb harm, so exactly one frame's
 * worth of that logic runs; others let whole frames or seconds pass where timing matters. Gold,
 * task stages and locks live in the manager and in shared tables of weapons, bombs, levels and
 * maps, outside the world itself. A test therefore sets the values it depends on after the battle
 * has started and before the step it checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/WaveOrder.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameMap.h"
#include "game/core/Res.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/storage/UserDefaults.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BattleFixture.h"

namespace {

// Inside the field and clear of every obstacle of battlefield 3.
const eng::Vec2 kSpot{400.0f, 300.0f};

}  // namespace

class GameWorldTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // A known purse lets a test expect an exact total afterwards, such as 1000 plus the gold
        // of one kill.
        manager()->setGolden(1000);
    }

    // The battle has to be started first, because clearing works on the field that the start sets
    // up. After this call the zombies a test adds are the ones its hits and kills come from.
    void startOnEmptyField(int level) {
        startBattle(level);
        clearField();
    }

    // A bullet record of the given harm, critical chance and piercing.
    Bullet* record(int harm, int critical, bool through) {
        // The tuning is changed on a copy, so the shared bullet 0 keeps its own values for other
        // tests. There is one copy per fixture: a second call rewrites the record that earlier
        // bullets were given, so bullets alive at the same time must ask for the same tuning.
        m_record = *Bullet::getBullet(0);
        Bullet::Tuning tuning = m_record.getTuning();
        tuning.harm = harm;
        tuning.critical = critical;
        tuning.through = through;
        m_record.setTuning(tuning);
        return &m_record;
    }

    // A zombie and a bullet on it, enough for one hit.
    EnemySprite* zombieUnderBullet(int hp, Bullet* bullet, int type = 0) {
        // Both are placed on the same point, so they overlap at once and the next collision check
        // finds the hit without a frame having to move the bullet.
        EnemySprite* zombie = addZombie(type, kSpot, hp);
        addBullet(bullet, kSpot);
        return zombie;
    }

private:
    Bullet m_record;
};

// The critical value is 0 for a hit that must stay ordinary and 100 for one that must be critical,
// which keeps chance out of the expected damage.
struct DamageCase {
    int harm;
    int critical;
    int damage;
};

class CriticalDamageTest : public GameWorldTest, public ::testing::WithParamInterface<DamageCase> {};

// The zombie starts with 1000 hit points, far above the harm, so the loss can be read off exactly.
// Harm 15 with a sure critical gives 15 * 1.2 = 18 and leaves 982; harm 10 without one leaves 990.
TEST_P(CriticalDamageTest, ACriticalHitDealsOneAndAFifthTimesTheHarm) {
    startOnEmptyField(3);
    const DamageCase& c = GetParam();
    EnemySprite* zombie = zombieUnderBullet(1000, record(c.harm, c.critical, false));
    world->checkCollision();
    EXPECT_EQ(zombie->getHpLeft(), 1000 - c.damage);
}

INSTANTIATE_TEST_SUITE_P(Harms, CriticalDamageTest,
                         ::testing::Values(DamageCase{10, 0, 10}, DamageCase{10, 100, 12}, DamageCase{15, 100, 18},
                                           DamageCase{25, 100, 30}));

TEST_F(GameWorldTest, TheWeaponIconLiesClearOfTheBombButtonsAndTheHudButtons) {
    startOnEmptyField(3);
    std::vector<const eng::Node*> others{world->getRocketButton(), world->getNuclearButton()};
    // The HUD buttons are gathered from every menu in the UI layer rather than by name, so a
    // button added later joins the check by itself and trips the count below.
    for (const eng::Node* child : world->getUiLayer()->children()) {
        if (dynamic_cast<const eng::Menu*>(child) == nullptr) continue;
        others.insert(others.end(), child->children().begin(), child->children().end());
    }
    // The count is asserted before the overlaps are tested: if a button were not found, the loop
    // would have less to compare and could pass without having looked at it.
    ASSERT_EQ(others.size(), 6u) << "two bombs, pause, change, previous, next";
    const eng::Rect icon = worldBox(world->getWeaponIcon());
    for (const eng::Node* other : others) {
        const eng::Rect box = worldBox(other);
        EXPECT_FALSE(icon.intersectsRect(box)) << "a HUD piece at (" << box.midX() << ", " << box.midY() << ")";
    }
}

// No frame runs between the two checks, so the bullet stays on the zombie and strikes twice: 100 -
// 10 - 10 = 80. It must not be marked as spent afterwards, or it would stop hitting.
TEST_F(GameWorldTest, APiercingBulletHitsAgainInEveryFrameItOverlaps) {
    startOnEmptyField(3);
    EnemySprite* zombie = zombieUnderBullet(100, record(10, 0, true));
    world->checkCollision();
    world->checkCollision();
    EXPECT_EQ(zombie->getHpLeft(), 80);
    EXPECT_FALSE(world->getBullets().front()->isSpent());
}

// The second check is the point here: the bullet still lies on the zombie, yet the hit points stay
// at 90. The collision check marks the bullet as spent but leaves it in the list, so it can still
// be read there.
TEST_F(GameWorldTest, AnOrdinaryBulletIsUsedUpOnItsFirstHit) {
    startOnEmptyField(3);
    EnemySprite* zombie = zombieUnderBullet(100, record(10, 0, false));
    world->checkCollision();
    world->checkCollision();
    EXPECT_EQ(zombie->getHpLeft(), 90);
    EXPECT_TRUE(world->getBullets().front()->isSpent());
}

TEST_F(GameWorldTest, AKillPaysItsGoldAndCountsForTheBattleAndTheDay) {
    startOnEmptyField(3);
    // The day's count belongs to the manager and may not start at zero, so it is compared with its
    // value before the kill, while the battle's own count is expected to be exactly 1.
    const int killsToday = manager()->getEnemyKillNum();
    zombieUnderBullet(1, record(10, 0, false), 3);
    world->checkCollision();
    const int gold = Enemy::getEnemy(3)->getGolden();
    EXPECT_EQ(world->getKillNum(), 1);
    EXPECT_EQ(world->getBattleGolden(), gold);
    EXPECT_EQ(manager()->getGolden(), 1000 + gold);
    EXPECT_EQ(manager()->getEnemyKillNum(), killsToday + 1);
    EXPECT_EQ(world->getComboCount(), 1);
}

// The combo count before the frame, the kills made within that one frame, and whether the bonus
// gold is due.
struct ComboCase {
    int before;
    int kills;
    bool bonus;
};

class ComboBonusTest : public GameWorldTest, public ::testing::WithParamInterface<ComboCase> {};

// The bonus looks at the combo count once the frame's kills are all in, not at each kill. From 39,
// one kill ends on 40 and pays; two kills end on 41 and pay nothing, although the count passed 40
// on the way.
TEST_P(ComboBonusTest, TheBonusComesOnlyWhenAFrameEndsOnAFortieth) {
    startOnEmptyField(3);
    const ComboCase& c = GetParam();
    world->setComboCount(c.before);
    for (int i = 0; i < c.kills; ++i) {
        // The pairs stand 150 apart, at x 200 and 350, so each bullet has its own zombie. They all
        // die in the single collision check after the loop, which is what makes them kills of one
        // frame.
        const eng::Vec2 at{200.0f + 150.0f * static_cast<float>(i), 300.0f};
        addZombie(0, at, 1);
        addBullet(record(10, 0, false), at);
    }
    world->checkCollision();
    const int kills = c.kills * Enemy::getEnemy(0)->getGolden();
    EXPECT_EQ(world->getComboCount(), c.before + c.kills);
    EXPECT_EQ(world->getBattleGolden(), kills + (c.bonus ? GameWorld::kComboBonusGold : 0));
}

INSTANTIATE_TEST_SUITE_P(Counts, ComboBonusTest,
                         ::testing::Values(ComboCase{39, 1, true}, ComboCase{79, 1, true}, ComboCase{39, 2, false},
                                           ComboCase{38, 1, false}, ComboCase{0, 1, false}));

// The stage and the day's kills are set to zero so that the two bomb kills pass the first goal.
// They raise the battle's kills, its gold and the task, while the combo stays at the 5 it was
// given.
TEST_F(GameWorldTest, BombKillsCountEverywhereButInTheCombo) {
    startOnEmptyField(3);
    manager()->setValDayInt(GameManager::KillTaskStage, 0);
    manager()->setEnemyKillNum(0);
    addZombie(0, {200.0f, 300.0f}, 50);
    addZombie(1, {600.0f, 250.0f}, 50);
    world->setComboCount(5);
    BombSprite* nuclear = BombSprite::create(Bomb::getBomb(Bomb::kNuclear));
    nuclear->setPosition(400.0f, 240.0f);
    world->bombHarm(nuclear);
    EXPECT_EQ(world->getKillNum(), 2);
    EXPECT_EQ(world->getComboCount(), 5);
    EXPECT_EQ(world->getBattleGolden(), Enemy::getEnemy(0)->getGolden() + Enemy::getEnemy(1)->getGolden());
    EXPECT_EQ(manager()->getValDayInt(GameManager::KillTaskStage), 1) << "first blood";
    // Two zombies die in one blast, but the task check runs for the blast as a whole and queues a
    // single board.
    ASSERT_EQ(world->getOrders().size(), 1u);
    EXPECT_EQ(world->getOrders().front()->getData(), GameManager::TaskKill1);
}

// One zombie stands on the rocket's own position, the other 400 to the right and 200 lower. Their
// 5000 hit points have to exceed the rocket's harm, or the near one's loss could not be compared
// with it.
TEST_F(GameWorldTest, ARocketStrikesOnlyTheZombiesInItsHarmArea) {
    startOnEmptyField(3);
    EnemySprite* near = addZombie(0, {300.0f, 300.0f}, 5000);
    EnemySprite* far = addZombie(0, {700.0f, 100.0f}, 5000);
    BombSprite* rocket = BombSprite::create(Bomb::getBomb(Bomb::kRocket));
    rocket->setPosition(300.0f, 300.0f);
    world->bombHarm(rocket);
    EXPECT_EQ(near->getHpLeft(), 5000 - Bomb::getBomb(Bomb::kRocket)->getHarm());
    EXPECT_EQ(far->getHpLeft(), 5000);
}

// The stage is the number of kill tasks already done today, from 0 to 3. The kill made by the test
// comes on top of the kills before, so 99 stands for a hundredth kill.
struct KillTaskCase {
    const char* what;
    int stage;
    int killsBefore;
    int stageAfter;
    int task;  // -1: no board
};

class KillTaskTest : public GameWorldTest, public ::testing::WithParamInterface<KillTaskCase> {};

// A task is completed only from the stage just below it, and by one stage per check. At stage 0
// with 99 kills before, the hundredth kill gives stage 1 and the first blood board; the task for
// 100 has to wait for a later check.
TEST_P(KillTaskTest, TheKillTasksCompleteInOrderOneStepAFrame) {
    startOnEmptyField(3);
    const KillTaskCase& c = GetParam();
    manager()->setValDayInt(GameManager::KillTaskStage, c.stage);
    manager()->setEnemyKillNum(c.killsBefore);
    zombieUnderBullet(1, record(10, 0, false));
    world->checkCollision();
    EXPECT_EQ(manager()->getValDayInt(GameManager::KillTaskStage), c.stageAfter) << c.what;
    if (c.task < 0) {
        EXPECT_TRUE(world->getOrders().empty()) << c.what;
    } else {
        ASSERT_EQ(world->getOrders().size(), 1u) << c.what;
        EXPECT_EQ(world->getOrders().front()->getData(), c.task) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, KillTaskTest,
    ::testing::Values(KillTaskCase{"first blood", 0, 0, 1, GameManager::TaskKill1},
                      KillTaskCase{"the 100th with first blood done", 1, 99, 2, GameManager::TaskKill100},
                      KillTaskCase{"the 100th without first blood: only first blood", 0, 99, 1, GameManager::TaskKill1},
                      KillTaskCase{"the 200th", 2, 199, 3, GameManager::TaskKill200},
                      KillTaskCase{"between goals", 1, 50, 1, -1},
                      KillTaskCase{"all done", 3, 500, 3, -1}));

// Both tasks are one kill short, and a single fat zombie completes both. Each is recorded as done,
// but only one board is queued, and it is the fat zombie's.
TEST_F(GameWorldTest, TheFatZombieTaskTakesTheBoardOfAKillTaskDoneInTheSameFrame) {
    startOnEmptyField(3);
    manager()->setValDayInt(GameManager::KillTaskStage, 0);
    manager()->setValDayInt(GameManager::FatKillTaskDone, 0);
    manager()->setEnemyKillNum(0);
    manager()->setEnemyFatKillNum(GameManager::kFatKillGoal - 1);
    zombieUnderBullet(1, record(10, 0, false), Enemy::kFatType);
    world->checkCollision();
    EXPECT_EQ(manager()->getValDayInt(GameManager::KillTaskStage), 1) << "first blood is recorded";
    EXPECT_EQ(manager()->getValDayInt(GameManager::FatKillTaskDone), 1);
    ASSERT_EQ(world->getOrders().size(), 1u);
    EXPECT_EQ(world->getOrders().front()->getData(), GameManager::TaskKillFat200);
}

TEST_F(GameWorldTest, TheLastZombieDyingAsTheWallFallsWinsTheBattle) {
    startOnEmptyField(3);
    // Setting the total to one more than the kills so far makes the zombie added next the last of
    // the battle.
    world->setTotalEnemies(world->getKillNum() + 1);
    zombieUnderBullet(1, record(10, 0, false));
    world->getWallSprite()->beattack(world->getWallSprite()->getHpLeft());
    ASSERT_TRUE(world->getWallSprite()->isSpent());
    // The collision check must come before the status check, because it counts the kill that
    // completes the total. With the wall already down, the status check then sees both outcomes at
    // once, and the win takes precedence.
    world->checkCollision();
    world->checkGameStatus();
    EXPECT_EQ(world->getGameOver(), BaseGameWorld::kWon);
}

// The field is empty, but the level's total has not been reached by kills, so zombies still count
// as left and the fallen wall decides the battle within one frame. The result dialog has to appear
// even though the world is paused by then.
TEST_F(GameWorldTest, TheWallFallingWithZombiesLeftLosesAndPauses) {
    startOnEmptyField(3);
    world->getWallSprite()->beattack(world->getWallSprite()->getHpLeft());
    runFrames(1);
    EXPECT_EQ(world->getGameOver(), BaseGameWorld::kLost);
    EXPECT_TRUE(world->isPaused());
    runSeconds(3.5);
    EXPECT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagResult), nullptr) << "the result after 3.4 s";
}

// The level that is won, and the one level and the one map expected to open through it.
struct UnlockCase {
    int won;
    int levelOpened;  // -1: none
    int mapOpened;    // -1: none
};

class UnlockTest : public GameWorldTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, WinningOpensTheNextLevelAndAfterAMapsLastTheNextMap) {
    const UnlockCase& c = GetParam();
    startOnEmptyField(c.won);
    // A total equal to the kills so far means nothing is left to kill, so the next frame ends the
    // battle as won without a single shot.
    world->setTotalEnemies(world->getKillNum());
    runFrames(1);
    ASSERT_EQ(world->getGameOver(), BaseGameWorld::kWon);
    // Every level and map from 1 up is looked at, not just the expected one, so a win that opens
    // too much fails as well. For level 9, only level 10 and map 1 may be open. With -1 no index
    // matches, and everything must remain locked.
    for (int level = 1; level < GameLevel::kCount; ++level) {
        EXPECT_EQ(GameLevel::get(level)->isLocked(), level != c.levelOpened) << "level " << level;
    }
    for (int map = 1; map < GameMap::kCount; ++map) {
        EXPECT_EQ(GameMap::s_all[map].isLocked(), map != c.mapOpened) << "map " << map;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockTest,
                         ::testing::Values(UnlockCase{9, 10, 1}, UnlockCase{12, 13, -1}, UnlockCase{99, -1, -1},
                                           UnlockCase{0, 1, -1}));

struct MedalCase {
    float percent;
    int medals;
};

// The medal count is worked out from the percentage alone by a static function, so these cases
// need no battle. They put 75 and 90 both at two medals and 95 at three, with one medal even at
// 10.
class MedalTest : public ::testing::TestWithParam<MedalCase> {};

TEST_P(MedalTest, MedalsFollowTheWallsBloodLeft) {
    EXPECT_EQ(GameWorld::medalsFor(GetParam().percent), GetParam().medals);
}

INSTANTIATE_TEST_SUITE_P(Blood, MedalTest,
                         ::testing::Values(MedalCase{60.0f, 1}, MedalCase{75.0f, 2}, MedalCase{90.0f, 2},
                                           MedalCase{95.0f, 3}, MedalCase{10.0f, 1}, MedalCase{100.0f, 3}));

// The stored flag, not the order queue, is what stops a second offer: it becomes 1 with the first.
// When the flag is reset but the gun is already owned, it is set again without an order, so the
// queue still holds only the first one.
TEST_F(GameWorldTest, TheFirstLevelsGunIsOfferedOnceAndNotWhenOwned) {
    startOnEmptyField(0);
    manager()->setValInt(GameManager::GunDropLevel0, 0);
    Weapon::getWeapon(1)->setLocked(true);
    world->checkShowHuoDeWuQi();
    ASSERT_EQ(world->getOrders().size(), 1u);
    EXPECT_EQ(world->getOrders().front()->getType(), DataObj::kTypeWeaponReward);
    EXPECT_EQ(world->getOrders().front()->getData(), 1);
    EXPECT_EQ(manager()->getValInt(GameManager::GunDropLevel0), 1);
    world->checkShowHuoDeWuQi();
    EXPECT_EQ(world->getOrders().size(), 1u) << "once per install";

    manager()->setValInt(GameManager::GunDropLevel0, 0);
    Weapon::getWeapon(1)->setLocked(false);
    world->checkShowHuoDeWuQi();
    EXPECT_EQ(world->getOrders().size(), 1u) << "the uzi is owned already";
    EXPECT_EQ(manager()->getValInt(GameManager::GunDropLevel0), 1);
}

TEST_F(GameWorldTest, TheGunRewardHandsTheGunOverInItsPlace) {
    startOnEmptyField(0);
    manager()->setValInt(GameManager::GunDropLevel0, 0);
    Weapon::getWeapon(1)->setLocked(true);
    // With no room to spare the list moves when the gun goes in (the list
    // is the world's own; only its spare room goes).
    const_cast<std::vector<Weapon*>&>(world->getWeapons()).shrink_to_fit();
    world->checkShowHuoDeWuQi();
    // The queued order needs some time before it turns into the reward dialog, which also pauses
    // the battle.
    runSeconds(2.5);
    ASSERT_EQ(world->getDialogLayer()->children().size(), 1u);
    EXPECT_TRUE(world->isPaused());
    tap({400.0f, 240.0f});  // the gun, once the finger shows
    runSeconds(0.5);
    const std::vector<eng::MenuItem*> buttons = menuItemsUnder(world->getDialogLayer());
    ASSERT_EQ(buttons.size(), 1u) << "the board's one button";
    // A game killed while the reward is handed over keeps all of it or none:
    // no commit holds the gun without its gold, or the gold without the gun.
    eng::UserDefaults& store = eng::UserDefaults::instance();
    // Writes still pending from the setup are committed first, so the commits observed later
    // belong to the reward.
    store.flush();
    const auto rewardValues = [&store] {
        std::vector<std::string> values;
        const std::map<std::string, std::string> all = store.allValues();
        // A key that is not stored gives an empty string, so each snapshot has its three values in
        // this same order and can be compared as a whole.
        for (const char* key : {"golden", "weapon_1_locked", "weapon_1_used"}) {
            const auto found = all.find(key);
            values.push_back(found == all.end() ? "" : found->second);
        }
        return values;
    };
    const std::vector<std::string> before = rewardValues();
    std::vector<std::vector<std::string>> commits;
    // The snapshot is taken in the committing phase, so it shows what the store holds at each
    // commit and not only the final state.
    store.setCommitObserver([&](eng::UserDefaults::CommitPhase phase) {
        if (phase == eng::UserDefaults::CommitPhase::Committing) commits.push_back(rewardValues());
    });
    tapItem(buttons.front());
    runSeconds(1.0);
    // The observer refers to local variables of this test, so it must be gone before they are.
    store.setCommitObserver(nullptr);
    // Read after the handover, in the key order used by the snapshots: the gold now owned, the gun
    // no longer locked, the gun in use.
    const std::vector<std::string> rewarded{std::to_string(manager()->getGolden()), "false", "true"};
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(commits.back(), rewarded);
    for (const std::vector<std::string>& commit : commits) {
        EXPECT_TRUE(commit == before || commit == rewarded)
                << "a commit holds part of the reward: golden " << commit[0] << ", weapon_1_locked " << commit[1];
    }
    EXPECT_TRUE(world->getDialogLayer()->children().empty());
    EXPECT_FALSE(Weapon::getWeapon(1)->isLocked());
    EXPECT_EQ(world->getPlayerSprite()->getWeapon(), Weapon::getWeapon(1));
    // The index must point at the new gun in the list as it is after the insertion; one kept from
    // before could name another weapon.
    EXPECT_EQ(world->getWeapons()[static_cast<std::size_t>(world->getWeaponIndex())], Weapon::getWeapon(1));
    EXPECT_TRUE(Weapon::getWeapon(1)->isUsed());
    EXPECT_EQ(world->getBattleGolden(), 100);
    EXPECT_FALSE(world->isPaused());
    EXPECT_TRUE(world->getOrders().empty());
}

TEST_F(GameWorldTest, TheGuidesOfTheFirstLevelComeAtTheirSpawnsAndTheBombsOnlyOnce) {
    startOnEmptyField(0);
    Bomb* rocket = Bomb::getBomb(Bomb::kRocket);
    const int rockets = rocket->getCount();
    // The reference keeps the order alive, as the same one is handed to the world twice.
    eng::Ref<WaveOrder> spawn(WaveOrder::create(0, 0, 0.0f));
    // One short of the guide's spawn: handling the order counts one more and so reaches it.
    world->setSpawnCount(GameWorld::kRocketGuideSpawn - 1);
    world->onWaveOrder(spawn.get());
    EXPECT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagGuideRocket), nullptr);
    EXPECT_TRUE(world->isPaused());
    EXPECT_EQ(rocket->getCount(), rockets + 1);
    EXPECT_TRUE(manager()->isBombGetted());

    // The first guide is removed so that the lookup further down can only find a new one.
    world->getDialogLayer()->removeAllChildren();
    world->setSpawnCount(GameWorld::kRocketGuideSpawn - 1);
    world->onWaveOrder(spawn.get());
    EXPECT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagGuideRocket), nullptr) << "the guide every time";
    EXPECT_EQ(rocket->getCount(), rockets + 1) << "the rocket only once";
}

// The guide belongs to the start of the battle. It is cleared by hand, and hiding and showing the
// world again must not bring it back.
TEST_F(GameWorldTest, TheWeaponGuideOpensWhenTheSecondLevelStartsNotOnItsReturn) {
    startBattle(1);
    EXPECT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagGuideWeapons), nullptr);
    EXPECT_TRUE(world->isPaused());
    EXPECT_TRUE(manager()->isWeaponChangeTip());
    world->getDialogLayer()->removeAllChildren();
    world->hide();
    world->show();
    EXPECT_EQ(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagGuideWeapons), nullptr);
}

TEST_F(GameWorldTest, TheWavesReleaseEveryZombieOfTheLevel) {
    startBattle(0);
    EXPECT_EQ(world->getTotalEnemies(), 52);
    EXPECT_EQ(world->getSpawnCount(), 1) << "the first spawn comes at once";
    // Keep the wall standing and the guides out of the way.
    world->getWallSprite()->setHpLeft(1000000);
    // The 180 seconds are only a limit, so that a wave that stalls fails the test instead of
    // running forever. A guide pauses the battle and would hold back the spawns, hence the check
    // after each second.
    for (int second = 0; second < 180 && world->getSpawnCount() < world->getTotalEnemies(); ++second) {
        runSeconds(1.0);
        if (world->isPaused()) world->getDialogLayer()->removeAllChildren();
        world->resumeGameIfPaused();
    }
    EXPECT_EQ(world->getSpawnCount(), 52);
    // Each spawned zombie must be either still on the field or counted as killed, so none is lost
    // on the way and none is counted twice.
    EXPECT_EQ(world->getEnemies().size() + static_cast<std::size_t>(world->getKillNum()), 52u);
}

TEST_F(GameWorldTest, EachOpenedGiftSendsThreeToFiveCoinsFlying) {
    startOnEmptyField(3);
    IEventListener::Event gift;
    gift.id = 2;
    gift.value = 10;
    // The gold is paid as soon as the event is handled; the coins that fly afterwards are only for
    // show and add nothing to the sum.
    world->onLayerWinTouchEvent(gift);
    EXPECT_EQ(world->getBattleGolden(), 10);
    runSeconds(0.2);
    int coins = 0;
    for (const eng::Node* child : world->getGameLayer2()->children()) {
        // Coins are told from other sprites in the layer by the picture they show. Their number
        // may vary from gift to gift, so a range is checked, and none may still be waiting to
        // start.
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child); sprite != nullptr && shows(sprite, Res::game::s_golden)) {
            ++coins;
        }
    }
    EXPECT_GE(coins, 3);
    EXPECT_LE(coins, 5);
    EXPECT_EQ(world->getWinCoinsLeft(), 0);
}
