/*
 * Runs the game program headless with its autoplay on, then checks the exit code, the printed
 * lines and the JSON report of the run. The fixture builds the command line and names a data
 * directory and a report file for each run under the test's folder, so several runs in one test
 * can start from separate stores and be compared. Those comparisons pin determinism: equal seeds
 * must give equal output and frame counts. The last test starts no program: it steps an AutoPlayer
 * against a battle in its own process and reads the outcomes it collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameScene.h"
#include "tests/support/BattleRun.h"
#include "tests/support/GameRun.h"
#include "host/players/AutoPlayer.h"

namespace {

using nlohmann::json;

// The autoplay on the built content, headless, from a fresh store.
class AutoplayTest : public ::testing::Test {
protected:
    // `data` names both the store and the report: "first" gives folder/first and
    // folder/first.json. Two calls in one test need different names, or the second would start on
    // the first one's progress.
    GameRun autoplay(const std::vector<std::string>& extra, const std::string& data) {
        // The time zone and the clock are pinned, so runs that are compared start at the same date
        // and hour.
        std::vector<std::string> arguments = {"--headless", "--content", LASTWALL_CONTENT_DIR,
                                              "--data-dir", (runner.folder() / data).string(),
                                              "--report",   (runner.folder() / (data + ".json")).string(),
                                              "--tz",       "UTC0",
                                              "--time",     std::to_string(GameRunner::kNoon),
                                              "--autoplay"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return runner.run(arguments, runner.folder() / (data + ".json"));
    }

    // gtest sets the current test before it constructs the fixture, so the initialiser can already
    // read its name.
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(AutoplayTest, WinsTheFirstLevelFromAFreshStoreAndReplaysItExactly) {
    const GameRun first = autoplay({"--start-level", "0", "--seed", "7"}, "first");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_TRUE(first.report.is_object());
    const json& battle = first.report["battle"];
    EXPECT_EQ(battle["level"], 0);
    EXPECT_EQ(battle["gameOver"], 1) << first.output;
    EXPECT_EQ(battle["killNum"], battle["totalEnemies"]);
    EXPECT_GT(battle["wallHp"].get<int>(), 0);
    // Settings are reported as strings, hence the comparison with "false" and not with a boolean.
    EXPECT_EQ(first.report["settings"]["gameLevel_1_locked"], "false") << "the win opened the next level";
    // rfind from position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(first.output.rfind("autoplay: level 0 won wall ", 0), 0u) << first.output;

    const GameRun again = autoplay({"--start-level", "0", "--seed", "7"}, "again");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(again.output, first.output) << "the same seed plays the same battle";
    EXPECT_EQ(again.report["frames"], first.report["frames"]);
}

TEST_F(AutoplayTest, FiresOnlyTheGunsItIsGivenAndStopsWhenTimeIsUp) {
    // A fresh store holds the starting gun; the player switches to the awm.
    const GameRun run = autoplay({"--start-level", "0", "--seed", "3", "--autoplay-guns", "3", "--seconds", "40"}, "awm");
    // Code 3 goes with running out of time, and the report is still written, so the unfinished
    // battle can be examined below.
    EXPECT_EQ(run.exitCode, 3) << run.errors;
    EXPECT_NE(run.errors.find("the autoplay did not finish within 40 s"), std::string::npos) << run.errors;
    ASSERT_TRUE(run.report.is_object());
    EXPECT_EQ(run.report["battle"]["weapon"], 3);
    EXPECT_GT(run.report["battle"]["killNum"].get<int>(), 0) << "it was fighting";
}

// Every skill's choices come from the seed alone: the same seed plays the
// same battle to the frame, another seed another one.
class AutoplaySkillTest : public AutoplayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AutoplaySkillTest, ReplaysExactlyFromItsSeed) {
    const std::string skill = GetParam();
    const GameRun first = autoplay({"--start-level", "0", "--seed", "4", "--autoplay-skill", skill}, "first");
    const GameRun again = autoplay({"--start-level", "0", "--seed", "4", "--autoplay-skill", skill}, "again");
    const GameRun other = autoplay({"--start-level", "0", "--seed", "5", "--autoplay-skill", skill}, "other");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_TRUE(first.report.is_object() && again.report.is_object() && other.report.is_object());
    // The prefix stops before the result, so a skill may win or lose here as long as it does so
    // repeatably.
    EXPECT_EQ(first.output.rfind("autoplay: level 0 ", 0), 0u) << first.output;
    EXPECT_EQ(again.output, first.output);
    EXPECT_EQ(again.report["frames"], first.report["frames"]);
    EXPECT_EQ(again.report["battle"], first.report["battle"]);
    EXPECT_NE(other.report["frames"], first.report["frames"]) << "another seed, another battle";
}

INSTANTIATE_TEST_SUITE_P(Skills, AutoplaySkillTest, ::testing::Values("novice", "casual", "expert"));

TEST_F(AutoplayTest, APersonsLimitsShowInTheBattle) {
    // The same battle, seed and guns: the novice keeps the gun it starts
    // with and reacts slower, so the battle goes otherwise than the expert's.
    const std::vector<std::string> level = {"--start-level", "3", "--unlock-all", "--seed", "2"};
    // `level` itself stays unchanged and later serves as the run that names no skill.
    std::vector<std::string> novice = level, expert = level;
    novice.insert(novice.end(), {"--autoplay-skill", "novice"});
    expert.insert(expert.end(), {"--autoplay-skill", "expert"});
    const GameRun byNovice = autoplay(novice, "novice");
    const GameRun byExpert = autoplay(expert, "expert");
    const GameRun byDefault = autoplay(level, "default");
    ASSERT_TRUE(byNovice.report.is_object() && byExpert.report.is_object() && byDefault.report.is_object());
    EXPECT_EQ(byNovice.report["battle"]["weapon"], 0) << "the starting gun all the way";
    EXPECT_NE(byNovice.output, byExpert.output);
    EXPECT_EQ(byDefault.output, byExpert.output) << "the expert is the default";
}

}  // namespace

namespace {

// Ten levels and the menus between them take some 2000 s of game time.
TEST_F(AutoplayTest, ACampaignFromTheMainMenuReachesTheSecondMap) {
    // The limit lies some 300 s beyond the ten levels, so the run is expected to end by the clock
    // in the middle of the second map, with code 3 and not 0.
    const GameRun run = autoplay({"--campaign", "--seed", "5", "--seconds", "2300"}, "campaign");
    ASSERT_TRUE(run.report.is_object()) << run.errors;
    for (int level = 0; level < 10; ++level) {
        // The " won" after the number keeps level 1 from matching a line about level 10.
        EXPECT_NE(run.output.find("autoplay: level " + std::to_string(level) + " won"), std::string::npos)
            << "level " << level << "\n" << run.output;
    }
    const json& settings = run.report["settings"];
    EXPECT_EQ(settings["gameMap_1_locked"], "false");
    EXPECT_EQ(settings["gameLevel_10_locked"], "false");
    EXPECT_EQ(settings["comics_showed"], "true") << "it came through the menus and the comics";
    EXPECT_EQ(run.report["usageReports"][0], json::parse("[0, 0, 0]")) << "the main menu's begin";
    EXPECT_EQ(settings["weapon_1_locked"], "false") << "the uzi, bought or won";
    EXPECT_EQ(run.exitCode, 3) << "the time ran out on the second map: " << run.errors;
}

}  // namespace

// In a process of its own, as a benchmark drives it: one step before each
// frame, until the result is answered.
class AutoPlayerInProcessTest : public BattleRun {};

TEST_F(AutoPlayerInProcessTest, WinsTheFirstLevelOneStepAFrame) {
    // The plan is static, so it is set before the first frame runs.
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, 0};
    AutoPlayer player(AutoPlayer::Settings{11, false, {}, &PlayerSkill::expert()});
    // At most 24000 frames, 400 s at 60 a second: a player that never finishes fails the assertion
    // below and does not hang the test.
    for (int frame = 0; frame < 60 * 400 && !player.finished(); ++frame) {
        player.step();
        frames(1);
    }
    ASSERT_TRUE(player.finished());
    // front() on an empty vector is undefined, so the size is asserted first.
    ASSERT_EQ(player.outcomes().size(), 1u);
    const AutoPlayer::Outcome& outcome = player.outcomes().front();
    EXPECT_EQ(outcome.level, 0);
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(outcome.kills, 52);
    EXPECT_EQ(outcome.wallHp, battle()->wallHp);
    EXPECT_GE(outcome.medals, 1);
    EXPECT_GT(outcome.seconds, 60.0) << "the battle's own time";
}
