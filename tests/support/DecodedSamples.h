#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <cstdint>
#include <vector>

// The 16-bit samples SDL_mixer decoded into `chunk` (as the open mixer's
// format lays them out), which it frees; none for a chunk that did not load.
inline std::vector<std::int16_t> takeSamples(Mix_Chunk* chunk) {
    if (chunk == nullptr) return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<std::int16_t> result(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return result;
}

// A test that decodes sounds: the mixer open at `rate` with 16-bit samples
// and `channels`, on SDL's dummy driver unless the test run names another
// (decoding needs an open mixer, not a sound card).
class DecodingMixerTest : public testing::Test {
protected:
    DecodingMixerTest(int rate, int channels) : m_rate(rate), m_channels(channels) {}

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(m_rate, AUDIO_S16SYS, m_channels, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    int m_rate;
    int m_channels;
};
