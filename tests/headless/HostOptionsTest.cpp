/*
 * These tests feed argument lists to the option parser and check the resulting fields or, for a
 * refused list, a fragment of the reason given. They cover the limits of numbers, the options that
 * exclude or require one another, and the time zones taken. One test also holds the help text and
 * the manual page to the parser's own list of option names, and writes a short recording to
 * compare its opening lines with the help. Level, autoplay and endless starts have a suite of
 * their own at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/headless/InputRecorder.h"
#include "host/players/PlayerSkill.h"

namespace {

// A file that can't be opened gives an empty string and no error, so callers have to check for
// emptiness themselves.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HostOptionsTest, ReadsEveryHeadlessOption) {
    HostOptions options;
    std::string error;
    // A failed parse stops the test here, so the checks below read only fields of an accepted
    // line. The value after --seed starts with a dash and must still be read as its value, not as
    // another option.
    ASSERT_TRUE(HostOptions::parse({"--headless", "--script", "s.txt", "--report", "r.json", "--data-dir", "data",
                                    "--content", "content", "--seed", "-7", "--time", "1781481600", "--tz", "CST-8",
                                    "--screenshot-dir", "shots"},
                                   options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_EQ(options.reportFile, "r.json");
    EXPECT_EQ(options.dataDir, "data");
    EXPECT_EQ(options.contentDir, "content");
    EXPECT_EQ(options.seed, -7L);
    EXPECT_EQ(options.startTime, 1781481600LL);
    EXPECT_EQ(options.timeZone, "CST-8");
    EXPECT_EQ(options.screenshotDir, "shots");
    // The run length stays unset because a script decides when the run ends; giving both is
    // refused in the table further down.
    EXPECT_FALSE(options.seconds.has_value());
}

// An empty line is valid. Seed and start time are optionals, so "not given" stays distinct from a
// given 0, while the folders use an empty string for the same purpose, except for screenshots,
// which go to the current folder.
TEST(HostOptionsTest, DefaultsLeaveTheChoicesToTheHosts) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(HostOptions::parse({}, options, error));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.contentDir, "");
    EXPECT_EQ(options.dataDir, "");
    EXPECT_EQ(options.screenshotDir, ".");
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.startTime.has_value());
}

// The complaint is a part of the expected message, so a row can pin the wording that matters and
// leave the rest free.
struct BadLine {
    std::vector<std::string> arguments;
    const char* complaint;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadLine> {};

// The rows pair near misses with the limits: 253402300800 is one more than the latest time,
// 9223372036854775808 no longer fits a signed 64-bit integer, and 86400.5 is half a second too
// long. Numbers with trailing text such as 12abc are refused whole rather than cut short, and so
// is a gun list with a repeated type or an empty last item.
TEST_P(BadCommandLineTest, IsRefusedWithAReason) {
    HostOptions options;
    std::string error;
    EXPECT_FALSE(HostOptions::parse(GetParam().arguments, options, error));
    EXPECT_NE(error.find(GetParam().complaint), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    ::testing::Values(BadLine{{"--fast"}, "unknown option '--fast'"},
                      BadLine{{"--headless", "--script"}, "--script needs a file"},
                      BadLine{{"--headless", "--seed", "x"}, "--seed needs an integer, not 'x'"},
                      BadLine{{"--headless", "--seed", "12abc"}, "--seed needs an integer"},
                      BadLine{{"--headless", "--time", "-5"}, "--time needs seconds since 1970"},
                      BadLine{{"--headless", "--seconds", "-1"}, "--seconds needs a number of seconds"},
                      BadLine{{"--headless", "--seconds", "inf"}, "--seconds needs a number of seconds"},
                      BadLine{{"--script", "s.txt"}, "--script works only with --headless"},
                      BadLine{{"--tz", "UTC0"}, "--tz works only with --headless"},
                      BadLine{{"--headless", "--script", "s", "--seconds", "3"}, "--seconds is for runs without"},
                      BadLine{{"--content", ""}, "--content needs a folder"},
                      BadLine{{"--headless", "--frame-times", "f.txt"}, "--frame-times times the window's frames"},
                      BadLine{{"--frame-times"}, "--frame-times needs a file"},
                      BadLine{{"--headless", "--time", "253402300800"}, "--time needs seconds since 1970 (0 to 253402300799"},
                      BadLine{{"--headless", "--time", "9223372036854775807"}, "--time needs seconds since 1970"},
                      BadLine{{"--headless", "--time", "9223372036854775808"}, "--time needs seconds since 1970"},
                      BadLine{{"--headless", "--seconds", "1e300"}, "--seconds needs a number of seconds (0 to 86400)"},
                      BadLine{{"--headless", "--seconds", "86400.5"}, "--seconds needs a number of seconds"},
                      BadLine{{"--headless", "--tz", "Nowhere/Atlantis"}, "--tz needs a time zone"},
                      BadLine{{"--headless", "--tz", "XYZ"}, "--tz needs a time zone"},
                      BadLine{{"--headless", "--tz", "UTC+"}, "--tz needs a time zone"},
                      BadLine{{"--headless", "--tz", "../../etc/passwd"}, "--tz needs a time zone"},
                      BadLine{{"--headless", "--tz", "EST5EDT,M13.2.0,M11.1.0"}, "--tz needs a time zone"},
                      BadLine{{"--autoplay"}, "--autoplay needs --start-level L or --campaign"},
                      BadLine{{"--autoplay", "--campaign", "--start-level", "2"}, "not both"},
                      BadLine{{"--headless", "--autoplay", "--campaign", "--script", "s"}, "it takes no --script"},
                      BadLine{{"--campaign"}, "--campaign is played by --autoplay"},
                      BadLine{{"--autoplay-guns", "0"}, "--autoplay-guns works only with --autoplay"},
                      BadLine{{"--autoplay", "--campaign", "--autoplay-guns", "10"}, "--autoplay-guns needs a list of gun types"},
                      BadLine{{"--autoplay", "--campaign", "--autoplay-guns", "1,1"}, "--autoplay-guns needs"},
                      BadLine{{"--autoplay", "--campaign", "--autoplay-guns", "1,"}, "--autoplay-guns needs"},
                      BadLine{{"--autoplay-skill", "casual"}, "--autoplay-skill works only with --autoplay"},
                      BadLine{{"--autoplay", "--campaign", "--autoplay-skill", "pro"},
                              "--autoplay-skill needs a skill: novice, casual or expert, not 'pro'"},
                      BadLine{{"--autoplay", "--campaign", "--autoplay-skill", "Casual"}, "--autoplay-skill needs"}));

TEST(HostOptionsTest, TakesZonesOfTheDatabaseAndPosixRules) {
    // In POSIX rules the sign is reversed, so CST-8 is eight hours ahead of UTC. Angle brackets
    // allow a zone name with digits and signs, and the parts after the commas say when summer time
    // starts and ends.
    for (const char* zone : {"UTC0", "CST-8", "EST5", "EST5EDT", "EST5EDT,M3.2.0,M11.1.0", "<+08>-8",
                             "IST-5:30", "CET-1CEST,M3.5.0/2,M10.5.0/3", "Asia/Shanghai", ":UTC", "Europe/Berlin"}) {
        HostOptions options;
        std::string error;
        EXPECT_TRUE(HostOptions::parse({"--headless", "--tz", zone}, options, error)) << zone << ": " << error;
        // The text is kept exactly as given, including a leading colon, and isn't turned into
        // another form.
        EXPECT_EQ(options.timeZone, zone);
    }
}

// Both ends are inclusive: these are the largest values taken, and the refusal table holds values
// just above them.
TEST(HostOptionsTest, TheLimitsThemselvesAreTaken) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(HostOptions::parse({"--headless", "--time", "253402300799", "--seconds", "86400"}, options, error))
        << error;
    EXPECT_EQ(options.startTime, HostOptions::kLatestTime);
    EXPECT_EQ(options.seconds, HostOptions::kMostSeconds);
}

// --help and the manual page name every option the command line takes, and
// --help names every line a recording can start with.
TEST(HostOptionsTest, TheHelpAndTheManualPageNameEveryOption) {
    const std::string help = HostOptions::usage();
    const std::string manual = readAll(std::string(LASTWALL_SOURCE_DIR) + "/host/desktop/lastwall.6");
    // A wrong source folder would give an empty text; stopping here reports that once instead of
    // once for each option.
    ASSERT_FALSE(manual.empty());
    for (const std::string& name : HostOptions::names()) {
        if (name == "-h") continue;  // the short --help
        EXPECT_NE(help.find(name), std::string::npos) << name << " is not in --help";
        // For example, --tz is looked up in the manual as \-\-tz.
        std::string troff;  // the manual writes each - as \-
        for (char c : name) troff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(troff), std::string::npos) << name << " is not in the manual page";
    }

    const std::string path = ::testing::TempDir() + "lastwall-help-recording.script";
    InputRecorder::Start start;
    start.zone = "UTC0";
    // A level and an endless start are refused together on the command line. The recorder is given
    // both here so that a single recording holds both kinds of start line.
    start.startLevel = 3;
    start.startEndless = true;
    start.unlockAll = true;
    {
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(path, start, error)) << error;
        // The file has to be closed before it is read back, so that all its lines are on disk.
        ASSERT_TRUE(recorder.close(error)) << error;
    }
    // Only the text from this sentence on is searched, so a word used earlier in the help doesn't
    // count. If the sentence is gone, find gives npos and substr throws, which fails the test.
    const std::string said = help.substr(help.find("A recording starts with"));
    // The contents are copied into the stream first, so the file can be removed before the lines
    // are read.
    std::istringstream recording(readAll(path));
    std::filesystem::remove(path);
    int startLines = 0;
    for (std::string line; std::getline(recording, line);) {
        if (line.empty() || line[0] == '#') continue;
        // A line of one word such as unlock-all has no space; find then gives npos and substr
        // takes the whole line.
        const std::string command = line.substr(0, line.find(' '));
        EXPECT_NE(said.find(command), std::string::npos) << "--help does not say a recording starts with " << command;
        ++startLines;
    }
    // The count also proves that the loop compared something; an empty recording would pass the
    // checks inside it. Four start fields were set above, yet six lines are due.
    EXPECT_EQ(startLines, 6);
}

}  // namespace

// Indexes count from 0, so 99 is the last level and 100 is already refused, as are fractions and
// words.
TEST(StartOptionsTest, AStartLevelIsALevelIndex) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(HostOptions::parse({"--start-level", "0", "--unlock-all"}, options, error)) << error;
    EXPECT_EQ(options.startLevel, 0);
    EXPECT_TRUE(options.unlockAll);
    ASSERT_TRUE(HostOptions::parse({"--headless", "--start-level", "99"}, options, error)) << error;
    EXPECT_EQ(options.startLevel, 99);
    for (const char* bad : {"100", "-1", "x", "1.5"}) {
        EXPECT_FALSE(HostOptions::parse({"--start-level", bad}, options, error)) << bad;
        EXPECT_NE(error.find("--start-level needs a level index 0-99"), std::string::npos) << error;
    }
}

// The first line is for the window and the second for the headless host; both take the autoplay
// options.
TEST(StartOptionsTest, TheAutoplayTakesALevelOrTheCampaignAndItsGunsInBothHosts) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(HostOptions::parse({"--autoplay", "--start-level", "4", "--seed", "9", "--autoplay-guns", "0,3,5"},
                                   options, error))
        << error;
    EXPECT_TRUE(options.autoplay);
    EXPECT_FALSE(options.campaign);
    EXPECT_EQ(options.seed, 9L);
    EXPECT_EQ(options.autoplayGuns, (std::vector<int>{0, 3, 5}));
    EXPECT_STREQ(options.skill().name, "expert") << "the expert unless another skill is asked for";
    ASSERT_TRUE(HostOptions::parse({"--headless", "--autoplay", "--campaign", "--seconds", "600", "--autoplay-skill",
                                    "novice"},
                                   options, error))
        << error;
    EXPECT_TRUE(options.campaign);
    // The same options object held guns 0, 3 and 5 from the parse before. An empty list here shows
    // that a new parse doesn't keep them.
    EXPECT_TRUE(options.autoplayGuns.empty());
    EXPECT_STREQ(options.skill().name, "novice");
}

// A run can start in one battle at most: an endless start excludes a level start, and a sandbox
// excludes the endless start as well.
TEST(StartOptionsTest, TheEndlessStartIsOneBattleStartOfTwo) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(HostOptions::parse({"--headless", "--start-endless", "--unlock-all"}, options, error)) << error;
    EXPECT_TRUE(options.startEndless);
    EXPECT_FALSE(HostOptions::parse({"--start-endless", "--start-level", "3"}, options, error));
    EXPECT_NE(error.find("give one"), std::string::npos) << error;
    EXPECT_FALSE(HostOptions::parse({"--headless", "--sandbox", "boss", "--start-endless"}, options, error));
    EXPECT_NE(error.find("a sandbox has no battles"), std::string::npos) << error;
}
