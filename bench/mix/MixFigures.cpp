/*
 * Measures peak, mean power and clipping over a stretch of an interleaved stereo mix, and finds in
 * a score the stretch with the most effect starts.
 */
#include "bench/mix/MixFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bench/mix/MixRenderer.h"

MixFigures MixFigures::of(const std::vector<std::int16_t>& samples, double fromSeconds, double toSeconds) {
    // Two samples a frame keep the index on a channel pair: 1.5 s gives 132300. Negative times
    // become 0, late ones the sample count.
    const auto index = [&](double seconds) {
        return std::min(samples.size(), 2 * static_cast<std::size_t>(std::max(0.0, seconds) * MixRenderer::kRate));
    };
    const std::size_t from = index(fromSeconds), to = index(toSeconds);
    MixFigures figures;
    if (to <= from) return figures;
    int peak = 0;
    double power = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const int s = samples[i];
        peak = std::max(peak, std::abs(s));
        power += (s / 32768.0) * (s / 32768.0);
        if (s >= 32767 || s <= -32768) ++figures.clipped;
    }
    // The floors turn silence into -200 dB, the same as an empty stretch.
    figures.peakDb = 20.0 * std::log10(std::max(1e-10, peak / 32768.0));
    figures.rmsDb = 10.0 * std::log10(std::max(1e-20, power / static_cast<double>(to - from)));
    return figures;
}

double busiestStretch(const std::vector<AudioCall>& calls, double from, double to, double seconds) {
    double best = from;
    // Below any count, so the first window wins even without effects; ties keep the earliest.
    int most = -1;
    for (double start = from;; start += 1.0) {
        const int started = static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const AudioCall& call) {
            return call.kind == AudioCall::Kind::PlayEffect && call.seconds >= start && call.seconds < start + seconds;
        }));
        if (started > most) {
            most = started;
            best = start;
        }
        // From 10 to 13 with 2 seconds, starts 10 and 11 are tried.
        if (start + 1.0 + seconds > to) break;
    }
    return best;
}
