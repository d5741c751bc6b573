#include "engine/audio/EffectPitch.h"

#include <gtest/gtest.h>

#include <vector>

// The plays of an effect with a spread cycle through five speeds, as made
// first; every effect keeps its own cycle, and one without a spread (or
// whose spread was taken back) always plays as made.
TEST(EffectPitchTest, PlaysCycleThroughFiveSpeedsWithinTheSpread) {
    eng::EffectPitch pitch;
    pitch.setSpread("sound/shot.mp3", 0.04);
    pitch.setSpread("sound/groan.mp3", 0.1);
    std::vector<double> shots, groans, clicks;
    for (int i = 0; i < 6; ++i) {
        shots.push_back(pitch.nextSpeed("sound/shot.mp3"));
        if (i < 2) groans.push_back(pitch.nextSpeed("sound/groan.mp3"));
        clicks.push_back(pitch.nextSpeed("sound/click.mp3"));
    }
    const std::vector<double> expectedShots = {1.0, 1.04, 0.98, 1.02, 0.96, 1.0};
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_DOUBLE_EQ(shots[i], expectedShots[i]) << i;
    EXPECT_DOUBLE_EQ(groans[0], 1.0);
    EXPECT_DOUBLE_EQ(groans[1], 1.1);
    EXPECT_EQ(clicks, std::vector<double>(6, 1.0));

    pitch.setSpread("sound/shot.mp3", 0);
    EXPECT_DOUBLE_EQ(pitch.nextSpeed("sound/shot.mp3"), 1.0);
    EXPECT_DOUBLE_EQ(pitch.nextSpeed("sound/shot.mp3"), 1.0);
}
