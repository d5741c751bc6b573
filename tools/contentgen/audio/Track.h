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

// A sample buffer being mixed from tones and noise, mono or stereo (its
// frames interleaved). All times are in seconds from the start of the
// track; frequency sweeps are exponential.
class Track {
public:
    Track(int sampleRate, double seconds, int channels = 1);

    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }
    const std::vector<float>& samples() const { return m_samples; }
    double seconds() const { return static_cast<double>(frames()) / m_rate; }
    // Where what is added next sits between the speakers: -1 left, 0 the
    // middle, 1 right (constant power; a mono track ignores it).
    void setPan(double pan);

    void tone(double start, double duration, double fromHz, double toHz, Wave wave, const Envelope& env,
              double gain, double vibratoHz = 0, double vibratoDepth = 0);
    // Two-operator FM: bells (ratio 3.5), brass (ratio 1), metal (odd ratios).
    void fm(double start, double duration, double carrierHz, double ratio, double index, const Envelope& env,
            double gain);
    // White noise through a low-pass whose cut-off sweeps from `fromHz` to `toHz`.
    void noise(double start, double duration, double fromHz, double toHz, const Envelope& env, double gain,
               Rng& rng);
    // White noise above `cutoffHz` (two poles): the air of a crack, a hi-hat, glitter.
    void hiss(double start, double duration, double cutoffHz, const Envelope& env, double gain, Rng& rng);
    // White noise under a steep (four-pole) low-pass whose cut-off sweeps:
    // the weight of a thump or a rumble, with no hiss above it.
    void lowNoise(double start, double duration, double fromHz, double toHz, const Envelope& env, double gain,
                  Rng& rng);
    // Band-limited noise around a sweeping centre (swishes, hiss).
    void bandNoise(double start, double duration, double fromHz, double toHz, double q, const Envelope& env,
                   double gain, Rng& rng);

    // A voice: a glottal buzz (with some breath) through three formant
    // resonators, its pitch, formants, loudness and voicing moving linearly
    // from key to key (times from `start`). `voiced` below 1 leaves more of
    // the breath alone: 0 is a whisper or an exhaled "hhh".
    struct VoiceKey {
        double t;
        double pitchHz;
        double f1, f2, f3;
        double loudness;
        double voiced = 1;
    };
    // How the throat sounds. `roughness` (0..1) shakes the buzz into a rasp,
    // as a throat in pain or a dead one makes: the pitch jitters and every
    // glottal pulse comes at its own strength. `growl` (0..1) weakens every
    // other pulse, the rattle an octave under the pitch of a strained or
    // ruined voice. `tilt` is how fast the harmonics fall off (1: a bright,
    // pressed voice; 2: a soft one).
    struct VoiceStyle {
        double breath = 0.25;
        double roughness = 0;
        double growl = 0;
        double vibratoHz = 5.5;
        double vibratoDepth = 0.015;
        double tilt = 1;
    };
    void voice(double start, const std::vector<VoiceKey>& keys, const VoiceStyle& style, double gain, Rng& rng);

    // Mixes the samples that ran past the end back onto the start, so that a
    // loop has no gap (for music).
    void wrapTail();
    // The RMS of the loudest 50 ms, in dB below full scale: the loudness the
    // manifest gives every sound.
    double loudnessDb() const;
    // Scales to that loudness, a soft limiter keeping the peaks under the
    // ceiling (-1.5 dBFS unless given).
    void setLoudness(double db, double ceiling = kDefaultCeiling);
    static constexpr double kDefaultCeiling = 0.84;

private:
    std::size_t frames() const { return m_samples.size() / static_cast<std::size_t>(m_channels); }
    std::size_t indexOf(double t) const;
    void add(std::size_t frame, double value);
    int m_rate;
    int m_channels;
    double m_left = 1.0, m_right = 1.0;
    std::vector<float> m_samples;
    std::vector<float> m_overflow;
};

double noteHz(int midiNote);

}  // namespace contentgen
