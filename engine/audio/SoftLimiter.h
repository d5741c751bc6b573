#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The master output's limiter: what passes it never goes over the ceiling,
// and nothing is clipped. A peak follower takes the loudest sample (over
// all channels) of the last 20 ms, a half wave of the lowest bass, so the
// gain does not ripple within a wave; it rises at once and falls back over
// `releaseSeconds`. Below the knee the sound passes untouched; above it the
// follower's level is bent smoothly towards the ceiling and every sample is
// scaled by that bend, so a loud moment is turned down as a whole instead of
// having its waves cut.
class SoftLimiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    static constexpr float kKnee = 0.5f;       // -6 dBFS

    SoftLimiter(int rate, int channels, double releaseSeconds = 0.15);

    // Interleaved samples, in place.
    void process(float* samples, std::size_t frames);
    // The gain applied to the last frame (1 when nothing was limited).
    float gain() const { return m_gain; }
    int channels() const { return m_channels; }

private:
    static constexpr double kHoldSeconds = 0.02;

    // The loudest peak of the last kHoldSeconds: a queue of peaks, each
    // louder than every later one, in a ring sized for the whole window.
    float heldPeak(float peak);

    struct Peak {
        std::uint64_t frame;
        float level;
    };
    int m_channels;
    std::uint64_t m_holdFrames;
    float m_fall;  // the follower's factor per frame while it falls
    std::vector<Peak> m_window;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    std::uint64_t m_frame = 0;
    float m_level = 0.0f;
    float m_gain = 1.0f;
};

}  // namespace eng
