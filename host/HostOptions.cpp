/*
 * Turns a command line into HostOptions with the help of two tables: flags that set a bool member,
 * and value options whose setter checks and stores a text. parse goes through the arguments once,
 * stops at the first bad one and then tests which options may go together. readValue applies a
 * single setter from the same table, so a value is judged alike in both places. A new option needs
 * an entry in one of the tables, any rules about its company in parse or autoplayProblem, and a
 * line in usage.
 */
#include "host/HostOptions.h"

#include <functional>
#include <map>
#include <sstream>

#include "host/NumberText.h"
#include "host/TimeZoneText.h"
#include "host/players/PlayerSkill.h"

namespace {

// Inclusive. The same bound is written out in the --start-level text and in usage, which have to
// change with it.
constexpr long long kLastLevel = 99;

using Setter = std::function<bool(HostOptions&, const std::string&)>;

// "0,3,5": gun types 0-9, each once.
bool readGuns(const std::string& text, std::vector<int>& guns) {
    // Cleared so that a repeated option replaces the earlier list instead of adding to it.
    guns.clear();
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, ',');) {
        long long n = 0;
        if (!NumberText::readInteger(word, n) || n < 0 || n > 9) return false;
        // The list never grows beyond ten guns, so a plain search is enough to find duplicates:
        // "0,3,0" fails at its third word.
        for (int gun : guns) {
            if (gun == n) return false;
        }
        guns.push_back(static_cast<int>(n));
    }
    // getline yields no empty last word, so "0,3," would pass as 0 and 3 without the look at the
    // last character. An empty text leaves guns empty, and the && then keeps back() from being
    // called on an empty string.
    return !guns.empty() && text.back() != ',';
}

// An option that takes a value. The setter returns whether the value is acceptable, and parse
// turns a false into an error message.
struct ValueOption {
    Setter set;
    // Completes the sentence "--option needs ...", so it has to be a phrase that fits there,
    // without a full stop.
    const char* expects;
    // Enforced by parse after the last argument; readValue does not look at it.
    bool headlessOnly;
};

const std::map<std::string, ValueOption>& valueOptions() {
    // Built at the first call and kept for the rest of the run, so iterators into it stay valid.
    // The text setters store before they check, so a refused value can be left behind in the
    // options; the numeric ones store only what has passed.
    static const std::map<std::string, ValueOption> options = {
        {"--content", {[](HostOptions& o, const std::string& v) { o.contentDir = v; return !v.empty(); }, "a folder", false}},
        {"--data-dir", {[](HostOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }, "a folder", false}},
        {"--record", {[](HostOptions& o, const std::string& v) { o.recordFile = v; return !v.empty(); }, "a file", false}},
        {"--frame-times",
         {[](HostOptions& o, const std::string& v) { o.frameTimesFile = v; return !v.empty(); }, "a file", false}},
        {"--script", {[](HostOptions& o, const std::string& v) { o.scriptFile = v; return !v.empty(); }, "a file", true}},
        {"--report", {[](HostOptions& o, const std::string& v) { o.reportFile = v; return !v.empty(); }, "a file", true}},
        {"--commit-log",
         {[](HostOptions& o, const std::string& v) { o.commitLog = v; return !v.empty(); }, "a file", true}},
        {"--screenshot-dir",
         {[](HostOptions& o, const std::string& v) { o.screenshotDir = v; return !v.empty(); }, "a folder", true}},
        {"--sandbox",
         {[](HostOptions& o, const std::string& v) { o.sandbox = v; return !v.empty(); }, "a sandbox name", true}},
        {"--tz",
         {[](HostOptions& o, const std::string& v) { o.timeZone = v; return TimeZoneText::isZone(v); },
          "a time zone (a zone such as Asia/Shanghai, or a rule such as UTC0 or CST-8)", true}},
        {"--seed",
         {[](HostOptions& o, const std::string& v) {
              long long n = 0;
              if (!NumberText::readInteger(v, n)) return false;
              o.seed = static_cast<long>(n);
              return true;
          },
          "an integer", false}},
        {"--time",
         {[](HostOptions& o, const std::string& v) {
              long long n = 0;
              if (!NumberText::readInteger(v, n) || n < 0 || n > HostOptions::kLatestTime) return false;
              o.startTime = n;
              return true;
          },
          "seconds since 1970 (0 to 253402300799, the end of the year 9999)", true}},
        {"--start-level",
         {[](HostOptions& o, const std::string& v) {
              // The range is checked on the long long, before narrowing: 4294967296 is refused
              // here, where a cast to a 32-bit int would first have made it 0.
              long long n = 0;
              if (!NumberText::readInteger(v, n) || n < 0 || n > kLastLevel) return false;
              o.startLevel = static_cast<int>(n);
              return true;
          },
          "a level index 0-99", false}},
        {"--monkey",
         {[](HostOptions& o, const std::string& v) {
              // Zero is refused, so a stored count means at least one event.
              long long n = 0;
              if (!NumberText::readInteger(v, n) || n < 1 || n > 100000000) return false;
              o.monkey = static_cast<std::uint64_t>(n);
              return true;
          },
          "a number of events (1 to 100000000)", true}},
        {"--autoplay-guns",
         {[](HostOptions& o, const std::string& v) { return readGuns(v, o.autoplayGuns); },
          "a list of gun types 0-9 such as 0,3,5", false}},
        {"--autoplay-skill",
         {[](HostOptions& o, const std::string& v) {
              // Kept as text and looked up again by skill(); the lookup here serves only to reject
              // unknown names.
              o.autoplaySkill = v;
              return PlayerSkill::named(v) != nullptr;
          },
          "a skill: novice, casual or expert", false}},
        {"--seconds",
         {[](HostOptions& o, const std::string& v) {
              double s = 0.0;
              if (!NumberText::readNumber(v, s) || s < 0.0 || s > HostOptions::kMostSeconds) return false;
              o.seconds = s;
              return true;
          },
          "a number of seconds (0 to 86400)", true}},
    };
    return options;
}

// The options that take no value, and what each turns on.
const std::map<std::string, bool HostOptions::*>& flagOptions() {
    // Pointers to members let parse set any flag with one statement, so a new flag needs no code
    // there. --help and -h share a member and cannot differ.
    static const std::map<std::string, bool HostOptions::*> flags = {
        {"--help", &HostOptions::help},
        {"-h", &HostOptions::help},
        {"--version", &HostOptions::version},
        {"--headless", &HostOptions::headless},
        {"--start-endless", &HostOptions::startEndless},
        {"--unlock-all", &HostOptions::unlockAll},
        {"--autoplay", &HostOptions::autoplay},
        {"--campaign", &HostOptions::campaign},
    };
    return flags;
}

// What --autoplay needs and what it cannot go with.
std::string autoplayProblem(const HostOptions& o) {
    // An empty string means no objection. Without --autoplay, the options that only tune it are
    // refused rather than silently ignored.
    if (!o.autoplay) {
        if (o.campaign) return "--campaign is played by --autoplay; give both";
        if (!o.autoplayGuns.empty()) return "--autoplay-guns works only with --autoplay";
        if (!o.autoplaySkill.empty()) return "--autoplay-skill works only with --autoplay";
        return "";
    }
    if (!o.scriptFile.empty()) return "--autoplay plays by itself; it takes no --script";
    if (o.monkey) return "--autoplay and --monkey are two players; give one of them";
    if (!o.sandbox.empty()) return "--autoplay plays the game; a sandbox has no battle to play";
    // This test and the next demand exactly one of the two. startLevel is tested for being given,
    // not for its value, so level 0 counts. --autoplay with only --start-endless fails at the
    // second test.
    if (o.campaign && o.startLevel) return "--autoplay plays either --start-level L or --campaign, not both";
    if (!o.campaign && !o.startLevel) return "--autoplay needs --start-level L or --campaign";
    return "";
}

}  // namespace

// Judges one value by itself, without the headless-only rule or any test of combinations. A flag
// such as --headless is not in this table, so it gets false and "nothing", just as an unknown name
// does.
bool HostOptions::readValue(const std::string& option, const std::string& value, HostOptions& options,
                            std::string& expects) {
    const auto found = valueOptions().find(option);
    if (found == valueOptions().end()) {
        expects = "nothing";
        return false;
    }
    // Filled in before the setter runs, so the caller can word its message when the value is
    // refused.
    expects = found->second.expects;
    return found->second.set(options, value);
}

// Flags come first, then the value options, each group in the sorted order of its map; -h and
// --help both appear.
std::vector<std::string> HostOptions::names() {
    std::vector<std::string> names;
    for (const auto& [name, member] : flagOptions()) names.push_back(name);
    for (const auto& [name, option] : valueOptions()) names.push_back(name);
    return names;
}

// A name that PlayerSkill does not know falls back to expert, so callers get a skill in either
// case.
const PlayerSkill& HostOptions::skill() const {
    const PlayerSkill* named = PlayerSkill::named(autoplaySkill);
    return named != nullptr ? *named : PlayerSkill::expert();
}

// options is reset at the start and filled as the arguments are read. After a false it holds
// whatever was read up to then and should not be used.
bool HostOptions::parse(const std::vector<std::string>& arguments, HostOptions& options, std::string& error) {
    options = HostOptions();
    error.clear();
    // The first option that needs --headless, kept for the message. The check has to wait for the
    // end of the loop, because --headless may come after it.
    std::string headlessOnly;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (auto flag = flagOptions().find(argument); flag != flagOptions().end()) {
            options.*(flag->second) = true;
        } else if (auto found = valueOptions().find(argument); found != valueOptions().end()) {
            // An option at the very end has no value to read, and the next index would run past
            // the vector.
            if (i + 1 >= arguments.size()) {
                error = argument + " needs " + found->second.expects;
                return false;
            }
            // The next argument is the value whatever it looks like: "--content --headless" sets
            // the folder to "--headless" and leaves the flag off. When an option is repeated, the
            // later value wins.
            const std::string& value = arguments[++i];
            if (!found->second.set(options, value)) {
                error = argument + " needs " + found->second.expects + ", not '" + value + "'";
                return false;
            }
            if (found->second.headlessOnly && headlessOnly.empty()) headlessOnly = argument;
        } else {
            error = "unknown option '" + argument + "'";
            return false;
        }
    }
    // --help and --version pass with any combination of options, but an unknown option or a bad
    // value has already failed above.
    if (!options.help && !options.version) {
        // The chain reports one problem, the first in this order. For "--script a --seconds 5"
        // that is the missing --headless; once it is added, the message is the one about
        // --seconds.
        if (!options.headless && !headlessOnly.empty()) {
            error = headlessOnly + " works only with --headless";
        } else if (options.headless && !options.frameTimesFile.empty()) {
            error = "--frame-times times the window's frames; headless frames take no real time";
        } else if (!options.scriptFile.empty() && !options.sandbox.empty()) {
            error = "--sandbox runs without a script; give --seconds instead";
        } else if (!options.scriptFile.empty() && options.seconds) {
            error = "--seconds is for runs without --script; a script says how long it runs";
        } else if (options.monkey && (!options.scriptFile.empty() || options.seconds || !options.sandbox.empty())) {
            error = "--monkey plays its own random events; give no --script, --seconds or --sandbox with it";
        } else if (options.startLevel && !options.sandbox.empty()) {
            error = "--start-level starts the game; a sandbox has no levels";
        } else if (!options.recordFile.empty() && !options.sandbox.empty()) {
            error = "--record records the game; a sandbox is not played";
        } else if (options.startEndless && options.startLevel) {
            error = "--start-level and --start-endless each start a battle; give one";
        } else if (options.startEndless && !options.sandbox.empty()) {
            error = "--start-endless starts the game; a sandbox has no battles";
        } else {
            // Asked last, when no rule above has objected. Its empty string leaves error empty,
            // which is what makes parse return true.
            error = autoplayProblem(options);
        }
    }
    return error.empty();
}

// The parts join into one literal that lives as long as the program, so the caller frees nothing.
// Ranges and defaults are typed out here and do not follow the constants or tables above, so they
// have to be changed along with them.
const char* HostOptions::usage() {
    return "usage: lastwall [--content DIR] [--data-dir DIR] [--start-level L | --start-endless] [--unlock-all]\n"
           "                [--record FILE] [--frame-times FILE]\n"
           "       lastwall [--headless] --autoplay (--start-level L | --campaign) [--seed N] [--autoplay-guns LIST]\n"
           "                [--autoplay-skill novice|casual|expert]\n"
           "       lastwall --headless [--script FILE | --seconds S] [--report FILE] [--screenshot-dir DIR]\n"
           "                [--seed N] [--time EPOCH] [--tz ZONE] [--content DIR] [--data-dir DIR]\n"
           "       lastwall --headless --sandbox NAME [--seconds S] [--screenshot-dir DIR] [--seed N]\n"
           "       lastwall --headless --monkey N [--seed S] [--report FILE] [--data-dir DIR] ...\n"
           "       lastwall --help | --version\n"
           "\n"
           "  --content DIR         the game's content (default: the content folder beside the program)\n"
           "  --data-dir DIR        where the settings store lives (default: $XDG_DATA_HOME/lastwall)\n"
           "  --start-level L       start level index L (0-99) once the start-up has loaded, as the menus would\n"
           "  --start-endless       the same with the endless battle\n"
           "  --unlock-all          unlock every level and map in the store first\n"
           "  --autoplay            the game plays itself with a person's touches: the level of --start-level,\n"
           "                        or with --campaign a fresh campaign from the main menu on, until it loses\n"
           "                        one level three times running or wins level index 99\n"
           "  --autoplay-guns LIST  the guns the autoplay may fire, e.g. 0 (the starting gun alone)\n"
           "  --autoplay-skill S    how well the autoplay plays: novice, casual or expert (the default), each\n"
           "                        a person's reaction, aim, reach and habits (docs/balance.md)\n"
           "  --record FILE         write the run (seed, clock, zone, every input) as a script that replays it\n"
           "  --frame-times FILE    the window writes each frame's time (input, step, drawing) in ms, one a line\n"
           "  --headless            no window: a virtual clock at 60 frames a second, as fast as it goes\n"
           "  --script FILE         input script, one command a line (else run --seconds S, default 10, at most 86400)\n"
           "  --report FILE         write a JSON report of the end state\n"
           "  --commit-log FILE     write down every commit of the settings store (for scripts/killtest)\n"
           "  --screenshot-dir DIR  where the script's screenshots go (default: the current folder)\n"
           "  --seed N              seed of the game's random numbers (srand48) and of the autoplay's choices\n"
           "  --time EPOCH          the wall clock at start (0 to 253402300799); it then follows the virtual clock\n"
           "  --tz ZONE             time zone for the day change, as TZ takes it (e.g. UTC0, CST-8)\n"
           "  --monkey N            a storm of N random input events (1 to 100000000) over every screen, replayable\n"
           "                        with --seed; on a fresh settings store of its own unless --data-dir is given\n"
           "  --sandbox NAME        battle sprites alone on a battlefield, a screenshot every half second:\n"
           "                        zombies, hits, gunner, rocket, nuclear, boss1 or boss2\n"
           "\n"
           "Script commands: wait S | tap X Y | down ID X Y | move ID X Y | up ID X Y | cancel ID |\n"
           "  drag X1 Y1 X2 Y2 S | back | background | foreground | screenshot NAME |\n"
           "  until screen N [S] | frames N | queue EVENT | quit   (# starts a comment; points are design\n"
           "  points, 800 x 480). A recording starts with, and any script may start with:\n"
           "  seed N | time EPOCH | zone ZONE | start-level L | start-endless | unlock-all,\n"
           "  each taking what the option of its name takes (zone: --tz).\n"
           "  Durations are 0 to 86400 s, points -10000 to 10000, screens 0-7, 9 and 10.\n"
           "\n"
           "Exit: 0 the run ended (also when the game quit), 1 it could not start or write,\n"
           "  2 bad command line or malformed script line, 3 'until screen' timed out\n"
           "  or the autoplay did not finish within --seconds.\n";
}
