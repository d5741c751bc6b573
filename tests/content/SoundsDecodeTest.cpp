// Every effect and music track decodes with the audio library the game uses
// and is audible: not silent, not clipped flat.
#include "Manifest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

class SoundsDecodeTest : public testing::Test {
protected:
    void SetUp() override {
        // Decoding needs an open mixer, not a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

TEST_F(SoundsDecodeTest, EveryEffectDecodesAndIsAudible) {
    std::string error;
    const auto manifest = contentgen::Manifest::readFile(std::string(LASTWALL_SOURCE_DIR) + "/content/manifest.txt", error);
    ASSERT_TRUE(manifest) << error;
    int effects = 0;
    for (const contentgen::AudioEntry& audio : manifest->audio()) {
        const std::string path = std::string(LASTWALL_CONTENT_DIR) + "/" + audio.file;
        if (audio.music) {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << audio.file << ": " << Mix_GetError();
            if (music) Mix_FreeMusic(music);
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << audio.file << ": " << Mix_GetError();
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const std::size_t count = chunk->alen / sizeof(std::int16_t);
        int peak = 0;
        std::size_t atFullScale = 0;
        for (std::size_t i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            if (std::abs(static_cast<int>(samples[i])) >= 32767) ++atFullScale;
        }
        EXPECT_GT(peak, 8000) << audio.file << " is nearly silent";
        EXPECT_LT(atFullScale, count / 100 + 1) << audio.file << " is clipped";
        Mix_FreeChunk(chunk);
        ++effects;
    }
    EXPECT_EQ(effects, 23);
}
