#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/mix/AudioCall.h"

// Plays a recorded score through the game's SDL_mixer backend into SDL's
// disk audio driver (44.1 kHz stereo), the way a sound card would receive
// it, and reads back what the driver wrote. The calls are made from the
// mixer's own thread between its buffers, each once the mix has reached its
// time, so the result does not depend on how fast the machine runs.
namespace MixRenderer {

struct Options {
    bool effects = true;  // false: the music alone, to measure its share
    double endSeconds = 0.0;  // the mix is taken up to this time
};

// The mix as 16-bit interleaved stereo samples from the first call on;
// false, with the reason, when the device or the file fails.
struct Result {
    std::vector<std::int16_t> samples;
    // The peak of each mixer buffer before the master limiter (1 = full
    // scale), with the time the buffer ends at: how hard the limiter works.
    std::vector<std::pair<double, float>> unlimitedPeaks;
};
bool render(const std::vector<AudioCall>& calls, const Options& options, const std::string& diskFile,
            Result& result, std::string& error);

constexpr int kRate = 44100;

}  // namespace MixRenderer
