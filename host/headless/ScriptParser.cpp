/*
 * Turns the text of a headless script into a list of commands, or into one error message and an
 * empty list. parse() goes through the text line by line, wordsOf() drops the comment and splits
 * the rest, and parseLine() checks the number of words against the grammar table before the case
 * for that kind reads them. The helpers hand back an error text, empty on success, which travels
 * up until parse() puts the line number in front of it. The first bad line ends the reading.
 */
#include "host/headless/ScriptParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <sstream>

#include "game/core/GameScene.h"
#include "host/HostOptions.h"
#include "host/NumberText.h"

namespace {

using Kind = ScriptCommand::Kind;

// The counts leave out the command word itself: least 2 and most 3 let "until screen 6" and "until
// screen 6 30" through.
struct Grammar {
    Kind kind;
    const char* arguments;  // as shown in messages
    std::size_t least;
    std::size_t most;
};

// Built on the first call and kept for the whole run, so parseLine() may hold a reference to an
// entry.
const std::map<std::string, Grammar>& grammar() {
    static const std::map<std::string, Grammar> commands = {
        {"wait", {Kind::Wait, "S", 1, 1}},
        {"tap", {Kind::Tap, "X Y", 2, 2}},
        {"down", {Kind::Down, "ID X Y", 3, 3}},
        {"move", {Kind::Move, "ID X Y", 3, 3}},
        {"up", {Kind::Up, "ID X Y", 3, 3}},
        {"cancel", {Kind::Cancel, "ID", 1, 1}},
        {"drag", {Kind::Drag, "X1 Y1 X2 Y2 S", 5, 5}},
        {"back", {Kind::Back, "", 0, 0}},
        {"background", {Kind::Background, "", 0, 0}},
        {"foreground", {Kind::Foreground, "", 0, 0}},
        {"screenshot", {Kind::Screenshot, "NAME", 1, 1}},
        {"until", {Kind::UntilScreen, "screen N [S]", 2, 3}},
        {"quit", {Kind::Quit, "", 0, 0}},
        {"frames", {Kind::Frames, "N", 1, 1}},
        {"seed", {Kind::Seed, "N", 1, 1}},
        {"time", {Kind::Time, "EPOCH", 1, 1}},
        {"zone", {Kind::Zone, "ZONE", 1, 1}},
        {"start-level", {Kind::StartLevel, "L", 1, 1}},
        {"start-endless", {Kind::StartEndless, "", 0, 0}},
        {"unlock-all", {Kind::UnlockAll, "", 0, 0}},
    };
    return commands;
}

std::vector<std::string> wordsOf(const std::string& line) {
    // Without a '#', find() gives npos and substr() keeps the whole line. A '#' cuts inside a word
    // too: "screenshot a#b" leaves the name "a".
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads into a wider type first, so that 3000000000 is refused by the INT_MAX test instead of
// being cut down to some other int. On failure value keeps what it had.
bool readInt(const std::string& text, int& value) {
    long long n = 0;
    if (!NumberText::readInteger(text, n) || n < INT_MIN || n > INT_MAX) return false;
    value = static_cast<int>(n);
    return true;
}

// Reads the `count` coordinates from `first` on; names the first bad one.
std::string readCoordinates(const std::vector<std::string>& words, std::size_t first, std::size_t count,
                            std::vector<double>& numbers) {
    // Indexes words unchecked: the caller must have made sure that first + count words are there,
    // as parseLine() does with its count test.
    for (std::size_t i = first; i < first + count; ++i) {
        double value = 0.0;
        if (!NumberText::readNumber(words[i], value)) return "'" + words[i] + "' is not a number";
        // Exactly 10000 passes. The range in the message is plain text and has to be changed along
        // with kFarthestPoint.
        if (std::fabs(value) > ScriptParser::kFarthestPoint) {
            return "'" + words[i] + "' is not a coordinate (-10000 to 10000)";
        }
        numbers.push_back(value);
    }
    return "";
}

std::string readSeconds(const std::string& word, double& seconds) {
    // The number is read straight into seconds, so a value out of range may stand there when the
    // error goes back; parse() drops the command then. The 86400 in the message has to follow
    // kMostSeconds.
    if (!NumberText::readNumber(word, seconds) || seconds < 0.0 || seconds > HostOptions::kMostSeconds) {
        return "'" + word + "' is not a duration (seconds, 0 to 86400)";
    }
    return "";
}

// A list rather than a range test, because the ids have a gap: 8 is no screen. The message for
// 'until' in parseLine() spells out the same ids.
bool isScreen(int id) {
    static constexpr int kScreens[] = {
        GameScene::kScreenSplash,  GameScene::kScreenLoading,      GameScene::kScreenMain,
        GameScene::kScreenMaps,    GameScene::kScreenLevels,       GameScene::kScreenWeapons,
        GameScene::kScreenHelp,    GameScene::kScreenComics,       GameScene::kScreenLevelBattle,
        GameScene::kScreenEndlessBattle,
    };
    return std::find(std::begin(kScreens), std::end(kScreens), id) != std::end(kScreens);
}

// The kinds that parse() accepts only while no command of another kind has come before them.
bool isStartLine(Kind kind) {
    return kind == Kind::Seed || kind == Kind::Time || kind == Kind::Zone || kind == Kind::StartLevel ||
           kind == Kind::StartEndless || kind == Kind::UnlockAll;
}

// A kind not listed here is refused by 'queue', so a new input event has to be added by hand. Tap
// and drag fall under the default: "queue tap 10 20" is an error.
bool canBeQueued(Kind kind) {
    switch (kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
        case Kind::Back:
        case Kind::Background:
        case Kind::Foreground: return true;
        default: return false;
    }
}

// The start lines set what an option sets, and take what it takes.
std::string readStartValue(const std::vector<std::string>& words, ScriptCommand& command) {
    // Each kind that reaches this function needs an entry here, since at() throws for a missing
    // one.
    static const std::map<Kind, const char*> kOptions = {
        {Kind::Seed, "--seed"}, {Kind::Time, "--time"}, {Kind::Zone, "--tz"}, {Kind::StartLevel, "--start-level"}};
    const char* option = kOptions.at(command.kind);
    // A scratch set of options: readValue() checks and stores the value as for the command line,
    // and the one field that matters is copied out below.
    HostOptions read;
    std::string expects;
    if (!HostOptions::readValue(option, words[1], read, expects)) {
        return "'" + words[0] + "' takes what " + option + " takes, " + expects + ", not '" + words[1] + "'";
    }
    // The dereferences rely on readValue() having filled the field of the option it accepted. The
    // default case is StartLevel, the one other kind that gets past kOptions.
    switch (command.kind) {
        case Kind::Seed: command.number = *read.seed; break;
        case Kind::Time: command.number = *read.startTime; break;
        case Kind::Zone: command.name = read.timeZone; break;
        default: command.number = *read.startLevel; break;
    }
    return "";
}

std::string readTouchId(const std::string& word, int& id) {
    if (!readInt(word, id) || id < 0) return "'" + word + "' is not a touch id (an integer, 0 or more)";
    return "";
}

}  // namespace

ScriptParser::Result ScriptParser::parse(const std::string& text) {
    Result result;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's place in the text.
        ++number;
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = number;
        std::string error = parseLine(words, command);
        // Looking at the last command is enough, as no start line gets stored after another kind.
        // With "seed 1", "wait 2", "time 5" the third line fails, because the last kind is Wait.
        if (error.empty() && isStartLine(command.kind) && !result.commands.empty() &&
            !isStartLine(result.commands.back().kind)) {
            error = "'" + words[0] + "' belongs to the start of the script, before anything plays";
        }
        if (!error.empty()) {
            result.error = "line " + std::to_string(number) + ": " + error + ": " + line;
            // The good lines before the bad one go too, so a caller cannot play half a script.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(command);
    }
    return result;
}

// Needs at least one word, which parse() ensures by skipping empty lines. The fields of command
// may be partly filled when an error comes back.
std::string ScriptParser::parseLine(const std::vector<std::string>& words, ScriptCommand& command) {
    if (words[0] == "queue") {
        const std::vector<std::string> event(words.begin() + 1, words.end());
        // The order of the tests matters: event[0] needs a word to be there, and at() throws for a
        // command that count() has not found.
        if (event.empty() || grammar().count(event[0]) == 0 || !canBeQueued(grammar().at(event[0]).kind)) {
            return "'queue' takes an input event: down, move, up, cancel, back, background or foreground";
        }
        // The event is then read like a line of its own. This goes one level deep at most, since
        // "queue" is not in the grammar and "queue queue back" fails above.
        command.queued = true;
        return parseLine(event, command);
    }
    const auto found = grammar().find(words[0]);
    if (found == grammar().end()) return "unknown command '" + words[0] + "'";
    const Grammar& rule = found->second;
    const std::size_t count = words.size() - 1;
    // The cases below index words without further tests and depend on this one. Commands with a
    // least of 0 also have a most of 0, hence "nothing".
    if (count < rule.least || count > rule.most) {
        return std::string("'") + words[0] + "' takes " + (rule.least == 0 ? "nothing" : rule.arguments);
    }
    command.kind = rule.kind;
    std::vector<double> numbers;
    switch (rule.kind) {
        case Kind::Wait: return readSeconds(words[1], command.seconds);
        case Kind::Tap: {
            const std::string error = readCoordinates(words, 1, 2, numbers);
            if (error.empty()) command.at = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
            return error;
        }
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            std::string error = readTouchId(words[1], command.touchId);
            if (error.empty()) error = readCoordinates(words, 2, 2, numbers);
            if (error.empty()) command.at = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
            return error;
        }
        case Kind::Cancel: return readTouchId(words[1], command.touchId);
        case Kind::Drag: {
            std::string error = readCoordinates(words, 1, 4, numbers);
            if (!error.empty()) return error;
            // "drag 100 200 300 200 0.5" starts at (100, 200), ends at (300, 200) and lasts 0.5 s.
            command.at = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
            command.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
            return readSeconds(words[5], command.seconds);
        }
        case Kind::Screenshot:
            // The name must not carry a folder with it: a slash would add one, and "." and ".."
            // are folders themselves.
            if (words[1].find('/') != std::string::npos || words[1] == "." || words[1] == "..") {
                return "'" + words[1] + "' is not a plain file name";
            }
            command.name = words[1];
            return "";
        case Kind::UntilScreen: {
            if (words[1] != "screen") return "'until' takes screen N [S]";
            if (!readInt(words[2], command.screen) || !isScreen(command.screen)) {
                return "'" + words[2] + "' is not a screen id (0-7, 9 or 10)";
            }
            // The default goes in first and stands unless a third argument replaces it: "until
            // screen 9 5" waits 5 s at most.
            command.seconds = kDefaultUntilSeconds;
            return count == 3 ? readSeconds(words[3], command.seconds) : "";
        }
        case Kind::Frames: {
            long long n = 0;
            // The longest duration at 60 frames a second: 86400 s make 5184000 frames. The sign is
            // tested before the cast, which would turn -1 into a huge unsigned count.
            const auto most = static_cast<long long>(HostOptions::kMostSeconds) * 60;
            if (!NumberText::readInteger(words[1], n) || n < 0 || n > most) {
                return "'" + words[1] + "' is not a number of frames (0 to " + std::to_string(most) + ")";
            }
            command.frames = static_cast<std::uint64_t>(n);
            return "";
        }
        case Kind::Seed:
        case Kind::Time:
        case Kind::Zone:
        case Kind::StartLevel: return readStartValue(words, command);
        case Kind::StartEndless:
        case Kind::UnlockAll:
        case Kind::Back:
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit: return "";
    }
    // Reached by a kind that has no case above. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return "";
}
