/*
 * Launches the game program through GameRunner as a player or a shell script would, and judges
 * each run by its exit code, its error text and the JSON report it leaves. The runs here end with
 * 0 when everything went well, 1 when content, the data folder or an output file fails, 2 when the
 * command line or script is refused before play, and 3 when a script waits in vain for a screen.
 * Time is virtual at 60 frames a second, so frame counts can be checked exactly. The later tests
 * break the store or the output files on purpose and expect the loss to be told once and reflected
 * in the exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/storage/UserDefaults.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

class HeadlessProgramTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and sets the current test before doing so, so
    // the name is already known here and each test gets a runner named after itself.
    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(HeadlessProgramTest, AMalformedLineStopsTheRunBeforeItStarts) {
    const GameRun run = runner.play("wait 1\n# a comment\ntap 400\nwait 1\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("line 3: 'tap' takes X Y: tap 400"), std::string::npos) << run.errors;
    EXPECT_TRUE(run.report.is_null()) << "nothing ran, nothing to report";
}

TEST_F(HeadlessProgramTest, AnUnreachedScreenStopsWithExitThreeAndStillReports) {
    const GameRun run = runner.play("wait 0.5\nuntil screen 6 2\nwait 5\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.errors.find("line 2: screen 6 not reached within 2 s (the screen is 0)"), std::string::npos)
        << run.errors;
    ASSERT_TRUE(run.report.is_object());
    // 0.5 s is 30 frames and the 2 s limit another 120, which makes 150. Had the script gone on,
    // "wait 5" would have added 300 more.
    EXPECT_EQ(run.report["frames"], 150) << "0.5 s and the 2 s it waited, not the wait after";
    EXPECT_EQ(run.report["quit"], false);
}

TEST_F(HeadlessProgramTest, TheReportCarriesTheStateOfTheRun) {
    const GameRun run = runner.play(std::string(journey::kToMainMenu) + "wait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const json& report = run.report;
    EXPECT_EQ(report["screen"], 2);
    EXPECT_EQ(report["gold"], 10000);
    const int frames = report["frames"].get<int>();
    // The tolerance only covers floating-point rounding; seconds must be the frame count over 60,
    // not a time measured on a clock.
    EXPECT_NEAR(report["seconds"].get<double>(), frames / 60.0, 1e-9);
    EXPECT_EQ(report["toasts"], json::array());
    EXPECT_EQ(report["usageReports"], json::array());
    // The store's keys as the game wrote them; the day test ran at the
    // virtual time given by --time, which follows the frames. The login
    // record waits for the award on the board to be taken.
    const json& settings = report["settings"];
    EXPECT_FALSE(settings.contains("count"));
    EXPECT_FALSE(settings.contains("lastTime"));
    // The store keeps its values as text, so the time is parsed before it is compared.
    const long long lastTime = std::stoll(settings["lastTime2"].get<std::string>());
    EXPECT_GE(lastTime, GameRunner::kNoon + 4);
    // Integer division rounds down to whole seconds: 700 frames allow at most 11 s past the start.
    // A stamp taken from the real clock would fall outside these bounds.
    EXPECT_LE(lastTime, GameRunner::kNoon + frames / 60);
    EXPECT_EQ(settings["enemyKillNum"], "0");
}

TEST_F(HeadlessProgramTest, WithoutAScriptItRunsTheGivenSeconds) {
    // An empty script is still a script: it sets the length of the run to nothing. The second half
    // leaves --script out altogether, so --seconds decides.
    const GameRun empty = runner.play("");
    ASSERT_EQ(empty.exitCode, 0) << empty.errors;
    EXPECT_EQ(empty.report["frames"], 0) << "an empty script runs nothing";

    const std::filesystem::path report = runner.folder() / "plain.json";
    // Called through run() rather than play(), because the argument list must hold no script.
    const GameRun run = runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--data-dir",
                                    (runner.folder() / "data").string(), "--seconds", "2.5", "--report", report.string()},
                                   report);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // 2.5 s at 60 frames a second. The splash lasts about 4.6 s, so the screen is still 0 at the
    // end.
    EXPECT_EQ(run.report["frames"], 150);
    EXPECT_EQ(run.report["screen"], 0);
}

TEST_F(HeadlessProgramTest, ScreenshotsAreWrittenAsPictures) {
    const GameRun run = runner.play("wait 1\nscreenshot splash\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::filesystem::path shot = runner.screenshots() / "splash.png";
    ASSERT_TRUE(std::filesystem::exists(shot));
    std::ifstream in(shot, std::ios::binary);
    // 24 bytes reach just far enough into a PNG: 8 bytes of signature, with the letters at offsets
    // 1 to 3, then the length and type of the first chunk, then the width at offset 16 and the
    // height at 20.
    std::string header(24, '\0');
    in.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    // PNG stores its numbers with the highest byte first. The casts matter where char is signed:
    // 480 is stored as 0, 0, 1, 224, and 224 would otherwise become a negative int whose set upper
    // bits spoil the OR. With them the sum is 1 * 256 + 224.
    const auto be32 = [&](int at) {
        return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(be32(16), 800);
    EXPECT_EQ(be32(20), 480);
}

TEST_F(HeadlessProgramTest, BadCommandLinesAndMissingContentAreRefusedClearly) {
    const std::string data = (runner.folder() / "data").string();
    // Each row is a command line, the exit code it must end with and a piece of the message it
    // must print. What can be refused from the arguments or the script gives 2; content that turns
    // out not to be there gives 1.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* complaint;
    } cases[] = {
        {{"--headless", "--seed", "x"}, 2, "--seed needs an integer, not 'x'"},
        {{"--script", "s.txt"}, 2, "--script works only with --headless"},
        {{"--headless", "--script", "/nonexistent/s.txt", "--data-dir", data}, 2, "cannot read the script"},
        {{"--headless", "--seconds", "1", "--content", "/nonexistent", "--data-dir", data}, 1,
         "no game content in '/nonexistent'"},
        // The source folder holds the texts but none of the pictures.
        {{"--headless", "--seconds", "1", "--content", LASTWALL_SOURCE_DIR "/content", "--data-dir", data}, 1,
         "(no content.manifest; give --content DIR, e.g. build/content)"},
    };
    for (const auto& c : cases) {
        const GameRun run = runner.run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.complaint;
        EXPECT_NE(run.errors.find(c.complaint), std::string::npos) << run.errors;
    }
}

TEST_F(HeadlessProgramTest, HelpAndVersion) {
    const GameRun help = runner.run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("until screen N [S]"), std::string::npos) << help.output;
    const GameRun version = runner.run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this checks a
    // prefix, not that the word occurs somewhere.
    EXPECT_EQ(version.output.rfind("lastwall ", 0), 0u) << version.output;
}

TEST_F(HeadlessProgramTest, AScriptThatIsAFolderIsRefused) {
    const GameRun run = runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--data-dir",
                                    (runner.folder() / "data").string(), "--script", runner.folder().string()});
    // Unlike the missing script above, this path does exist, so a test for existence alone would
    // let it through.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("cannot read the script '" + runner.folder().string() + "' (not a readable file)"),
              std::string::npos)
        << run.errors;
}

// A mistyped line gets one line back, not the whole usage.
TEST_F(HeadlessProgramTest, ACommandLineErrorIsOneLineWithAPointerToHelp) {
    // The first entry spells out its type so that the list's element type can be deduced; the bare
    // braces after it then convert. The large --time is 807 below the highest signed 64-bit value,
    // so it parses as a number and must be refused for its range. Likewise 1e300 is a valid double
    // but far too many seconds to count in frames.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--fast"}, {"--headless", "--tz", "Nowhere/Atlantis"},
          {"--headless", "--time", "9223372036854775000"}, {"--headless", "--seconds", "1e300"}}) {
        const GameRun run = runner.run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find("(try --help)"), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("usage:"), std::string::npos) << run.errors;
    }
}

TEST_F(HeadlessProgramTest, ASecondInstanceOnTheSameDataFolderIsRefused) {
    const std::filesystem::path data = runner.folder() / "data";
    // The test process itself holds the store open, which is enough to play the first instance;
    // the program started below meets it from another process.
    eng::UserDefaults running;  // the first instance
    ASSERT_TRUE(running.open(eng::UserDefaults::defaultPath(data.string())));
    const GameRun second = runner.play("wait 1\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.errors.find("the data folder " + data.string() + " is in use by another instance of the game"),
              std::string::npos)
        << second.errors;
    EXPECT_TRUE(second.report.is_null()) << "nothing ran";
    // Once the store is closed the same script must succeed on the same folder, which shows that
    // the refusal came from the open store and not from the folder.
    running.close();
    EXPECT_EQ(runner.play("wait 1\n").exitCode, 0);
}

// A store the player may read but not write (root writes anything, so a
// root test runs the game as nobody): the game plays, says once why
// nothing is kept, the report says so, and the run does not end with 0.
// Nobody may not enter the tree (a clone in a private folder) nor a
// private temporary folder: the program, its content and the store go to
// a folder everyone may enter.
TEST_F(HeadlessProgramTest, ARunOnAReadOnlyStoreSaysSoAndDoesNotExitZero) {
    namespace fs = std::filesystem;
    const TempFolder shared(TempFolder::Reach::Everyone);
    const fs::path program = shared.pathOf("lastwall");
    const fs::path content = shared.pathOf("content");
    fs::copy_file(LASTWALL_PROGRAM, program);
    fs::copy(LASTWALL_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path data = shared.pathOf("data");
    const fs::path out = shared.pathOf("out");
    GameRunner asNobody(std::string("nobody-") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                        program);
    // The first run, with normal rights, creates the store and takes the award, so 10000 + 200 =
    // 10200 gold is there for the second run to read.
    std::ofstream(shared.pathOf("start.txt")) << journey::kToMainMenu << journey::kTakeAward;
    ASSERT_EQ(asNobody
                      .run({"--headless", "--content", content.string(), "--data-dir", data.string(), "--tz", "UTC0",
                            "--time", std::to_string(GameRunner::kNoon), "--script", shared.pathOf("start.txt")})
                      .exitCode,
              0);
    fs::create_directories(out);
    // The script and report need a folder apart from the store: nobody must be able to write the
    // report even though the data folder takes no writes.
    fs::permissions(out, fs::perms::all);
    for (const auto& entry : fs::directory_iterator(data)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // The folder keeps its execute bits, since without them the files in it could not be opened
    // even for reading. Taking away its write bits stops new files from being created beside the
    // store.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Pressing the music switch changes a setting, which gives the run a write to lose.
    std::ofstream(out / "script.txt") << journey::kToMainMenu << journey::kMusicSwitch;
    std::vector<std::string> launcher;
    // Drops the user, the group and the extra groups, as rights left in any of them could still
    // open the store for writing. An ordinary user is already bound by the permission bits, so the
    // launcher stays empty.
    if (geteuid() == 0) launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    const GameRun run = asNobody.run({"--headless", "--content", content.string(), "--data-dir", data.string(),
                                      "--tz", "UTC0", "--time", std::to_string(GameRunner::kNoon + 3600), "--script",
                                      (out / "script.txt").string(), "--report", (out / "report.json").string()},
                                     out / "report.json", launcher);
    // Given back before the checks, because a failing ASSERT leaves the test at once and files
    // cannot be removed from a folder without write permission.
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    const std::string said = "read-only; settings will not be kept";
    const std::size_t first = run.errors.find(said);
    EXPECT_NE(first, std::string::npos) << run.errors;
    // Searching again from one character past the first hit finds any repetition.
    EXPECT_EQ(run.errors.find(said, first + 1), std::string::npos) << "said once: " << run.errors;
    EXPECT_NE(run.errors.find("settings write(s) were not kept"), std::string::npos) << run.errors;
    ASSERT_TRUE(run.report.is_object()) << run.errors;
    // The second run starts one hour later on the same day, so no new award changes the sum.
    EXPECT_EQ(run.report["gold"], 10200) << "what the store held is read";
    EXPECT_EQ(run.report["store"]["kept"], false);
    EXPECT_NE(run.report["store"]["problem"].get<std::string>().find("read-only"), std::string::npos);
    EXPECT_GT(run.report["store"]["lostWrites"].get<int>(), 0);
}

// A file the run was asked to write that takes no writes (a full disk, a
// file of the kernel's) ends the run with exit code 1 and one line naming
// it, not with 0 and an empty file.
TEST_F(HeadlessProgramTest, AFileThatCannotBeWrittenEndsWithExitOne) {
    // /dev/full accepts being opened but fails each write with "No space left on device". The rows
    // that leave the reason out check only that the right file is named.
    const struct {
        const char* option;
        const char* file;
        const char* complaint;
    } cases[] = {
        {"--record", "/dev/full", "lastwall: cannot write the recording '/dev/full': No space left on device"},
        {"--record", "/proc/version", "lastwall: cannot write the recording '/proc/version'"},
        {"--commit-log", "/dev/full", "lastwall: cannot write the commit log '/dev/full': No space left on device"},
        {"--report", "/dev/full", "lastwall: cannot write the report '/dev/full'"},
    };
    for (const auto& c : cases) {
        const GameRun run = runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--data-dir",
                                        (runner.folder() / "data").string(), "--seconds", "6", c.option, c.file});
        EXPECT_EQ(run.exitCode, 1) << c.option << " " << c.file << ": " << run.errors;
        const std::size_t said = run.errors.find(c.complaint);
        EXPECT_NE(said, std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(c.complaint, said + 1), std::string::npos) << "said once: " << run.errors;
    }
}

// Writes that fail on the way (here the file size limit, as a full disk
// would): the store did not keep them, so the report says kept false and
// why, and the run ends with exit code 1.
TEST_F(HeadlessProgramTest, WritesLostToAFullDiskAreReportedAsNotKept) {
    // A process that writes past its file size limit is normally killed by SIGXFSZ. The shell
    // ignores that signal, and an ignored signal stays ignored across exec, so the write fails
    // with an error the game can handle. The second "sh" only fills $0; "$@" is then prlimit, its
    // 20000-byte limit and the program with its arguments.
    const std::vector<std::string> fullDisk = {"sh", "-c", "trap '' XFSZ; exec \"$@\"", "sh", "prlimit", "--fsize=20000"};
    const std::filesystem::path report = runner.folder() / "report.json";
    const GameRun run = runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--data-dir",
                                    (runner.folder() / "data").string(), "--seconds", "6", "--report", report.string()},
                                   report, fullDisk);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    ASSERT_TRUE(run.report.is_object()) << run.errors;
    const json& store = run.report["store"];
    // Checked first and fatally: if no write was lost, the limit never took hold and the checks
    // below would mean nothing.
    ASSERT_GT(store["lostWrites"].get<int>(), 0) << store.dump();
    EXPECT_EQ(store["kept"], false) << store.dump();
    ASSERT_TRUE(store.contains("problem")) << store.dump();
    EXPECT_NE(store["problem"].get<std::string>().find("settings.db failed: "), std::string::npos) << store.dump();
    // The error line must carry the same reason as the report, word for word.
    EXPECT_NE(run.errors.find("settings write(s) were not kept: " + store["problem"].get<std::string>()),
              std::string::npos)
        << run.errors;
}

}  // namespace
