#pragma once

#include <string>
#include <vector>

#include "bench/mix/AudioCall.h"

// A battle's score: its calls, when the battle screen came up and when the
// recording ended, in seconds from the start of the game.
struct Recording {
    std::vector<AudioCall> calls;
    double battleStart = 0.0;
    double end = 0.0;
};

// Battles played in this process on the built content, headless, with every
// audio call the game makes recorded at its virtual time (seconds from the
// start of the game, the start-up's loading included, so that the music and
// the preloads are in the score).
namespace BattleRecording {

// A level battle played by the autoplay from a fresh store until its
// result (or `mostSeconds`).
bool level(const std::string& contentDir, int level, std::uint64_t seed, double mostSeconds,
           Recording& recording, std::string& error);

// The endless battle for `seconds`: the boss hunter holds the trigger on
// the boss, and every bomb that is ready is thrown at it. The wall is made
// strong enough to last.
bool endless(const std::string& contentDir, double seconds, Recording& recording, std::string& error);

}  // namespace BattleRecording
