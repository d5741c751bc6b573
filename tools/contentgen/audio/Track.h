#pragma once

#include <vector>

#include "tools/contentgen/Rng.h"

namespace contentgen {

enum class Wave { Sine, Square, Saw, Triangle };

// Loudness over a note: rises in `attack` seconds, then falls exponentially
// with the time constant `decay` (a long decay holds the note), and fades
// out over `release` seconds before the note's end.
struct Envelope {
    double attack = 0.005;
    double decay = 10.0;
    double release = 0.02;
    double at(double t, double duration) const;
};

// A mono sample buffer being mixed from tones and noise. All times are in
// seconds from the start of the track; frequency sweeps are exponential.
class Track {
public:
    Track(int sampleRate, double seconds);

    int sampleRate() const { return m_rate; }
    const std::vector<float>& samples() const { return m_samples; }
    double seconds() const { return static_cast<double>(m_samples.size()) / m_rate; }

    void tone(double start, double duration, double fromHz, double toHz, Wave wave, const Envelope& env,
              double gain, double vibratoHz = 0, double vibratoDepth = 0);
    // Two-operator FM: bells (ratio 3.5), brass (ratio 1), metal (odd ratios).
    void fm(double start, double duration, double carrierHz, double ratio, double index, const Envelope& env,
            double gain);
    // White noise through a low-pass whose cut-off sweeps from `fromHz` to `toHz`.
    void noise(double start, double duration, double fromHz, double toHz, const Envelope& env, double gain,
               Rng& rng);
    // Band-limited noise around a sweeping centre (swishes, hiss).
    void bandNoise(double start, double duration, double fromHz, double toHz, double q, const Envelope& env,
                   double gain, Rng& rng);

    // A voice: a glottal buzz (with some breath) through three formant
    // resonators, its pitch, formants and loudness moving linearly from key
    // to key (times from `start`), with a singer's vibrato.
    struct VoiceKey {
        double t;
        double pitchHz;
        double f1, f2, f3;
        double loudness;
    };
    void voice(double start, const std::vector<VoiceKey>& keys, double breath, double gain, Rng& rng);

    // Mixes the samples that ran past the end back onto the start, so that a
    // loop has no gap (for music).
    void wrapTail();
    // The RMS of the loudest 50 ms, in dB below full scale: the loudness the
    // manifest gives every sound.
    double loudnessDb() const;
    // Scales to that loudness, a soft limiter keeping the peaks under full
    // scale.
    void setLoudness(double db);

private:
    std::size_t indexOf(double t) const;
    void add(std::size_t index, double value);
    int m_rate;
    std::vector<float> m_samples;
    std::vector<float> m_overflow;
};

double noteHz(int midiNote);

}  // namespace contentgen
