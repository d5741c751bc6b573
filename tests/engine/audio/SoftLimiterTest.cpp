#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/SoftLimiter.h"

namespace {

using eng::SoftLimiter;

constexpr int kRate = 44100;

// Stereo frames of a sine, the same on both channels.
std::vector<float> sine(double amplitude, double hz, double seconds) {
    std::vector<float> frames;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const auto s = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / kRate));
        frames.push_back(s);
        frames.push_back(s);
    }
    return frames;
}

float peakOf(const std::vector<float>& frames, std::size_t from = 0) {
    float peak = 0;
    for (std::size_t i = from; i < frames.size(); ++i) peak = std::max(peak, std::fabs(frames[i]));
    return peak;
}

TEST(SoftLimiterTest, SoundUnderTheKneePassesUntouched) {
    SoftLimiter limiter(kRate, 2);
    const std::vector<float> dry = sine(0.45, 440, 0.2);
    std::vector<float> wet = dry;
    limiter.process(wet.data(), wet.size() / 2);
    EXPECT_EQ(wet, dry);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

// Sums that go over full scale, as a battle's busiest moment adds up: none
// comes out over -1 dBFS, and none is cut flat: once the gain has settled,
// every sample is the input scaled by one gain, so the wave keeps its shape.
TEST(SoftLimiterTest, LoudSumsStayUnderTheCeilingWithTheirShape) {
    for (const double amplitude : {0.7, 1.0, 1.6, 4.0}) {
        SCOPED_TRACE(amplitude);
        SoftLimiter limiter(kRate, 2);
        const std::vector<float> dry = sine(amplitude, 220, 0.5);
        std::vector<float> wet = dry;
        limiter.process(wet.data(), wet.size() / 2);
        EXPECT_LT(peakOf(wet), SoftLimiter::kCeiling);
        EXPECT_GT(peakOf(wet), SoftLimiter::kKnee);
        const std::size_t settled = wet.size() / 2;
        const auto top = std::max_element(dry.begin() + static_cast<std::ptrdiff_t>(settled), dry.end());
        const float ratio = wet[static_cast<std::size_t>(top - dry.begin())] / *top;
        for (std::size_t i = settled; i < wet.size(); ++i) {
            ASSERT_NEAR(wet[i], dry[i] * ratio, 1e-3) << "sample " << i;
        }
    }
}

TEST(SoftLimiterTest, TheGainComesBackAfterALoudMoment) {
    SoftLimiter limiter(kRate, 2, 0.1);
    std::vector<float> loud = sine(2.0, 220, 0.1);
    limiter.process(loud.data(), loud.size() / 2);
    EXPECT_LT(limiter.gain(), 0.5f);
    // Ten release times of quiet later, a quiet sound passes at full level.
    std::vector<float> quiet = sine(0.3, 220, 1.0);
    limiter.process(quiet.data(), quiet.size() / 2);
    EXPECT_NEAR(peakOf(quiet, quiet.size() / 2), 0.3f, 0.01f);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(SoftLimiterTest, ASampleThatIsNotANumberIsSilencedAndDoesNotStickTheGain) {
    SoftLimiter limiter(kRate, 2, 0.1);
    std::vector<float> frames = sine(0.3, 220, 1.0);
    frames[10] = std::numeric_limits<float>::quiet_NaN();
    frames[11] = std::numeric_limits<float>::infinity();
    limiter.process(frames.data(), frames.size() / 2);
    EXPECT_EQ(frames[10], 0.0f);
    EXPECT_EQ(frames[11], 0.0f);
    EXPECT_NEAR(peakOf(frames, frames.size() / 2), 0.3f, 0.01f);
}

}  // namespace
