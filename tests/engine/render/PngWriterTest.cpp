#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "tests/support/TempFolder.h"
#include "engine/render/PngWriter.h"

namespace {

// Pixel (x, y) of a surface as 0xAARRGGBB.
uint32_t pixelOf(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

// Picture i's pixel (x, y), 0xAARRGGBB: a shade that moves with i, every
// other column half transparent.
uint32_t shadeOf(int x, int y, int i) {
    const auto c = static_cast<uint32_t>((x * 4 + y * 3 + i * 5) & 0xFF);
    return ((x % 2 == 0 ? 0xFFu : 0x80u) << 24) | (c << 16) | ((255 - c) << 8) | static_cast<uint32_t>(i);
}

// Many more pictures than the writer lets wait: the caller is held back
// until the workers catch up, and every picture arrives whole.
TEST(PngWriterTest, ManyQueuedPicturesAreAllWrittenLosslessly) {
    TempFolder folder;
    constexpr int kPictures = 40;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    {
        eng::PngWriter writer(3);
        for (int i = 0; i < kPictures; ++i) {
            for (int y = 0; y < surface->h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < surface->w; ++x) row[x] = shadeOf(x, y, i);
            }
            ASSERT_TRUE(writer.queue(surface, folder.path() + "/" + std::to_string(i) + ".png"));
        }
        EXPECT_TRUE(writer.finish());
    }
    int differing = 0;
    for (int i = 0; i < kPictures; ++i) {
        SDL_Surface* loaded = IMG_Load((folder.path() + "/" + std::to_string(i) + ".png").c_str());
        ASSERT_NE(loaded, nullptr) << i;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (pixelOf(argb, x, y) != shadeOf(x, y, i)) ++differing;
            }
        }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(loaded);
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(surface);
}

}  // namespace
