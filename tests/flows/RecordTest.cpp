/*
 * Records a run of the game, replays the recording in a second run and compares the two reports as
 * whole JSON values. GameRunner starts the game with a command line and hands back exit code,
 * error text and report. The replay takes its settings and input from the recording alone, so
 * whatever the recording lacks shows up as a difference. The last two tests cover refusals, which
 * must come before anything runs and therefore leave no report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A bug report: the run is recorded with --record, then the recording is
// played by the headless host on a store like the one the run started
// from, and must end in the same report, frame for frame.
class RecordTest : public ::testing::Test {
protected:
    // Passes no seed, time or start level: those must come out of the recording. The data folder
    // is the caller's choice, because the store a replay starts from decides whether it can match.
    GameRun replay(const fs::path& recording, const fs::path& dataDir) {
        const fs::path report = runner.folder() / "replay.json";
        return runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--data-dir", dataDir.string(), "--script",
                           recording.string(), "--report", report.string()},
                          report);
    }

    // Must stay declared above recording, whose initializer asks the runner for its folder;
    // members are initialized in the order of their declaration.
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    const fs::path recording = runner.folder() / "bug.script";
};

TEST_F(RecordTest, ARecordedBattleReplaysToTheSameReport) {
    // Firing, dragging across the field, a second finger, the background
    // and back, in a battle whose zombies come by the seed's draws.
    const std::string fight = std::string(journey::kIntoBattle) +
                              "down 0 500 300\nwait 2\nmove 0 200 320\ndown 1 600 250\nwait 1.5\nup 1 600 250\n"
                              "drag 200 320 650 280 3\nup 0 650 280\nbackground\nwait 1\nforeground\ntap 400 240\n"
                              "drag 100 250 700 300 4\nwait 6.5\n";
    const GameRun recorded =
        runner.play(fight, GameRunner::kNoon, {"--start-level", "12", "--unlock-all", "--seed", "7", "--record", recording.string()});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    // Checked before the replay, since two equal reports would say little about fighting if the
    // battle had already ended.
    ASSERT_EQ(recorded.report["screen"], 9) << "still in the battle";
    EXPECT_GT(recorded.report["battle"]["spawnCount"].get<int>(), 0);

    const std::string script = readAll(recording);
    // The line breaks on both sides make each a whole-line match, so "seed 70" would not pass for
    // "seed 7". The first five are settings of the run, the last two are input taken from the
    // script. The time is noon in UTC: 1781524800 leaves 43200 seconds, twelve hours, over whole
    // days.
    for (const char* line : {"\nseed 7\n", "\ntime 1781524800\n", "\nzone UTC0\n", "\nstart-level 12\n", "\nunlock-all\n",
                             "\nqueue down 1 600 250\n", "\nqueue background\n"}) {
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    }

    const GameRun replayed = replay(recording, runner.folder() / "replay-data");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report, recorded.report);
}

TEST_F(RecordTest, ARunOnAPlayersProgressKeepsTheStoreItStartedFrom) {
    // Leaves progress behind in the runner's store, which the second play then continues.
    const GameRun firstDay = runner.play(std::string(journey::kToMainMenu) + journey::kTakeAward);
    ASSERT_EQ(firstDay.exitCode, 0) << firstDay.errors;

    // The next day, recorded: the award board shows the second day.
    const GameRun nextDay = runner.play(std::string(journey::kToMainMenu) + journey::kTakeAward + "tap 400 87\nwait 1\n",
                                        GameRunner::kNoon + 86400, {"--record", recording.string()});
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.errors;
    // Makes sure that the recorded run really started from the first day's progress; on an empty
    // store the count would not have reached 2.
    ASSERT_EQ(nextDay.report["settings"]["count"], "2");
    const fs::path kept = recording.string() + ".store";
    ASSERT_TRUE(fs::is_regular_file(kept / "settings.db"));
    EXPECT_NE(readAll(recording).find("cp -r " + kept.string()), std::string::npos) << "the header says how to replay";

    const fs::path replayData = runner.folder() / "replay-data";
    // The replay works on a copy, so the store kept beside the recording stays as it was and can
    // serve again.
    fs::copy(kept, replayData, fs::copy_options::recursive);
    const GameRun replayed = replay(recording, replayData);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report, nextDay.report);
}

TEST_F(RecordTest, AReplayRefusesASettingTheCommandLineGivesToo) {
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game reads it. The seed stands on its first line, the one the error must
    // name.
    std::ofstream(recording) << "seed 3\nwait 1\n";
    const fs::path report = runner.folder() / "refused.json";
    const GameRun refused = runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--data-dir",
                                        (runner.folder() / "data").string(), "--script", recording.string(), "--seed",
                                        "4", "--report", report.string()},
                                       report);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("line 1: the script sets what --seed sets too"), std::string::npos) << refused.errors;
    EXPECT_TRUE(refused.report.is_null()) << "nothing ran";
}

TEST_F(RecordTest, ARecordingThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    // The parent folder does not exist, so opening the file for writing fails. That gives exit
    // code 1, while a refused setting gives 2.
    const fs::path nowhere = runner.folder() / "no-such-folder" / "bug.script";
    const GameRun refused = runner.play("wait 1\n", GameRunner::kNoon, {"--record", nowhere.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("cannot write the recording '" + nowhere.string() + "'"), std::string::npos)
        << refused.errors;
    EXPECT_TRUE(refused.report.is_null()) << "nothing ran";
}

}  // namespace
