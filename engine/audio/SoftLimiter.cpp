#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The level the limiter lets through for a follower level: itself up to
// the knee, then a curve that leaves it with slope one and approaches the
// ceiling without reaching it.
float bent(float level) {
    if (level <= SoftLimiter::kKnee) return level;
    constexpr float room = SoftLimiter::kCeiling - SoftLimiter::kKnee;
    return SoftLimiter::kKnee + room * std::tanh((level - SoftLimiter::kKnee) / room);
}

}  // namespace

SoftLimiter::SoftLimiter(int rate, int channels, double releaseSeconds)
    : m_channels(std::max(1, channels)),
      m_holdFrames(static_cast<std::uint64_t>(kHoldSeconds * std::max(1, rate))),
      m_fall(static_cast<float>(std::exp(-1.0 / (std::max(1e-3, releaseSeconds) * std::max(1, rate))))),
      m_window(m_holdFrames + 1) {}

float SoftLimiter::heldPeak(float peak) {
    const std::size_t size = m_window.size();
    // The oldest leaves first, so the ring never holds more than the window.
    if (m_count > 0 && m_window[m_first].frame + m_holdFrames < m_frame) {
        m_first = (m_first + 1) % size;
        --m_count;
    }
    while (m_count > 0 && m_window[(m_first + m_count - 1) % size].level <= peak) --m_count;
    m_window[(m_first + m_count) % size] = Peak{m_frame, peak};
    ++m_count;
    ++m_frame;
    return m_window[m_first].level;
}

void SoftLimiter::process(float* samples, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* at = samples + frame * static_cast<std::size_t>(m_channels);
        float peak = 0.0f;
        // std::max passes a NaN by; an infinity (a broken decoder) would
        // stick the gain at zero, so it counts as the ceiling.
        for (int c = 0; c < m_channels; ++c) peak = std::max(peak, std::fabs(at[c]));
        if (!std::isfinite(peak)) peak = kCeiling;
        m_level = std::max(heldPeak(peak), m_level * m_fall);
        m_gain = m_level > kKnee ? bent(m_level) / m_level : 1.0f;
        for (int c = 0; c < m_channels; ++c) at[c] = std::isfinite(at[c]) ? at[c] * m_gain : 0.0f;
    }
}

}  // namespace eng
