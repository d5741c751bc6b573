// The music tracks loop through the game's own audio path (SDL_mixer and the
// MP3 decoder it ships with) without a gap: the mixer plays a track on
// repeat into a sound device that runs as fast as it can, and the seam where
// the track starts over is checked for silence and for a click.
#include "tools/contentgen/Manifest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMixerRate = 44100;

// Every sample the mixer sends to the device (left channel), up to a
// limit, from the buffer after the one in which the music was started. The
// music is started from the mixer's own thread, between two buffers, so
// how soon the test's thread gets to run (a loaded machine) changes nothing.
struct Capture {
    Mix_Music* toStart = nullptr;
    std::atomic<int> started{1};  // Mix_PlayMusic's answer: 0 once playing
    std::vector<std::int16_t> samples;
    std::size_t limit = 0;
    std::atomic<std::size_t> count{0};

    static void onMix(void* self, Uint8* stream, int length) {
        auto* capture = static_cast<Capture*>(self);
        if (capture->toStart != nullptr) {
            // The device is locked while it mixes; SDL's lock is recursive.
            capture->started.store(Mix_PlayMusic(capture->toStart, -1));
            capture->toStart = nullptr;
            return;
        }
        // The game mixes in float; the left channel, as 16-bit samples.
        const auto* frames = reinterpret_cast<const float*>(stream);
        const int count = length / static_cast<int>(sizeof(float));
        std::size_t n = capture->count.load(std::memory_order_relaxed);
        for (int i = 0; i + 1 < count && n < capture->limit; i += 2) {
            capture->samples[n++] = static_cast<std::int16_t>(std::clamp(frames[i], -1.0f, 1.0f) * 32767.0f);
        }
        capture->count.store(n, std::memory_order_release);
    }
};

class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, 1);
    }
    ~EnvironmentValue() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

double rmsDb(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
    return 10 * std::log10(std::max(1e-20, sum / count));
}

class MusicLoopTest : public testing::Test {
protected:
    // The disk device writes the mix to a file with no waiting between
    // buffers, so a loop plays in a fraction of its length.
    EnvironmentValue driver{"SDL_AUDIODRIVER", "disk"};
    EnvironmentValue file{"SDL_DISKAUDIOFILE", "/dev/null"};
    EnvironmentValue delay{"SDL_DISKAUDIODELAY", "0"};

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
        // As the game opens it.
        ASSERT_EQ(Mix_OpenAudio(kMixerRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

TEST_F(MusicLoopTest, EveryTrackLoopsWithoutSilenceOrAClickAtTheSeam) {
    std::string error;
    const auto manifest = contentgen::Manifest::readFile(std::string(LASTWALL_SOURCE_DIR) + "/content/manifest.txt", error);
    ASSERT_TRUE(manifest) << error;
    int tracks = 0;
    for (const contentgen::AudioEntry& audio : manifest->audio()) {
        if (!audio.music) continue;
        SCOPED_TRACE(audio.file);
        ++tracks;
        Mix_Music* music = Mix_LoadMUS((std::string(LASTWALL_CONTENT_DIR) + "/" + audio.file).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        const double seconds = Mix_MusicDuration(music);
        ASSERT_GT(seconds, 10.0);
        Capture capture;
        capture.toStart = music;
        capture.limit = static_cast<std::size_t>((seconds + 1.5) * kMixerRate);
        capture.samples.resize(capture.limit);
        Mix_SetPostMix(&Capture::onMix, &capture);
        // A long wait: the device runs as fast as the machine lets it.
        const Uint32 started = SDL_GetTicks();
        while (capture.count.load(std::memory_order_acquire) < capture.limit && SDL_GetTicks() - started < 120000) {
            SDL_Delay(5);
        }
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        ASSERT_EQ(capture.started.load(), 0) << Mix_GetError();
        ASSERT_EQ(capture.count.load(), capture.limit) << "the mixer stopped playing";

        const std::vector<std::int16_t>& s = capture.samples;
        // The capture begins with the track, which starts at its first
        // sound and starts over one duration later.
        const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
        ASSERT_LT(first - s.begin(), kMixerRate / 2);
        const std::size_t seam =
            static_cast<std::size_t>(first - s.begin()) + static_cast<std::size_t>(seconds * kMixerRate);
        const std::size_t span = kMixerRate / 2;
        ASSERT_LT(seam + span, s.size());
        // No silence: every 10 ms around the seam is audible.
        for (std::size_t at = seam - span; at < seam + span; at += kMixerRate / 100) {
            EXPECT_GT(rmsDb(s, at, kMixerRate / 100), -45.0)
                << "silent at " << (double(at) - double(seam)) / kMixerRate << " s";
        }
        // No click: the step across the seam is no steeper than the music's
        // own steepest step nearby, and the level carries over.
        int steepest = 0;
        for (std::size_t i = seam - span; i < seam + span; ++i) {
            if (i != seam) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s[seam] - s[seam - 1]), steepest);
        EXPECT_NEAR(rmsDb(s, seam - kMixerRate / 20, kMixerRate / 20), rmsDb(s, seam, kMixerRate / 20), 9.0);
    }
    EXPECT_EQ(tracks, 2);
}
