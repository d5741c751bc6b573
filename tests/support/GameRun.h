#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One start of the `lastwall` program in headless mode, as a player's
// device would see it: a fresh process on a data folder that outlives it.
// A whole file as text; empty when it cannot be read.
std::string readAll(const std::filesystem::path& path);

struct GameRun {
    int exitCode = -1;
    nlohmann::json report;  // null when the run wrote none
    std::string errors;     // what the program wrote to stderr
    std::string output;     // and to stdout
};

class GameRunner {
public:
    // 2026-06-15 12:00:00 UTC: noon, far from a day change.
    static constexpr std::int64_t kNoon = 1781524800;

    // Runs `program` (the built one unless told otherwise).
    explicit GameRunner(const std::string& testName, std::filesystem::path program = LASTWALL_PROGRAM);
    ~GameRunner();

    // Runs the script with the built content, this runner's data folder,
    // --time `clock` in UTC, and the extra arguments.
    GameRun play(const std::string& script, std::int64_t clock = kNoon, const std::vector<std::string>& extra = {});
    // Runs the program with exactly these arguments; a report is read when
    // `reportFile` is given. `launcher` (e.g. {"env", "-u", "DISPLAY"})
    // comes before the program on the command line.
    GameRun run(const std::vector<std::string>& arguments, const std::filesystem::path& reportFile = {},
                const std::vector<std::string>& launcher = {});

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path screenshots() const { return m_folder / "shots"; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_program;
    int m_runs = 0;
};

// Script pieces a player goes through. Points are design points.
namespace journey {
// The loading screen is up at 4.6 s and full at 8.1 s; the tap opens the
// main menu.
inline constexpr char kToMainMenu[] =
    "until screen 1 10\n"
    "wait 3.6\n"
    "tap 400 240\n"
    "until screen 2 1\n";
// The intro plays for 1.3 s and opens the award board, which takes 0.3 s to
// grow; its button sits at (397, 122).
inline constexpr char kTakeAward[] =
    "wait 2\n"
    "tap 397 122\n"
    "wait 0.5\n";
// With --start-level: the start-up's loading screen, then the battle's:
// each waits for a tap once its bar is full.
inline constexpr char kIntoBattle[] =
    "until screen 1 10\n"
    "wait 3.6\n"
    "tap 400 240\n"
    "wait 3.5\n"
    "tap 400 240\n"
    "until screen 9 1\n";
inline constexpr char kMusicSwitch[] = "tap 768 156\n";
inline constexpr char kSoundSwitch[] = "tap 768 94\n";
inline constexpr char kHelpButton[] = "tap 768 32\n";
inline constexpr char kHelpBack[] = "tap 52 453\n";
// The buttons of the exit dialog, which grows in 0.3 s.
inline constexpr char kExitNegative[] = "tap 307 120\n";
inline constexpr char kExitPositive[] = "tap 494 120\n";
}  // namespace journey
