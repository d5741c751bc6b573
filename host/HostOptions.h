#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PlayerSkill;

// The command line of the `lastwall` program, shared by both hosts.
struct HostOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string contentDir;  // empty: beside the program
    std::string dataDir;     // empty: the user's data folder
    std::string recordFile;  // both hosts: the run written as a replayable script
    std::string frameTimesFile;  // the window: each frame's time in milliseconds, one a line
    // Headless only.
    std::string scriptFile;
    std::string reportFile;
    std::string screenshotDir = ".";
    std::optional<long> seed;
    std::optional<std::int64_t> startTime;
    std::string timeZone;
    std::optional<double> seconds;
    // Where each commit of the settings store is written down (for the
    // kill harness).
    std::string commitLog;
    // A random storm of this many input events instead of a script.
    std::optional<std::uint64_t> monkey;
    // A sprite sandbox instead of the game (Sandbox::names()).
    std::string sandbox;
    // Straight into a battle once the start-up has loaded, instead of the
    // main menu; both hosts.
    std::optional<int> startLevel;
    bool startEndless = false;
    // Every level and map unlocked in the store before the game starts.
    bool unlockAll = false;
    // The game plays itself (AutoPlayer): the start level, or with
    // `campaign` a whole campaign from the main menu; both hosts.
    bool autoplay = false;
    bool campaign = false;
    std::vector<int> autoplayGuns;  // the guns it may fire; empty: all it owns
    std::string autoplaySkill;  // a PlayerSkill name; empty: the expert
    const PlayerSkill& skill() const;

    // Without a script the headless run lasts this long unless the game
    // quits first.
    static constexpr double kDefaultSeconds = 10.0;
    // The longest stretch of game time one run, wait, drag or `until` may
    // ask for: a virtual day (5,184,000 frames).
    static constexpr double kMostSeconds = 86400.0;
    // The latest wall clock --time may give: 9999-12-31 23:59:59 UTC, so
    // that the calendar (and a run of any length) never leaves the clock's
    // range.
    static constexpr std::int64_t kLatestTime = 253402300799;

    // False, with the reason in `error`, when the line is not understood.
    static bool parse(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);
    // One option's value read into `options` as the command line reads it;
    // false, with what the option takes in `expects`, when the value will
    // not do (or the option takes none). A script's start lines (seed,
    // time, zone, start-level) are read through here, so that a script
    // takes exactly what the command line takes.
    static bool readValue(const std::string& option, const std::string& value, HostOptions& options,
                          std::string& expects);
    static const char* usage();
    // Every option the command line takes, for the help and the manual
    // page to be held to.
    static std::vector<std::string> names();
};
