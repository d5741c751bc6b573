/*
 * Checks that --start-level goes through the loading screens into the chosen level, and that a
 * locked level is refused unless --unlock-all is given. The scripts run through GameRunner, and
 * the report shows screen, pages, battle and settings at the end of the script.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;

class StartLevelTest : public ::testing::Test {
protected:
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(StartLevelTest, TheFirstLevelStartsFromTheLoadingScreensAsTheMenusWouldStartIt) {
    const GameRun loading = runner.play("until screen 1 10\nwait 3.6\ntap 400 240\nwait 0.1\n", GameRunner::kNoon,
                                        {"--start-level", "0"});
    ASSERT_EQ(loading.exitCode, 0) << loading.errors;
    EXPECT_EQ(loading.report["screen"], 1);
    // The last entry is there only while loading; in the battle below just [4, 0] is left.
    EXPECT_EQ(loading.report["pages"], json::parse("[[4, 0], [5, 0]]"));

    const GameRun battle = runner.play(std::string(journey::kIntoBattle) + "wait 5\n", GameRunner::kNoon, {"--start-level", "0"});
    ASSERT_EQ(battle.exitCode, 0) << battle.errors;
    EXPECT_EQ(battle.report["screen"], 9);
    EXPECT_EQ(battle.report["pages"], json::parse("[[4, 0]]"));
    const json& state = battle.report["battle"];
    EXPECT_EQ(state["level"], 0);
    EXPECT_EQ(state["gameOver"], 0);
    EXPECT_EQ(state["totalEnemies"], 52);
    // Five seconds are enough for a first zombie to appear but not for one to damage the wall,
    // which the check on wallHp below relies on.
    EXPECT_GE(state["spawnCount"].get<int>(), 1);
    EXPECT_EQ(state["wallHp"], state["wallHpMax"]);
    EXPECT_EQ(state["paused"], false);
    EXPECT_FALSE(battle.report["settings"].contains("count")) << "no login award on that run";
}

TEST_F(StartLevelTest, ALockedLevelIsRefusedUnlessEverythingIsUnlocked) {
    // Levels count from 0, and on a new store level 12 is still locked, so the command line is
    // turned down with exit code 2.
    const GameRun refused = runner.play("wait 1\n", GameRunner::kNoon, {"--start-level", "12"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("level 12 is locked"), std::string::npos) << refused.errors;

    const GameRun unlocked =
        runner.play(std::string(journey::kIntoBattle) + "wait 1\n", GameRunner::kNoon, {"--start-level", "12", "--unlock-all"});
    ASSERT_EQ(unlocked.exitCode, 0) << unlocked.errors;
    EXPECT_EQ(unlocked.report["battle"]["level"], 12);
    // Level 99 was not the one started, so this shows that the option opens the other levels too
    // and writes that to the settings.
    EXPECT_EQ(unlocked.report["settings"]["gameLevel_99_locked"], "false");
}

}  // namespace
