// Every effect and music track decodes with the audio library the game uses
// and is audible: made at 44.1 kHz, not silent, peaking at or under -1 dBFS,
// at the loudness the manifest gives it, bright where its role needs it, and
// an effect starts the moment it is played.
#include "tests/support/ContentFolders.h"
#include "tests/support/DecodedSamples.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kDecodedRate = 44100;
constexpr int kChannels = 2;
// -1 dBFS, and a hair for the decoders' rounding.
constexpr int kMostPeak = 29204 + 8;

// The samples of a sound as the game's mixer decodes it (stereo, 44100 Hz,
// interleaved; a mono file sounds the same on both sides).
std::vector<std::int16_t> decoded(const std::string& file) {
    return takeSamples(Mix_LoadWAV((std::string(LASTWALL_CONTENT_DIR) + "/" + file).c_str()));
}

// The RMS of the loudest 50 ms (both channels), in dB below full scale.
double loudnessDb(const std::vector<std::int16_t>& samples) {
    const std::size_t window = kDecodedRate / 20 * kChannels;
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double s = samples[i] / 32768.0;
        sum += s * s;
        if (i >= window) sum -= (samples[i - window] / 32768.0) * (samples[i - window] / 32768.0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(std::max(1e-20, loudest / window));
}

class SoundsDecodeTest : public DecodingMixerTest {
protected:
    SoundsDecodeTest() : DecodingMixerTest(kDecodedRate, kChannels) {}
};

constexpr std::size_t kFftSize = 2048;

// The power spectrum of the left channel's kFftSize frames from `start`
// (Hann window), bin k at k * 44100 / kFftSize Hz.
std::vector<double> powerSpectrum(const std::vector<std::int16_t>& samples, std::size_t start) {
    std::vector<std::complex<double>> x(kFftSize);
    for (std::size_t i = 0; i < kFftSize; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / kFftSize);
        x[i] = samples[(start + i) * kChannels] / 32768.0 * hann;
    }
    // Radix-2 FFT, in place.
    for (std::size_t i = 1, j = 0; i < kFftSize; ++i) {
        std::size_t bit = kFftSize >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= kFftSize; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / length);
        for (std::size_t i = 0; i < kFftSize; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                const std::complex<double> a = x[i + k], b = x[i + k + length / 2] * w;
                x[i + k] = a + b;
                x[i + k + length / 2] = a - b;
            }
        }
    }
    std::vector<double> power(kFftSize / 2);
    for (std::size_t k = 0; k < kFftSize / 2; ++k) power[k] = std::norm(x[k]);
    return power;
}

// The power of a spectrum's bins from `lowHz` up to `highHz`, in dB.
double bandDb(const std::vector<double>& power, double lowHz, double highHz) {
    double sum = 1e-20;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double hz = k * double(kDecodedRate) / kFftSize;
        if (hz >= lowHz && hz < highHz) sum += power[k];
    }
    return 10 * std::log10(sum);
}

// The sound's average spectrum in third-octave bands from 60 Hz up (left
// channel), in dB relative to its loudest band: its timbre, whatever its
// loudness.
std::vector<double> spectrumDb(const std::vector<std::int16_t>& samples) {
    std::vector<double> power(kFftSize / 2, 0.0);
    for (std::size_t start = 0; (start + kFftSize) * kChannels <= samples.size(); start += kFftSize / 2) {
        const std::vector<double> frame = powerSpectrum(samples, start);
        for (std::size_t k = 0; k < kFftSize / 2; ++k) power[k] += frame[k];
    }
    std::vector<double> bands;
    for (double low = 60; low * 1.26 < kDecodedRate / 2.0; low *= 1.26) bands.push_back(bandDb(power, low, low * 1.26));
    const double loudest = *std::max_element(bands.begin(), bands.end());
    for (double& band : bands) band = std::max(band - loudest, -40.0);
    return bands;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / a.size();
}

}  // namespace

TEST_F(SoundsDecodeTest, EveryEffectDecodesAndIsAudible) {
    int effects = 0;
    for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
        const std::string path = std::string(LASTWALL_CONTENT_DIR) + "/" + audio.file;
        if (audio.music) {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << audio.file << ": " << Mix_GetError();
            if (music) Mix_FreeMusic(music);
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << audio.file << ": " << Mix_GetError();
        int peak = 0;
        std::size_t atFullScale = 0;
        for (const std::int16_t sample : takeSamples(chunk)) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
            if (std::abs(static_cast<int>(sample)) >= 32767) ++atFullScale;
        }
        // The quietest, the clicks, are mixed 26 dB under full scale.
        EXPECT_GT(peak, 3000) << audio.file << " is nearly silent";
        EXPECT_EQ(atFullScale, 0u) << audio.file << " is clipped";
        ++effects;
    }
    EXPECT_EQ(effects, 23);
}

TEST_F(SoundsDecodeTest, EveryEffectIsAudibleWithin5MsOfItsFirstSample) {
    for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
        if (audio.music) continue;
        const std::vector<std::int16_t> samples = decoded(audio.file);
        ASSERT_FALSE(samples.empty()) << audio.file << ": " << Mix_GetError();
        // Audible: 40 dB under full scale.
        const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) >= 328; });
        const double startMs = 1000.0 * static_cast<double>(first - samples.begin()) / kChannels / kDecodedRate;
        EXPECT_LE(startMs, 5.0) << audio.file << " starts late";
    }
}

TEST_F(SoundsDecodeTest, EverySoundIsAsLoudAsTheManifestSays) {
    for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
        const std::vector<std::int16_t> samples = decoded(audio.file);
        ASSERT_FALSE(samples.empty()) << audio.file << ": " << Mix_GetError();
        EXPECT_NEAR(loudnessDb(samples), audio.loudnessDb, 1.0) << audio.file;
    }
    // The mix by role: the shots and blasts that carry a battle sit well
    // above the coins and clicks that come with them.
    const auto target = [](const std::string& file) {
        for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
            if (audio.file == file) return audio.loudnessDb;
        }
        return 0.0;
    };
    for (const char* battle : {"sound/light_machine_gun.mp3", "sound/bomb0.mp3", "sound/sound_hells_messager_skill_2.mp3"}) {
        for (const char* under : {"sound/golden.mp3", "sound/jinBiChuan.mp3", "sound/click.mp3"}) {
            EXPECT_GE(target(battle) - target(under), 6.0) << battle << " against " << under;
        }
    }
}

// Each effect is recognisable on its own: no two share a timbre.
TEST_F(SoundsDecodeTest, NoTwoEffectsShareASpectrum) {
    std::vector<std::pair<std::string, std::vector<double>>> spectra;
    for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
        if (!audio.music) spectra.emplace_back(audio.file, spectrumDb(decoded(audio.file)));
    }
    for (std::size_t i = 0; i < spectra.size(); ++i) {
        for (std::size_t j = i + 1; j < spectra.size(); ++j) {
            // One recipe mixed to two loudnesses differs by 0.03 dB a band.
            EXPECT_GT(meanDifference(spectra[i].second, spectra[j].second), 2.5)
                << spectra[i].first << " sounds like " << spectra[j].first;
        }
    }
}

// The first frame header of an MP3 stream after its ID3 tag, if any.
int mp3SampleRate(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return 0;
    unsigned char bytes[4096];
    const std::size_t count = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    for (std::size_t i = 0; i + 3 < count; ++i) {
        // Sync, MPEG-1, layer III.
        if (bytes[i] != 0xFF || (bytes[i + 1] & 0xFE) != 0xFA) continue;
        static const int rates[] = {44100, 48000, 32000, 0};
        return rates[(bytes[i + 2] >> 2) & 3];
    }
    return 0;
}

// Not the dull 22 kHz sounds of before: every file is made at 44.1 kHz, and
// every decoded sample stays at or under -1 dBFS, so that the mix starts
// with headroom.
TEST_F(SoundsDecodeTest, EverySoundIsMadeAt44kHzAndPeaksUnderMinusOneDb) {
    for (const contentgen::AudioEntry& audio : shippedManifest().audio()) {
        const std::string path = std::string(LASTWALL_CONTENT_DIR) + "/" + audio.file;
        EXPECT_EQ(mp3SampleRate(path), kDecodedRate) << audio.file;
        const std::vector<std::int16_t> samples = decoded(audio.file);
        ASSERT_FALSE(samples.empty()) << audio.file << ": " << Mix_GetError();
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LE(peak, kMostPeak) << audio.file << " peaks at " << 20 * std::log10(peak / 32768.0) << " dBFS";
    }
}

// What must cut through a battle has its crack, clink or hiss above
// 10 kHz, no further than 40 dB under its loudest band.
TEST_F(SoundsDecodeTest, TheBattleSoundsReachAbove10kHz) {
    for (const char* file : {"sound/light_machine_gun.mp3", "sound/zombie_dead.mp3", "sound/golden.mp3",
                             "sound/jinBiChuan.mp3", "sound/obstacle_hit.mp3", "sound/bomb0.mp3",
                             "sound/sound_hells_messager_skill_2.mp3", "music/music_gaming.mp3"}) {
        const std::vector<double> bands = spectrumDb(decoded(file));
        ASSERT_FALSE(bands.empty()) << file;
        // The bands start at 60 Hz and step by a third of an octave.
        double top = -40;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            if (60 * std::pow(1.26, static_cast<double>(b)) >= 10000) top = std::max(top, bands[b]);
        }
        EXPECT_GT(top, -40.0) << file << " has nothing above 10 kHz";
    }
}

// A zombie falls with a thump, not a burst of noise: where its body hits
// the ground (the moment of the most power under 200 Hz in the second half
// of the sound), what is above 3 kHz lies 25 dB or more under what is
// below 1 kHz.
TEST_F(SoundsDecodeTest, TheZombieFallsWithAThumpNotAHiss) {
    const std::vector<std::int16_t> samples = decoded("sound/zombie_dead.mp3");
    ASSERT_FALSE(samples.empty()) << Mix_GetError();
    const std::size_t frames = samples.size() / kChannels;
    ASSERT_GT(frames, 2 * kFftSize);
    std::vector<double> fall;
    double heaviest = -1e9;
    for (std::size_t start = frames / 2; start + kFftSize <= frames; start += kFftSize / 4) {
        std::vector<double> power = powerSpectrum(samples, start);
        const double thump = bandDb(power, 20, 200);
        if (thump > heaviest) {
            heaviest = thump;
            fall = std::move(power);
        }
    }
    ASSERT_FALSE(fall.empty());
    EXPECT_LE(bandDb(fall, 3000, 22050) - bandDb(fall, 20, 1000), -25.0);
}
