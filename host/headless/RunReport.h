#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a headless run leaves behind: where the game stands, the settings
// store, and what the game told the host.
struct RunReport {
    int screen = 0;
    std::vector<std::pair<int, int>> pages;  // (screen, param), bottom first
    int gold = 0;
    std::uint64_t frames = 0;
    double seconds = 0.0;
    // Every key of the store with its value as text ("true"/"false" for
    // switches).
    std::map<std::string, std::string> settings;
    std::vector<std::array<int, 3>> usageReports;
    std::vector<std::string> toasts;
    // The battle on screen, or the one that ended last.
    struct Battle {
        int level = -1;
        int gameOver = 0;
        int killNum = 0;
        int totalEnemies = 0;
        int spawnCount = 0;
        int wallHp = 0;
        int wallHpMax = 0;
        int battleGolden = 0;
        int weapon = -1;
        bool paused = false;
    };
    std::optional<Battle> battle;
    // The game ended itself (the exit dialog, the back key on the splash).
    bool quit = false;
    // Whether the settings store keeps what the game writes, why not, and
    // how many writes it did not keep.
    bool settingsKept = true;
    std::string settingsProblem;
    std::size_t lostWrites = 0;
    // A random storm's account: its events by kind and by the screen they
    // started on, how many it sent, how often the game was started again.
    std::map<std::string, std::uint64_t> storm;

    // Where the game stands and what its store holds, after `frames`
    // frames making `seconds` of game time; what the game told the host
    // and a storm's account are the host's to add.
    static RunReport ofGame(std::uint64_t frames, double seconds);

    std::string toJson() const;
};
