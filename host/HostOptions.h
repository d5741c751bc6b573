#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the `lastwall` program, shared by both hosts.
struct HostOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string contentDir;  // empty: beside the program
    std::string dataDir;     // empty: the user's data folder
    // Headless only.
    std::string scriptFile;
    std::string reportFile;
    std::string screenshotDir = ".";
    std::optional<long> seed;
    std::optional<std::int64_t> startTime;
    std::string timeZone;
    std::optional<double> seconds;
    // A sprite sandbox instead of the game (Sandbox::names()).
    std::string sandbox;

    // Without a script the headless run lasts this long unless the game
    // quits first.
    static constexpr double kDefaultSeconds = 10.0;

    // False, with the reason in `error`, when the line is not understood.
    static bool parse(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);
    static const char* usage();
};
