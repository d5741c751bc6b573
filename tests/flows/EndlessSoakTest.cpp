#include <gtest/gtest.h>

#include <string>

#include "host/players/EndlessSoak.h"

// The one-minute version of bench/endless_soak_bench: a minute of endless
// play by the scripted boss hunter, then two retries and a quit. Resident
// memory is the benchmark's to measure (here it would also count the
// sanitizers' own keeping); the live nodes and textures tell a leak.
TEST(EndlessSoakTest, AMinuteOfPlayLeavesNothingBehind) {
    EndlessSoak::Result result;
    std::string error;
    ASSERT_TRUE(EndlessSoak::run(LASTWALL_CONTENT_DIR, 60.0, 10.0, result, error)) << error;
    ASSERT_EQ(result.samples.size(), 6u);
    EXPECT_GE(result.bossesDestroyed, 1) << "the hunter destroys bosses";
    EXPECT_GT(result.samples.back().wallHp, 0);
    const EndlessSoak::Sample& settled = result.samples[1];
    for (const EndlessSoak::Sample& sample : result.samples) {
        EXPECT_EQ(sample.textures, settled.textures) << "at " << sample.seconds << " s";
        EXPECT_LE(sample.nodes, settled.nodes + 100) << "at " << sample.seconds << " s";
    }
    EXPECT_EQ(result.nodesAfterFirstQuit, result.nodesAfterSecondQuit);
    EXPECT_EQ(result.texturesAfterFirstQuit, result.texturesAfterSecondQuit);
}
