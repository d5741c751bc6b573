#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/RandomDraw.h"
#include "tests/support/NextDraw.h"

namespace {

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
