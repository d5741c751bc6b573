/*
 * Synthesises sounds and music by mixing layers into one buffer of interleaved float samples, then
 * brings the result to a target loudness. Each generator works out one mono value per frame,
 * usually a wave or filtered noise times an envelope, and add() places it with the current pan.
 * Layers only ever add up, so their order matters just for the pan in force and for the numbers
 * drawn from a shared Rng. What runs past the end collects in an overflow that wrapTail() folds
 * back onto the start. Loudness comes last, because it measures and limits only the main buffer.
 */
#include "tools/contentgen/audio/Track.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

// Phase counts cycles, not radians, and only its fraction matters, so callers may let it grow
// without wrapping it. Saw and triangle start a cycle at -1, the sine at 0.
double waveAt(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * M_PI * p);
        case Wave::Square: return p < 0.5 ? 0.8 : -0.8;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

// Moves by equal ratios rather than equal steps, as the ear hears pitch: halfway from 130 to 42 Hz
// is about 74, not 86. Both ends must be above zero; equal ends give a constant.
double sweep(double from, double to, double fraction) { return from * std::pow(to / from, fraction); }

}  // namespace

double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A linear rise, then an exponential fall in which decay is the time to drop to 37 %, not to
// silence. The release is a further factor over the last seconds, so the sound ends at zero
// however slow the decay is. With attack 0.002 and decay 0.08, the level at 0.082 s is 0.37. An
// attack of 0 skips the division.
double Envelope::at(double t, double duration) const {
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double left = duration - t;
    if (left < release) level *= std::max(0.0, left / release);
    return level;
}

// Any channel count but 2 becomes mono. The buffer's size uses m_channels, so that member has to
// be declared before m_samples.
Track::Track(int sampleRate, double seconds, int channels)
    : m_rate(sampleRate),
      m_channels(channels == 2 ? 2 : 1),
      m_samples(static_cast<std::size_t>(seconds * sampleRate) * static_cast<std::size_t>(m_channels), 0.0f) {
    setPan(0);
}

// Equal-power panning: the squares of the two gains add up to 1, so a sound keeps its power as it
// moves. Pan 0 gives 0.707 on both sides, 0.8 gives about 0.16 left and 0.99 right. The setting
// holds for every later layer until it is changed.
void Track::setPan(double pan) {
    if (m_channels == 1) return;
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
    m_left = std::cos(angle);
    m_right = std::sin(angle);
}

// Gives a frame, not a sample index; add() multiplies by the channels. Negative times start at
// frame 0.
std::size_t Track::indexOf(double t) const { return static_cast<std::size_t>(std::max(0.0, t) * m_rate); }

void Track::add(std::size_t frame, double value) {
    const auto channels = static_cast<std::size_t>(m_channels);
    const std::size_t index = frame * channels;
    std::vector<float>* into = &m_samples;
    std::size_t at = index;
    // Positions past the end restart from 0 in the overflow, which grows as needed. In a stereo
    // track of 100 frames, frame 103 is index 206 and lands at 6 and 7. The buffer holds whole
    // frames, so a left and right pair is never split.
    if (index >= m_samples.size()) {
        at = index - m_samples.size();
        if (at + channels > m_overflow.size()) m_overflow.resize(at + channels, 0.0f);
        into = &m_overflow;
    }
    if (channels == 1) {
        (*into)[at] += static_cast<float>(value);
    } else {
        (*into)[at] += static_cast<float>(value * m_left);
        (*into)[at + 1] += static_cast<float>(value * m_right);
    }
}

void Track::tone(double start, double duration, double fromHz, double toHz, Wave wave, const Envelope& env,
                 double gain, double vibratoHz, double vibratoDepth) {
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(duration * m_rate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        double hz = sweep(fromHz, toHz, t / duration);
        if (vibratoHz > 0) hz *= 1 + vibratoDepth * std::sin(2 * M_PI * vibratoHz * t);
        // The phase is summed step by step because the pitch moves: computing it as hz * t would
        // make it jump whenever hz changes.
        phase += hz / m_rate;
        add(first + i, gain * env.at(t, duration) * waveAt(wave, phase));
    }
}

void Track::fm(double start, double duration, double carrierHz, double ratio, double index, const Envelope& env,
               double gain) {
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(duration * m_rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double level = env.at(t, duration);
        // The envelope scales the modulation as well as the volume, so a note loses its overtones
        // as it fades, like a struck bell.
        const double modulator = index * level * std::sin(2 * M_PI * carrierHz * ratio * t);
        add(first + i, gain * level * std::sin(2 * M_PI * carrierHz * t + modulator));
    }
}

void Track::noise(double start, double duration, double fromHz, double toHz, const Envelope& env, double gain,
                  Rng& rng) {
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(duration * m_rate);
    double state = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double cutoff = sweep(fromHz, toHz, t / duration);
        // One-pole low-pass coefficient, worked out anew for each frame since the cutoff sweeps.
        // At 44100 Hz, 7000 Hz gives about 0.63 and 1800 Hz about 0.23: the smaller it is, the
        // duller the noise.
        const double alpha = 1 - std::exp(-2 * M_PI * cutoff / m_rate);
        state += alpha * (rng.range(-1, 1) - state);
        add(first + i, gain * env.at(t, duration) * state * 1.6);
    }
}

void Track::hiss(double start, double duration, double cutoffHz, const Envelope& env, double gain, Rng& rng) {
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(duration * m_rate);
    const double alpha = 1 - std::exp(-2 * M_PI * cutoffHz / m_rate);
    double low1 = 0, low2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double white = rng.range(-1, 1);
        low1 += alpha * (white - low1);
        low2 += alpha * (low1 - low2);
        // Subtracting the twice low-passed noise from the white noise leaves the highs.
        add(first + i, gain * env.at(t, duration) * (white - low2));
    }
}

void Track::lowNoise(double start, double duration, double fromHz, double toHz, const Envelope& env, double gain,
                     Rng& rng) {
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(duration * m_rate);
    // Two state-variable low-passes in a row, each damped to a flat top (q 0.7).
    double low[2] = {0, 0}, band[2] = {0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        // The cap at a sixth of the sample rate keeps f at 1 or below; with this damping the
        // filter turns unstable just above that.
        const double f = 2 * std::sin(M_PI * std::min(sweep(fromHz, toHz, t / duration), m_rate / 6.0) / m_rate);
        double x = rng.range(-1, 1);
        for (int stage = 0; stage < 2; ++stage) {
            // The order matters: band takes the new high, and low takes the new band. The first
            // stage's low is then the second's input.
            const double high = x - low[stage] - band[stage] * 1.41;
            band[stage] += f * high;
            low[stage] += f * band[stage];
            x = low[stage];
        }
        add(first + i, gain * env.at(t, duration) * x * 1.7);
    }
}

void Track::bandNoise(double start, double duration, double fromHz, double toHz, double q, const Envelope& env,
                      double gain, Rng& rng) {
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(duration * m_rate);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const double f = 2 * std::sin(M_PI * std::min(sweep(fromHz, toHz, t / duration), m_rate / 6.0) / m_rate);
        // A higher q damps the band less, which makes it narrower and more like a pitch.
        const double high = rng.range(-1, 1) - low - band / q;
        band += f * high;
        low += f * band;
        add(first + i, gain * env.at(t, duration) * band);
    }
}

namespace {

// Blends linearly between the two keys around t and holds the first and last key outside them.
// Keys must be non-empty and sorted by time.
Track::VoiceKey voiceAt(const std::vector<Track::VoiceKey>& keys, double t) {
    if (t <= keys.front().t) return keys.front();
    for (std::size_t k = 1; k < keys.size(); ++k) {
        if (t > keys[k].t) continue;
        const Track::VoiceKey& a = keys[k - 1];
        const Track::VoiceKey& b = keys[k];
        // The floor on the gap avoids dividing by zero when two keys share a time.
        const double f = (t - a.t) / std::max(1e-6, b.t - a.t);
        auto mix = [f](double x, double y) { return x + (y - x) * f; };
        return {t, mix(a.pitchHz, b.pitchHz), mix(a.f1, b.f1), mix(a.f2, b.f2), mix(a.f3, b.f3), mix(a.loudness, b.loudness)};
    }
    return keys.back();
}

// A two-pole resonator whose centre may move from sample to sample, scaled
// to a gain of one at its centre.
struct Resonator {
    double y1 = 0, y2 = 0;
    double step(double x, double hz, double bandwidth, double rate) {
        // A narrower bandwidth brings r closer to 1, so the resonator rings longer. It must stay
        // below 1 for the ringing to die away.
        const double r = std::exp(-M_PI * bandwidth / rate);
        const double theta = 2 * M_PI * hz / rate;
        const double scale = (1 - r) * std::sqrt(1 - 2 * r * std::cos(2 * theta) + r * r);
        const double y = scale * x + 2 * r * std::cos(theta) * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

// Source and filter: a buzz plus breath runs through three parallel resonators at the formants.
// Key times count from start, and the last one sets the length.
void Track::voice(double start, const std::vector<VoiceKey>& keys, const VoiceStyle& style, double gain, Rng& rng) {
    if (keys.empty()) return;
    const std::size_t first = indexOf(start);
    const std::size_t count = static_cast<std::size_t>(keys.back().t * m_rate);
    Resonator formants[3];
    const double weights[3] = {1.0, 0.7, 0.35}, bandwidths[3] = {110, 140, 200};
    // The harmonics' strengths, down to the lowest pitch's count.
    std::vector<double> harmonicLevel(1, 0.0);
    double phase = 0, jitter = 0, pulse = 1;
    long long period = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_rate;
        const VoiceKey key = voiceAt(keys, t);
        // The jitter wanders slowly (a low-passed random walk), not from sample to sample.
        jitter += 0.002 * (rng.range(-1, 1) - jitter);
        const double hz = key.pitchHz * (1 + style.vibratoDepth * std::sin(2 * M_PI * style.vibratoHz * t) +
                                         style.roughness * 3 * jitter);
        const double before = phase;
        phase += hz / m_rate;
        // A whole number crossed means a new cycle of the voice. Strength changes only here, so it
        // stays steady within a cycle; growl weakens every other one, which adds a tone an octave
        // below.
        if (std::floor(phase) != std::floor(before)) {
            pulse = 1 - style.roughness * rng.unit();
            if (++period % 2) pulse *= 1 - style.growl;
        }
        // A buzz of the harmonics below a quarter of the sample rate, falling off
        // as a voice's do, plus breath.
        const int harmonics = std::max(1, static_cast<int>(m_rate / 4.0 / hz));
        // Entry h holds 1 / h^tilt, and entry 0 is a filler so that harmonics index directly. The
        // table only grows: at 44100 Hz, 200 Hz needs 55 harmonics and 100 Hz needs 110.
        while (static_cast<int>(harmonicLevel.size()) <= harmonics) {
            harmonicLevel.push_back(1 / std::pow(static_cast<double>(harmonicLevel.size()), style.tilt));
        }
        double buzz = 0;
        for (int h = 1; h <= harmonics; ++h) buzz += std::sin(2 * M_PI * h * phase) * harmonicLevel[h];
        const double source = key.loudness * (key.voiced * pulse * buzz + style.breath * rng.range(-1, 1));
        const double centres[3] = {key.f1, key.f2, key.f3};
        double out = 0;
        for (int f = 0; f < 3; ++f) out += weights[f] * formants[f].step(source, centres[f], bandwidths[f], m_rate);
        add(first + i, gain * out);
    }
}

// A tail longer than the track is cut after one pass. Clearing the overflow keeps a second call
// from adding it twice.
void Track::wrapTail() {
    for (std::size_t i = 0; i < m_overflow.size() && i < m_samples.size(); ++i) m_samples[i] += m_overflow[i];
    m_overflow.clear();
}

// The RMS level of the loudest window, where a constant 1 is 0 dB. A running sum adds the newest
// square and drops the oldest, so the cost doesn't depend on the window. Empty and silent tracks
// give -200.
double Track::loudnessDb() const {
    // Over all channels together: a window of 50 ms of frames.
    const std::size_t window =
        std::min(m_samples.size(), static_cast<std::size_t>(0.05 * m_rate) * static_cast<std::size_t>(m_channels));
    if (window == 0) return -200;
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        sum += double(m_samples[i]) * m_samples[i];
        if (i >= window) sum -= double(m_samples[i - window]) * m_samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(std::max(1e-20, loudest / window));
}

namespace {

// Leaves samples under the knee alone and bends the rest smoothly towards
// the ceiling, which they never pass.
float limited(double s, double ceiling) {
    // At ceiling 0.9 the knee is 0.585, and a sample of 1.0 comes out near 0.858. The curve leaves
    // the knee at slope 1, so there is no corner.
    const double knee = ceiling * 0.65;
    const double magnitude = std::fabs(s);
    if (magnitude <= knee) return static_cast<float>(s);
    const double bent = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
    return static_cast<float>(std::copysign(bent, s));
}

}  // namespace

void Track::setLoudness(double db, double ceiling) {
    const std::vector<float> dry = m_samples;
    double gain = 1;
    // The limiter takes some loudness off the peaks: a few rounds find the
    // gain that lands on the target after it.
    for (int round = 0; round < 6; ++round) {
        // Each round starts from the dry samples, so limiting never piles up on limiting. Silence
        // stays silent whatever the gain.
        for (std::size_t i = 0; i < dry.size(); ++i) m_samples[i] = limited(dry[i] * gain, ceiling);
        gain *= std::pow(10.0, (db - loudnessDb()) / 20);
    }
    // The loop ends by correcting the gain, so one more pass is needed to apply it.
    for (std::size_t i = 0; i < dry.size(); ++i) m_samples[i] = limited(dry[i] * gain, ceiling);
}

}  // namespace contentgen
