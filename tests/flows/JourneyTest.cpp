/*
 * Plays short scripted journeys through the splash, loading, main menu and help screens, and
 * compares the report each run leaves with what a player would have seen. The scripts are joined
 * from ready-made pieces such as kToMainMenu and kTakeAward, and go through played(), which also
 * insists on exit code 0. Playing twice on one runner stands for a restart, with the clock
 * argument saying how much later it happens.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;
using namespace journey;

class JourneyTest : public ::testing::Test {
protected:
    // The store lives in this runner's folder and outlasts a single run, so a second play in the
    // same test finds the gold and settings of the first.
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// A run that must end well; the report is what it left.
json played(GameRunner& runner, const std::string& script, std::int64_t clock = GameRunner::kNoon) {
    // GoogleTest's ASSERT macros work only in functions that return void, so this one records
    // failures with EXPECT and hands back an empty object when there is no report.
    const GameRun run = runner.play(script, clock);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.report.is_object()) << run.errors;
    return run.report.is_object() ? run.report : json::object();
}

TEST_F(JourneyTest, FirstStartShowsTheLoadingScreenWhenTheSplashHasFaded) {
    const json report = played(runner, "until screen 1 10\nquit\n");
    EXPECT_EQ(report["screen"], 1);
    EXPECT_EQ(report["pages"], json::parse("[[0, 0]]"));
    // 0.6 + 0.2 + 3 + 0.6 + 0.2 = 4.6 s of splash, 276 frames.
    EXPECT_NEAR(report["frames"].get<int>(), 276, 1);
}

TEST_F(JourneyTest, FirstStartOpensTheMainMenuOnATapOnceTheBarIsFull) {
    // The loading screen comes at about 4.6 s, so the first tap falls at 8.0 s and the second at
    // 8.2 s. "until" with a limit of 0 does not wait: it checks the screen on the spot, and a
    // wrong one ends the run with exit code 3, which played() reports.
    const json report = played(runner,
                               "until screen 1 10\n"
                               "wait 3.4\n"
                               "tap 400 240\n"
                               "until screen 1 0\n"  // at 8.0 s the bar is not full yet: the tap is swallowed
                               "wait 0.2\n"
                               "tap 400 240\n"
                               "until screen 2 0\n");
    EXPECT_EQ(report["screen"], 2);
    EXPECT_EQ(report["pages"], json::array());
    EXPECT_EQ(report["gold"], 10000);
}

TEST_F(JourneyTest, TheDayOneAwardLeaves10200Gold) {
    const json before = played(runner, std::string(kToMainMenu) + "wait 2\n");
    EXPECT_EQ(before["gold"], 10000) << "the board is up, nothing taken yet";
    EXPECT_FALSE(before["settings"].contains("count")) << "nothing recorded before the award is taken";
    const json again = played(runner, std::string(kToMainMenu) + kTakeAward, GameRunner::kNoon + 3600);
    EXPECT_EQ(again["gold"], 10200) << "the board left untaken comes back at the next start";
    EXPECT_EQ(again["settings"]["count"], "1");

    // A runner with its own empty store, so that the award is taken at the very first start
    // instead of the second.
    GameRunner fresh("award-fresh");
    const json after = played(fresh, std::string(kToMainMenu) + kTakeAward);
    EXPECT_EQ(after["gold"], 10200);
    EXPECT_EQ(after["settings"]["golden"], "10200");

    const json later = played(fresh, std::string(kToMainMenu) + "wait 3\n", GameRunner::kNoon + 3 * 3600);
    EXPECT_EQ(later["gold"], 10200) << "kept across a restart, no second award on the same day";
}

TEST_F(JourneyTest, TheNextDayGivesTheDayTwoAward) {
    played(runner, std::string(kToMainMenu) + kTakeAward);
    // 30 hours after noon is 18:00 on the following day: one midnight has passed, so the count
    // goes from 1 to 2 and the second award adds 500.
    const json report = played(runner, std::string(kToMainMenu) + kTakeAward, GameRunner::kNoon + 30 * 3600);
    EXPECT_EQ(report["gold"], 10200 + 500);
    EXPECT_EQ(report["settings"]["count"], "2");
}

TEST_F(JourneyTest, MusicAndSoundSwitchesSurviveARestart) {
    const json first = played(runner, std::string(kToMainMenu) + kTakeAward + kMusicSwitch + kSoundSwitch);
    EXPECT_EQ(first["settings"]["music_enabled"], "false");
    EXPECT_EQ(first["settings"]["sound_enabled"], "false");

    // The switch comes back showing "off", so one press turns the music on.
    const json second = played(runner, std::string(kToMainMenu) + "wait 2\n" + kMusicSwitch, GameRunner::kNoon + 60);
    // Had the switch come back showing "on", the same press would have stored "false". The sound
    // switch was not touched and must keep its value.
    EXPECT_EQ(second["settings"]["music_enabled"], "true");
    EXPECT_EQ(second["settings"]["sound_enabled"], "false");
}

TEST_F(JourneyTest, HelpAndBack) {
    // The report shows only the last screen, so the "until" in the middle is what proves that help
    // opened: without it, a dead help button would also end on screen 2.
    const json report = played(runner, std::string(kToMainMenu) + kTakeAward + kHelpButton + "until screen 6 1\n" +
                                           kHelpBack + "until screen 2 1\n");
    EXPECT_EQ(report["screen"], 2);
    EXPECT_EQ(report["pages"], json::array());
    EXPECT_EQ(report["quit"], false);
}

TEST_F(JourneyTest, BackOnTheMainMenuOffersTheExitDialogOnce) {
    // Two presses, one dialog: once its negative button closed it, nothing
    // stands between the player and the help button.
    const json report = played(runner, std::string(kToMainMenu) + kTakeAward +
                                           "back\nwait 0.1\nback\nwait 0.5\n" + kExitNegative + "wait 0.5\n" +
                                           kHelpButton + "until screen 6 1\n");
    EXPECT_EQ(report["screen"], 6);
    EXPECT_EQ(report["quit"], false);
}

TEST_F(JourneyTest, TheExitDialogsPositiveButtonQuits) {
    const json report =
        played(runner, std::string(kToMainMenu) + kTakeAward + "back\nwait 0.5\n" + kExitPositive + "wait 30\n");
    EXPECT_EQ(report["quit"], true);
    EXPECT_LT(report["seconds"].get<double>(), 20.0) << "the run ended with the game, not after the last wait";
}

TEST_F(JourneyTest, BackOnTheSplashQuitsAtOnce) {
    const json report = played(runner, "wait 1\nback\nwait 30\n");
    EXPECT_EQ(report["quit"], true);
    EXPECT_EQ(report["screen"], 0);
    // Two frames are allowed for the quit to take effect. Had the script gone on, the run would
    // have lasted about 31 s.
    EXPECT_NEAR(report["seconds"].get<double>(), 1.0, 2.0 / 60);
}

TEST_F(JourneyTest, EndlessIsClosedAtFirstAndReportsThePress) {
    const json report = played(runner, std::string(kToMainMenu) + kTakeAward + "tap 400 87\nwait 0.5\n");
    // The press on the closed entry is reported once, yet it neither changes the screen nor opens
    // a page.
    EXPECT_EQ(report["usageReports"], json::parse("[[104, 0, 0]]"));
    EXPECT_EQ(report["screen"], 2);
    EXPECT_EQ(report["pages"], json::array());
}

}  // namespace
