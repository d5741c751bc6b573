/*
 * Plays the endless battle in the test's own process with simulated frames and touches, and checks
 * the boss cycle, the gold paid, the fall of the wall and the ways out of the result dialog. The
 * fixture sets a known gun and gold, then fights frame by frame: it takes a snapshot of the
 * battle, updates the record of the current boss, and holds or lifts the finger before the next
 * frame. The first test compares those records with a table of expected arrivals. Wall hit points
 * sit in a shared object that outlasts a test, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/Wall.h"
#include "game/battle/world/EndlessGame.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/BattleRun.h"
#include "game/ui/dialogs/GameResultLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

// The strongest gun, piercing, ten bullets a clip.
constexpr Weapon::Type kGun = 8;

// One boss's passage, filled in as it happens: where it was first seen, the lowest point of its
// descent, the highest point of the rise after it, then the kill and its pay. y grows upwards.
// `stop` begins above the entry height and `highestAfterStop` at 0, so the first height compared
// replaces either. An `arrivedAt` of 0 means not yet at its station.
struct BossSeen {
    int kind = 0;
    eng::Vec2 entry;
    float stop = 1000.0f;
    float highestAfterStop = 0.0f;
    double arrivedAt = 0.0;
    bool stopped = false;
    int killNum = 0;
    int goldGiven = 0;
    bool goldSaved = false;
};

// Stop height range and station of each boss kind.
struct Arrival {
    int kind;
    float stopFrom;
    float station;
    int golden;
};

}  // namespace

// Plays the endless battle the way a player would: the finger follows the
// boss while it can be hit, and is lifted while none can.
class EndlessBattleFlowTest : public BattleRun {
protected:
    // The wall is shared between tests, so its hit points are restored even when an assertion
    // ended the test early.
    void TearDown() override {
        Wall::getWall(0)->setHp(m_wallHp);
        BattleRun::TearDown();
    }

    // Null without a scene and also once the battle has been left, which the tests use to see that
    // it is gone.
    static EndlessGame* endless() { return scene() != nullptr ? scene()->getEndlessGame() : nullptr; }

    // The start-up, then the endless battle's loading; the gun and the gold
    // are set once the start-up has read them, before the battle takes them.
    bool startEndless(int golden) {
        GameLevel::get(GameScene::kEndlessUnlockLevel)->setLocked(false);
        GameScene::s_startPlan = {GameScene::StartPlan::kEndless, 0};
        // Up to 60 s in half-second steps, until two pages are stacked. Taps are sent on the
        // loading screen alone, so none can press a button elsewhere. Running into the cap is not
        // reported here; the final reachScreen decides the result.
        for (int i = 0; i < 120 && GameView::pages().size() < 2; ++i) {
            if (GameView::screen() == GameScene::kScreenLoading) tap({400.0f, 240.0f});
            seconds(0.5);
        }
        Weapon* gun = Weapon::getWeapon(kGun);
        gun->setLocked(false);
        gun->save();
        Weapon::changeUsedWeapon(gun);
        GameManager::sharedInstance()->setGolden(golden);
        GameManager::sharedInstance()->saveGolden();
        return reachScreen(GameScene::kScreenEndlessBattle);
    }

    void aim(const BattleState& state) {
        if (state.bosses.empty() || !state.bosses.front().attackable || state.bosses.front().position.y > 470.0f) {
            liftFinger();
            return;
        }
        // The finger goes to the middle of the area that can be hit, which need not be the boss's
        // position.
        const eng::Rect& area = state.bosses.front().area;
        const eng::Vec2 p{area.midX(), area.midY()};
        holdFinger(p);
    }

    // Fights until `count` bosses are destroyed, noting how each came in
    // and what its destruction paid; false when the time ran out first.
    bool destroyBosses(std::size_t count, double most, std::vector<BossSeen>& seen) {
        // A new boss is recognised by its kind differing from the last one, and -1 matches no
        // kind, so the first boss opens a record too. Two bosses of the same kind in a row would
        // be merged into one record.
        int lastKind = -1;
        int lastKills = battle()->killNum;
        int lastGold = battle()->battleGolden;
        for (int frame = 0; frame < static_cast<int>(most * 60.0); ++frame) {
            // A copy, so all comparisons below see the same frame.
            const BattleState state = *battle();
            if (state.gameOver != 0) return false;
            EXPECT_EQ(state.bosses.size(), 1u) << "always one boss on the field, frame " << frame;
            if (state.bosses.empty()) return false;
            const BattleState::Target& boss = state.bosses.front();
            if (boss.type != lastKind) {
                // Returns when the boss after the last wanted one appears: with a count of 4, on
                // sight of the fifth. The kill must have been counted in an earlier frame, because
                // one counted in this frame would be missed here, or booked to the next boss in
                // mid-fight.
                if (seen.size() == count) return true;
                seen.push_back({});
                seen.back().kind = boss.type;
                seen.back().entry = boss.position;
                lastKind = boss.type;
            }
            BossSeen& current = seen.back();
            if (!current.stopped) {
                // `stop` follows the boss down, and the first frame that is not lower ends the
                // descent. Heights 302, 300, 301 give a stop of 300. The rise is then tracked from
                // the next frame: 303, 360, 359 leave 360 as the highest point and mark the
                // arrival.
                if (boss.position.y < current.stop) {
                    current.stop = boss.position.y;
                } else {
                    current.stopped = true;
                }
            } else if (current.arrivedAt == 0.0) {
                // It rises to its station, then holds or dips as it attacks.
                if (boss.position.y <= current.highestAfterStop) {
                    current.arrivedAt = driver->seconds();
                } else {
                    current.highestAfterStop = boss.position.y;
                }
            }
            if (state.killNum != lastKills) {
                current.killNum = state.killNum;
                // `lastGold` is the total of the frame before, so the difference is what this one
                // frame paid.
                current.goldGiven = state.battleGolden - lastGold;
                // The default of -1 makes a missing entry count as not saved.
                current.goldSaved = eng::UserDefaults::instance().getInt("golden", -1) == GameView::gold();
            }
            lastKills = state.killNum;
            lastGold = state.battleGolden;
            // Fire is held back until the boss has settled, so it cannot fall before its stop and
            // station are recorded.
            if (current.arrivedAt > 0.0) {
                aim(state);
            } else {
                liftFinger();
            }
            frames(1);
        }
        return false;
    }

    // Read when the fixture is constructed, before a test body changes the wall.
    int m_wallHp = Wall::getWall(0)->getHp();
};

TEST_F(EndlessBattleFlowTest, TheFirstFourBossesComeInTheirCycleAndFallToTheGunThenTheWallFalls) {
    // Fixes the drand48 family's sequence before any frame runs, so chances drawn from it repeat.
    srand48(5);
    // Enough wall for four bosses under fire, not for many more.
    Wall::getWall(0)->setHp(6000);
    ASSERT_TRUE(startEndless(100000));
    EXPECT_EQ(battle()->weapon, kGun);
    EXPECT_EQ(GameView::pages().size(), 1u);

    std::vector<BossSeen> seen;
    ASSERT_TRUE(destroyBosses(4, 600.0, seen)) << "bosses destroyed: " << battle()->killNum << ", wall "
                                               << battle()->wallHp;
    // Expected order, with the two boss families alternating and the second pair using type 1. The
    // pay is read from the boss definitions, so the test follows them if they change.
    const Arrival arrivals[] = {{EndlessGame::kBoss2Type0, 250.0f, 300.0f, Boss02::get(0)->getGolden()},
                                {EndlessGame::kBoss1Type0, 300.0f, 360.0f, Boss01::get(0)->getGolden()},
                                {EndlessGame::kBoss2Type1, 250.0f, 300.0f, Boss02::get(1)->getGolden()},
                                {EndlessGame::kBoss1Type1, 300.0f, 360.0f, Boss01::get(1)->getGolden()}};
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const BossSeen& boss = seen[i];
        EXPECT_EQ(boss.kind, arrivals[i].kind);
        EXPECT_FLOAT_EQ(boss.entry.x, 400.0f);
        // The first came while the loading screen was being tapped away.
        if (i > 0) {
            EXPECT_GE(boss.entry.y, 578.0f) << "enters from (400, 580) in the frame the last one went";
        }
        // For a `stopFrom` of 250 this accepts stops from 249 up to, but not including, 300.
        EXPECT_GE(boss.stop, arrivals[i].stopFrom - 1.0f);
        EXPECT_LT(boss.stop, arrivals[i].stopFrom + 50.0f);
        EXPECT_NEAR(boss.highestAfterStop, arrivals[i].station, 1.5f) << "settles at its station";
        EXPECT_EQ(boss.killNum, static_cast<int>(i) + 1);
        EXPECT_EQ(boss.goldGiven, arrivals[i].golden);
        EXPECT_TRUE(boss.goldSaved);
    }
    // The fifth boss is already on the field, since its appearance is what ended destroyBosses.
    EXPECT_EQ(battle()->bosses.front().type, EndlessGame::kBoss2Type0) << "and the cycle starts again";

    // No more firing: the bosses bring the wall down.
    liftFinger();
    EndlessGame* world = endless();
    for (int i = 0; i < 600 * 60 && battle()->gameOver == 0; ++i) frames(1);
    ASSERT_EQ(battle()->gameOver, BaseGameWorld::kLost);
    EXPECT_EQ(battle()->wallHp, 0);
    EXPECT_FLOAT_EQ(world->getBloodProgress()->percentage(), 0.0f) << "the bar drops at once";
    EXPECT_TRUE(battle()->paused);
    // The dialog is looked up only after this wait, and gets another 1.5 s before its button is
    // tapped.
    seconds(3.5);
    auto* result = dynamic_cast<GameResultLayer*>(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagResult));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getKillLabel()->string(), "4");
    EXPECT_EQ(result->getMedalCount(), 0);

    seconds(1.5);
    tapItem(result->getSecondItem());  // retry
    EXPECT_EQ(GameView::screen(), GameScene::kScreenWeapons);
    EXPECT_EQ(scene()->getWeaponsLayer()->getEntryMode(), GameScene::kWeaponsBeforeBattle);
    EXPECT_EQ(endless(), nullptr);
    // The ended battle must not remain on the page stack: from the weapons screen the way back
    // leads to the main menu.
    ASSERT_EQ(GameView::pages().size(), 1u);
    EXPECT_EQ(GameView::pages().front().screen, GameScene::kScreenMain);
    EXPECT_EQ(battle()->killNum, 4) << "the report keeps the ended battle";

    scene()->getWeaponsLayer()->onBeginBattleSelected(nullptr);
    ASSERT_TRUE(reachScreen(GameScene::kScreenEndlessBattle));
    EXPECT_EQ(battle()->killNum, 0) << "a new endless battle";
    EXPECT_EQ(battle()->bosses.front().type, EndlessGame::kBoss2Type0);
}

TEST_F(EndlessBattleFlowTest, QuitFromTheResultGoesToTheMainMenuAndChangingWeaponsComesBack) {
    ASSERT_TRUE(startEndless(1000));
    const std::size_t timersBeforeBattle = timerCount();
    // Holding a reference keeps the world alive after the scene lets go of it. The pointer
    // comparison below therefore cannot be fooled by a new battle at a reused address, and the
    // final check still has an object to examine.
    eng::Ref<BaseGameWorld> kept(endless());

    tap({763.0f, 446.0f});  // change weapons
    EXPECT_EQ(GameView::screen(), GameScene::kScreenWeapons);
    EXPECT_EQ(scene()->getWeaponsLayer()->getEntryMode(), GameScene::kWeaponsDuringBattle);
    ASSERT_EQ(GameView::pages().size(), 2u);
    EXPECT_EQ(GameView::pages().back().screen, GameScene::kScreenEndlessBattle);
    scene()->getWeaponsLayer()->onBeginBattleSelected(nullptr);
    frames(1);
    EXPECT_EQ(GameView::screen(), GameScene::kScreenEndlessBattle);
    EXPECT_EQ(endless(), kept.get()) << "the same battle, not reloaded";
    EXPECT_EQ(GameView::pages().size(), 1u);
    // Coming back does not resume the fight; the tap below does.
    EXPECT_TRUE(battle()->paused);
    seconds(0.5);
    tap({400.0f, 300.0f});
    EXPECT_FALSE(battle()->paused);

    // Damage equal to all remaining hit points loses the battle without waiting for a boss to do
    // it.
    endless()->wallHurt(battle()->wallHp);
    seconds(4.0);
    auto* result = dynamic_cast<GameResultLayer*>(endless()->getDialogLayer()->getChildByTag(BaseGameWorld::kTagResult));
    ASSERT_NE(result, nullptr);
    seconds(1.5);
    tapItem(result->getFirstItem());  // back
    EXPECT_EQ(GameView::screen(), GameScene::kScreenMain);
    EXPECT_TRUE(GameView::pages().empty());
    EXPECT_EQ(endless(), nullptr);
    // Moving hands over the test's own reference, so the test no longer holds the world itself
    // during the check.
    expectNothingLeftOf(std::move(kept), timersBeforeBattle, "lost, back");
}
