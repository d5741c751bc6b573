#pragma once

#include <cstdint>
#include <cstdlib>

// Puts the generator in the state whose next lrand48() answers `value`
// (the top 31 of its 48 bits): the previous state is found by undoing one
// step of the generator's linear congruence.
inline void nextDrawIs(long value) {
    constexpr std::uint64_t kMultiplier = 0x5DEECE66Dull;
    constexpr std::uint64_t kIncrement = 0xB;
    constexpr std::uint64_t kMask = (1ull << 48) - 1;
    std::uint64_t inverse = kMultiplier;  // Newton's steps double the correct bits
    for (int i = 0; i < 6; ++i) inverse *= 2 - kMultiplier * inverse;
    const std::uint64_t next = static_cast<std::uint64_t>(value) << 17;
    const std::uint64_t state = (inverse * (next - kIncrement)) & kMask;
    unsigned short seed[3] = {static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
                              static_cast<unsigned short>(state >> 32)};
    seed48(seed);
}

// lrand48's largest answer, 2^31 - 1: as a float over 2^31 it rounds to 1.
constexpr long kLargestDraw = 2147483647;
