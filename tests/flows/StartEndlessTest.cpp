/*
 * Checks that --start-endless leads through the loading screens into the endless battle, that it
 * respects the lock and that a recording can repeat it. Each test plays short scripts through
 * GameRunner and reads screen, page stack and battle from the report. Plays by the same runner
 * share their saved progress, and the first test relies on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;

// The start-up's loading screen, then the endless battle's.
constexpr char kIntoEndless[] =
    "until screen 1 10\n"
    "wait 3.6\n"
    "tap 400 240\n"
    "wait 3.5\n"
    "tap 400 240\n"
    "until screen 10 1\n";

class StartEndlessTest : public ::testing::Test {
protected:
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(StartEndlessTest, TheEndlessBattleStartsFromItsLoadingScreenAsTheMenusWouldStartIt) {
    // Ends 0.1 seconds after the first tap, while the second loading screen is still up, so the
    // page stack can be seen before the battle starts.
    const GameRun loading = runner.play("until screen 1 10\nwait 3.6\ntap 400 240\nwait 0.1\n", GameRunner::kNoon,
                                        {"--start-endless", "--unlock-all"});
    ASSERT_EQ(loading.exitCode, 0) << loading.errors;
    EXPECT_EQ(loading.report["screen"], 1);
    EXPECT_EQ(loading.report["pages"], json::parse("[[2, 0], [5, 1]]"));

    // --unlock-all is not needed again: the first play saved the unlocking in this runner's store.
    // On a fresh store the same command is refused, as the next test shows.
    const GameRun battle = runner.play(std::string(kIntoEndless) + "wait 5\n", GameRunner::kNoon, {"--start-endless"});
    ASSERT_EQ(battle.exitCode, 0) << battle.errors;
    EXPECT_EQ(battle.report["screen"], 10);
    // The [5, 1] entry seen during loading is gone once the battle runs; only the page to return
    // to remains.
    EXPECT_EQ(battle.report["pages"], json::parse("[[2, 0]]"));
    const json& state = battle.report["battle"];
    // The endless battle has no level index and reports -1.
    EXPECT_EQ(state["level"], -1);
    EXPECT_EQ(state["gameOver"], 0);
    EXPECT_EQ(state["killNum"], 0);
    EXPECT_EQ(state["paused"], false);
}

TEST_F(StartEndlessTest, ItIsRefusedWhileTheThirdLevelIsLocked) {
    const GameRun refused = runner.play("wait 1\n", GameRunner::kNoon, {"--start-endless"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("the endless battle is locked"), std::string::npos) << refused.errors;
}

TEST_F(StartEndlessTest, ARecordingStartsItAgain) {
    const std::string recording = (runner.folder() / "endless.rec").string();
    const GameRun recorded = runner.play(std::string(kIntoEndless) + "wait 2\n", GameRunner::kNoon,
                                         {"--start-endless", "--unlock-all", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    // Neither --start-endless nor --unlock-all is given, and the data folder is a new one, so both
    // must come from the recording for the battle to open.
    const GameRun replayed = runner.run({"--headless", "--data-dir", (runner.folder() / "replay").string(), "--script",
                                         recording, "--report", (runner.folder() / "replay.json").string()},
                                        runner.folder() / "replay.json");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report["screen"], 10);
    EXPECT_EQ(replayed.report, recorded.report);
}

}  // namespace
