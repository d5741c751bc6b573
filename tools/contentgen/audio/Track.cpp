#include "Track.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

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

double sweep(double from, double to, double fraction) { return from * std::pow(to / from, fraction); }

}  // namespace

double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

double Envelope::at(double t, double duration) const {
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double left = duration - t;
    if (left < release) level *= std::max(0.0, left / release);
    return level;
}

Track::Track(int sampleRate, double seconds)
    : m_rate(sampleRate), m_samples(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}

std::size_t Track::indexOf(double t) const { return static_cast<std::size_t>(std::max(0.0, t) * m_rate); }

void Track::add(std::size_t index, double value) {
    if (index < m_samples.size()) {
        m_samples[index] += static_cast<float>(value);
        return;
    }
    const std::size_t over = index - m_samples.size();
    if (over >= m_overflow.size()) m_overflow.resize(over + 1, 0.0f);
    m_overflow[over] += static_cast<float>(value);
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
        const double alpha = 1 - std::exp(-2 * M_PI * cutoff / m_rate);
        state += alpha * (rng.range(-1, 1) - state);
        add(first + i, gain * env.at(t, duration) * state * 1.6);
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
        const double high = rng.range(-1, 1) - low - band / q;
        band += f * high;
        low += f * band;
        add(first + i, gain * env.at(t, duration) * band);
    }
}

void Track::wrapTail(std::vector<float>& tail) {
    tail.swap(m_overflow);
    for (std::size_t i = 0; i < tail.size() && i < m_samples.size(); ++i) m_samples[i] += tail[i];
    m_overflow.clear();
}

void Track::normalize(double peak) {
    float loudest = 0;
    for (float s : m_samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    const double scale = peak / loudest * 1.15;
    for (float& s : m_samples) s = static_cast<float>(peak * std::tanh(s * scale / peak));
}

}  // namespace contentgen
