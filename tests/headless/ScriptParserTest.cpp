/*
 * These tests give script text to the parser and check the commands it returns, or the error when
 * a line is refused. A result holds either commands or an error: one bad line leaves the command
 * list empty, even when the lines before it were good. Start lines such as seed and zone must come
 * before the others, so their faults are tested at the top of a script, while the table of
 * malformed lines puts its row on the third line. Start lines are also compared with the
 * command-line options that set the same things.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/headless/ScriptParser.h"

namespace {

using Kind = ScriptCommand::Kind;

// The sixteen lines give fourteen commands, since the comment line and the blank line give none.
// The tap shows that a comment may also follow a command on the same line.
TEST(ScriptParserTest, ReadsEveryCommandWithItsArguments) {
    const std::string script =
        "# the start-up\n"
        "wait 1.5\n"
        "\n"
        "tap 400 240   # middle of the screen\n"
        "down 2 10 20\n"
        "move 2 30.5 40\n"
        "up 2 50 60\n"
        "cancel 3\n"
        "drag 1 2 3 4 0.5\n"
        "back\n"
        "background\n"
        "foreground\n"
        "screenshot main_menu\n"
        "until screen 2\n"
        "until screen 6 2.5\n"
        "quit\n";
    const ScriptParser::Result result = ScriptParser::parse(script);
    ASSERT_EQ(result.error, "");
    const std::vector<Kind> kinds = {Kind::Wait, Kind::Tap, Kind::Down, Kind::Move, Kind::Up,
                                     Kind::Cancel, Kind::Drag, Kind::Back, Kind::Background, Kind::Foreground,
                                     Kind::Screenshot, Kind::UntilScreen, Kind::UntilScreen, Kind::Quit};
    // A wrong count stops the test here, before the loop and the checks below index into the list.
    ASSERT_EQ(result.commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(result.commands[i].kind, kinds[i]) << i;

    const auto& c = result.commands;
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].at, (eng::Vec2{400, 240}));
    EXPECT_EQ(c[2].touchId, 2);
    EXPECT_EQ(c[3].at, (eng::Vec2{30.5f, 40}));
    EXPECT_EQ(c[4].at, (eng::Vec2{50, 60}));
    EXPECT_EQ(c[5].touchId, 3);
    // A drag keeps its start in the same field as a tap's point, its end in a second one, and its
    // length in the seconds that a wait uses.
    EXPECT_EQ(c[6].at, (eng::Vec2{1, 2}));
    EXPECT_EQ(c[6].to, (eng::Vec2{3, 4}));
    EXPECT_DOUBLE_EQ(c[6].seconds, 0.5);
    EXPECT_EQ(c[10].name, "main_menu");
    EXPECT_EQ(c[11].screen, 2);
    // The time limit is optional: without one the command gets the parser's default, and the next
    // command shows one given as 2.5.
    EXPECT_DOUBLE_EQ(c[11].seconds, ScriptParser::kDefaultUntilSeconds);
    EXPECT_EQ(c[12].screen, 6);
    EXPECT_DOUBLE_EQ(c[12].seconds, 2.5);
}

// Start lines may follow one another in a row, as the seed before this one does. Once a wait has
// come, the same line is refused for its place, not for its form.
TEST(ScriptParserTest, TheEndlessStartIsAStartLine) {
    const ScriptParser::Result started = ScriptParser::parse("seed 1\nstart-endless\nunlock-all\nwait 1\n");
    ASSERT_EQ(started.error, "");
    ASSERT_EQ(started.commands.size(), 4u);
    EXPECT_EQ(started.commands[1].kind, Kind::StartEndless);
    const ScriptParser::Result late = ScriptParser::parse("wait 1\nstart-endless\n");
    EXPECT_NE(late.error.find("belongs to the start of the script"), std::string::npos) << late.error;
}

// A queued event has no kind of its own: it parses to the kind of the event it wraps, with a flag
// set. So "queue down 1 1.5 2.25" is a Down with touch id 1 that is marked as queued.
TEST(ScriptParserTest, ReadsARecordingsStartLinesFramesAndQueuedEvents) {
    const ScriptParser::Result result = ScriptParser::parse(
        "# recorded\nseed -3\ntime 1781524800\nzone Asia/Shanghai\nstart-level 12\nunlock-all\n"
        "frames 30\nqueue down 1 1.5 2.25\nqueue back\nframes 0\nup 1 3 4\n");
    ASSERT_EQ(result.error, "");
    const std::vector<Kind> kinds = {Kind::Seed,   Kind::Time, Kind::Zone, Kind::StartLevel, Kind::UnlockAll,
                                     Kind::Frames, Kind::Down, Kind::Back, Kind::Frames,     Kind::Up};
    ASSERT_EQ(result.commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(result.commands[i].kind, kinds[i]) << i;
    const auto& c = result.commands;
    EXPECT_EQ(c[0].number, -3);
    EXPECT_EQ(c[1].number, 1781524800);
    EXPECT_EQ(c[2].name, "Asia/Shanghai");
    EXPECT_EQ(c[3].number, 12);
    EXPECT_EQ(c[5].frames, 30u);
    EXPECT_TRUE(c[6].queued);
    EXPECT_EQ(c[6].touchId, 1);
    EXPECT_EQ(c[6].at, (eng::Vec2{1.5f, 2.25f}));
    EXPECT_TRUE(c[7].queued);
    // Zero frames is a valid count and still gives a command; it isn't dropped.
    EXPECT_EQ(c[8].frames, 0u);
    EXPECT_FALSE(c[9].queued) << "a plain event still runs its frame";

    // These rows can't join the table of malformed lines further down. There each row follows a
    // wait, where a start line would be refused for its place before its value mattered.
    struct BadStart {
        const char* line;
        const char* complaint;
    };
    for (const BadStart& bad : {BadStart{"seed x", "'seed' takes what --seed takes, an integer, not 'x'"},
                                BadStart{"time -1", "'time' takes what --time takes, seconds since 1970"},
                                BadStart{"time 253402300800", "not '253402300800'"},
                                BadStart{"start-level 100", "takes what --start-level takes, a level index 0-99"},
                                BadStart{"unlock-all now", "'unlock-all' takes nothing"}, BadStart{"zone", "'zone' takes ZONE"}}) {
        // The bad line comes first and a good one follows, so the empty command list shows that
        // the rest of the script isn't returned either.
        const ScriptParser::Result refused = ScriptParser::parse(std::string(bad.line) + "\nwait 1\n");
        EXPECT_TRUE(refused.commands.empty()) << bad.line;
        EXPECT_NE(refused.error.find(bad.complaint), std::string::npos) << refused.error;
    }
}

// A script line and the option that sets the same thing read one grammar:
// each value is taken by both or refused by both.
TEST(ScriptParserTest, StartLinesTakeExactlyWhatTheirOptionsTake) {
    // One value is tried in two spellings, for example "zone UTC0" in a script and "--tz UTC0" on
    // the command line.
    struct Case {
        const char* command;
        const char* option;
        const char* value;
    };
    const Case cases[] = {
        {"zone", "--tz", "UTC0"},           {"zone", "--tz", "Asia/Shanghai"},
        {"zone", "--tz", "../../../etc/passwd"}, {"zone", "--tz", "/etc/localtime"},
        {"zone", "--tz", "Nowhere/Atlantis"}, {"seed", "--seed", "-5"},
        {"seed", "--seed", "0x10"},         {"seed", "--seed", "1e3"},
        {"time", "--time", "0"},            {"time", "--time", "0x10"},
        {"time", "--time", "+5"},           {"start-level", "--start-level", "3"},
        {"start-level", "--start-level", "0x1"}, {"start-level", "--start-level", "3.0"},
    };
    int refused = 0;
    for (const Case& c : cases) {
        HostOptions options;
        std::string error;
        // The line is headless because --tz is refused without it, which would hide the verdict on
        // the value itself.
        const bool optionTakes =
                HostOptions::parse({"--headless", c.option, c.value, "--seconds", "1"}, options, error);
        const ScriptParser::Result script = ScriptParser::parse(std::string(c.command) + " " + c.value + "\n");
        // This compares the two verdicts, not their wording. The failure message prints both
        // errors, since the side that took the value has none.
        EXPECT_EQ(script.error.empty(), optionTakes) << c.command << " " << c.value << ": " << script.error << error;
        if (!optionTakes) ++refused;
    }
    // Agreement alone would also hold if both sides refused everything. With eight of the fourteen
    // values refused, six must be taken.
    EXPECT_EQ(refused, 8) << "the table's refused values";
}

// A script with nothing to do is valid and isn't an error. The last text also has spaces before
// its comment sign, which must not turn it into a command.
TEST(ScriptParserTest, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    for (const char* script : {"", "\n\n", "# nothing\n   # still nothing\n"}) {
        const ScriptParser::Result result = ScriptParser::parse(script);
        EXPECT_EQ(result.error, "") << script;
        EXPECT_TRUE(result.commands.empty()) << script;
    }
}

// The line is one script line without its line end; the complaint is a part of the message it must
// cause.
struct Malformed {
    const char* line;
    const char* complaint;
};

class MalformedLineTest : public ::testing::TestWithParam<Malformed> {};

// Many rows sit just past a limit: 5184001 frames, 86401 seconds, a coordinate of 10000.5. Screen
// 8 is a gap within the ids taken. Hexadecimal, nan and inf are refused although common C number
// readers take them, and "24O" ends in a letter. A queue line can't hold a tap or another queue,
// and "queue down 1 2" gets the complaint of the inner command. The last two rows are well formed
// and refused only for coming after a wait.
TEST_P(MalformedLineTest, NamesTheLineAndWhatIsWrong) {
    const Malformed& bad = GetParam();
    // A good command and a comment come first, so the bad line is the third one only if comments
    // are counted too.
    const ScriptParser::Result result = ScriptParser::parse(std::string("wait 1\n# fine so far\n") + bad.line + "\nquit\n");
    EXPECT_TRUE(result.commands.empty());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the line number.
    EXPECT_EQ(result.error.rfind("line 3: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(bad.complaint), std::string::npos) << result.error;
    // The message must also quote the whole offending line, not just the word that was refused.
    EXPECT_NE(result.error.find(bad.line), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Lines, MalformedLineTest,
                         ::testing::Values(Malformed{"jump 1 2", "unknown command 'jump'"},
                                           Malformed{"wait", "'wait' takes S"},
                                           Malformed{"wait 1 2", "'wait' takes S"},
                                           Malformed{"wait -1", "'-1' is not a duration"},
                                           Malformed{"wait soon", "'soon' is not a duration"},
                                           Malformed{"wait nan", "'nan' is not a duration"},
                                           Malformed{"wait 0x10", "'0x10' is not a duration"},
                                           Malformed{"wait 1.5s", "'1.5s' is not a duration"},
                                           Malformed{"frames 0x10", "'0x10' is not a number of frames"},
                                           Malformed{"tap 400", "'tap' takes X Y"},
                                           Malformed{"tap 400 24O", "'24O' is not a number"},
                                           Malformed{"tap inf 3", "'inf' is not a number"},
                                           Malformed{"down -1 3 4", "'-1' is not a touch id"},
                                           Malformed{"move 1.5 3 4", "'1.5' is not a touch id"},
                                           Malformed{"cancel", "'cancel' takes ID"},
                                           Malformed{"drag 1 2 3 4", "'drag' takes X1 Y1 X2 Y2 S"},
                                           Malformed{"drag 1 2 3 4 -2", "'-2' is not a duration"},
                                           Malformed{"back now", "'back' takes nothing"},
                                           Malformed{"screenshot", "'screenshot' takes NAME"},
                                           Malformed{"screenshot ../escape", "not a plain file name"},
                                           Malformed{"until 2", "'until' takes screen N [S]"},
                                           Malformed{"until level 2", "'until' takes screen N [S]"},
                                           Malformed{"until screen two", "'two' is not a screen id"},
                                           Malformed{"until screen 2 -1", "'-1' is not a duration"},
                                           Malformed{"until screen 99", "'99' is not a screen id (0-7, 9 or 10)"},
                                           Malformed{"until screen 8", "'8' is not a screen id"},
                                           Malformed{"until screen -1", "'-1' is not a screen id"},
                                           Malformed{"until screen 2 1e300", "'1e300' is not a duration (seconds, 0 to 86400)"},
                                           Malformed{"wait 1e300", "'1e300' is not a duration"},
                                           Malformed{"wait 86401", "'86401' is not a duration"},
                                           Malformed{"drag 1 2 3 4 1e300", "'1e300' is not a duration"},
                                           Malformed{"drag 1e300 2 3 4 1", "'1e300' is not a coordinate (-10000 to 10000)"},
                                           Malformed{"tap 400 -1e39", "'-1e39' is not a coordinate"},
                                           Malformed{"move 0 3 10000.5", "'10000.5' is not a coordinate"},
                                           Malformed{"frames", "'frames' takes N"},
                                           Malformed{"frames 1.5", "'1.5' is not a number of frames"},
                                           Malformed{"frames -1", "'-1' is not a number of frames"},
                                           Malformed{"frames 5184001", "'5184001' is not a number of frames (0 to 5184000)"},
                                           Malformed{"queue", "'queue' takes an input event"},
                                           Malformed{"queue tap 1 2", "'queue' takes an input event"},
                                           Malformed{"queue queue back", "'queue' takes an input event"},
                                           Malformed{"queue down 1 2", "'down' takes ID X Y"},
                                           Malformed{"seed 3", "'seed' belongs to the start of the script"},
                                           Malformed{"unlock-all", "'unlock-all' belongs to the start"}));

}  // namespace
