// The content generator's mastering: a sound is brought to its loudness and
// encoded so that, decoded by the game's own mixer, it peaks at or under
// -1 dBFS, even where the encoder's filtering raises the peaks of one pass.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/DecodedSamples.h"
#include "tools/contentgen/audio/SoundBank.h"
#include "tools/contentgen/audio/Track.h"

namespace {

using contentgen::Track;

constexpr int kRate = 44100;

class MasteringTest : public DecodingMixerTest {
protected:
    MasteringTest() : DecodingMixerTest(kRate, 1) {}

    // The samples SDL_mixer decodes from the bytes (mono, 44.1 kHz).
    static std::vector<std::int16_t> decoded(const std::vector<unsigned char>& mp3) {
        return takeSamples(Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1));
    }
};

double peakDb(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20 * std::log10(std::max(1, peak) / 32768.0);
}

// A low sawtooth at a high loudness: its edges are the peaks the encoder
// raises the most.
Track sawtooth() {
    Track t(kRate, 0.5);
    t.tone(0, 0.5, 110, 110, contentgen::Wave::Saw, contentgen::Envelope{0.001, 10, 0.01}, 1.0);
    return t;
}

Track squareBursts() {
    Track t(kRate, 0.6);
    for (int i = 0; i < 3; ++i) {
        t.tone(i * 0.2, 0.15, 180, 180, contentgen::Wave::Square, contentgen::Envelope{0.0005, 10, 0.005}, 1.0);
    }
    return t;
}

// A burst of noise: its loudness sits close to its peaks.
Track crack() {
    Track t(kRate, 0.4);
    contentgen::Rng rng("mastering");
    t.hiss(0, 0.3, 2000, contentgen::Envelope{0.001, 0.05, 0.02}, 1.0, rng);
    return t;
}

TEST_F(MasteringTest, OnePassOfLimitingAndEncodingCanDecodeOverTheCeiling) {
    Track once = sawtooth();
    once.setLoudness(-4.0);
    std::string error;
    const std::vector<unsigned char> mp3 = contentgen::encodeMp3(once, 96, error);
    ASSERT_FALSE(mp3.empty()) << error;
    // The limiter left the samples under -1.5 dBFS; the decoder gives more back.
    EXPECT_GT(peakDb(decoded(mp3)), -1.0);
}

TEST_F(MasteringTest, AMasteredSoundDecodesUnderMinusOneDbAtItsLoudness) {
    struct Case {
        const char* name;
        Track track;
        double loudnessDb;
    };
    Track sine(kRate, 0.5);
    sine.tone(0, 0.5, 1000, 1000, contentgen::Wave::Sine, contentgen::Envelope{0.01, 10, 0.02}, 1.0);
    const Case cases[] = {{"sawtooth", sawtooth(), -4.0},
                          {"square bursts", squareBursts(), -4.0},
                          {"sine", sine, -10.0},
                          {"crack", crack(), -12.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::vector<unsigned char> mp3 = contentgen::masteredMp3(c.track, c.loudnessDb, 96, error);
        ASSERT_FALSE(mp3.empty()) << error;
        EXPECT_LE(contentgen::decodedPeak(mp3), contentgen::kMostDecodedPeak);
        const std::vector<std::int16_t> samples = decoded(mp3);
        ASSERT_FALSE(samples.empty()) << Mix_GetError();
        // SDL_mixer's decoder is not LAME's: a hair of rounding between them.
        EXPECT_LE(peakDb(samples), -0.95);
        // The ceiling came down, not the level: the loudest 50 ms stay on target.
        const std::size_t window = kRate / 20;
        double sum = 0, loudest = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
            if (i >= window) sum -= (samples[i - window] / 32768.0) * (samples[i - window] / 32768.0);
            loudest = std::max(loudest, sum);
        }
        EXPECT_NEAR(10 * std::log10(loudest / window), c.loudnessDb, 1.0);
    }
}

// Noise as loud as -4 dB cannot peak under -1 dBFS once encoded: the
// generator says so instead of writing a file that clips.
TEST_F(MasteringTest, ALoudnessThatCannotStayUnderTheCeilingIsAnError) {
    std::string error;
    EXPECT_TRUE(contentgen::masteredMp3(crack(), -4.0, 96, error).empty());
    EXPECT_NE(error.find("-1 dBFS"), std::string::npos) << error;
}

}  // namespace
