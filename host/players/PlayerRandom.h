#pragma once

#include <cstdint>
#include <random>

// A player's own choices (how long it waits, where in a target it aims):
// drawn from its seed alone, so a run with the same seed replays exactly,
// and never from the game's generator, whose draws stay the game's.
class PlayerRandom {
public:
    explicit PlayerRandom(std::uint64_t seed) : m_engine(seed) {}

    // Uniform in [0, 1).
    double next() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::mt19937_64 m_engine;
};
