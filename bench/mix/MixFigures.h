#pragma once

#include <cstdint>
#include <vector>

#include "bench/mix/AudioCall.h"

// What a stretch of a 44.1 kHz stereo 16-bit mix measures.
struct MixFigures {
    double peakDb = -200.0;     // the largest sample, dB below full scale
    double rmsDb = -200.0;      // over both channels
    std::size_t clipped = 0;    // samples at full scale (32767 or -32768)

    static MixFigures of(const std::vector<std::int16_t>& samples, double fromSeconds, double toSeconds);
};

// The start of the `seconds` long stretch, on whole seconds between `from`
// and `to`, in which the game started the most effects.
double busiestStretch(const std::vector<AudioCall>& calls, double from, double to, double seconds);
