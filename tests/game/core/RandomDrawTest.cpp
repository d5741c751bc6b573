#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "game/core/RandomDraw.h"

namespace {

// Puts the generator in the state whose next lrand48() answers `value`
// (the top 31 of its 48 bits): the previous state is found by undoing one
// step of the generator's linear congruence.
void nextDrawIs(long value) {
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

constexpr long kLargestDraw = 2147483647;

TEST(RandomDrawTest, TheGeneratorCanBeSetToAnyNextDraw) {
    for (long value : {0L, 1L, 12345L, kLargestDraw}) {
        nextDrawIs(value);
        EXPECT_EQ(lrand48(), value);
    }
}

TEST(RandomDrawTest, DrawsStayBelowOneAndIndexesInsideTheirRange) {
    nextDrawIs(0);
    EXPECT_EQ(randomUnit(), 0.0);
    nextDrawIs(kLargestDraw);
    EXPECT_LT(randomUnit(), 1.0);
    // The salvo's three offsets, the float count, the smoke's side, the
    // attack choice: the largest draw names the last one, never one past it.
    for (int k : {2, 3, 100}) {
        SCOPED_TRACE(k);
        nextDrawIs(kLargestDraw);
        EXPECT_EQ(randomBelow(k), k - 1);
        nextDrawIs(0);
        EXPECT_EQ(randomBelow(k), 0);
    }
}

}  // namespace
