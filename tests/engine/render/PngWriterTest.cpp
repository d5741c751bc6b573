#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/backends/png/PngWriter.h"
#include "engine/resources/FileUtils.h"
#include "tests/support/TempFolder.h"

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

// One picture, one file: the bytes depend on the pixels alone, whether the
// picture is written at once or queued to any of several workers.
TEST(PngWriterTest, ThePixelsAloneDecideTheBytes) {
    TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) row[x] = shadeOf(x, y, 7);
    }
    ASSERT_TRUE(eng::PngWriter::write(surface, folder.pathOf("direct.png")));
    {
        eng::PngWriter writer(4);
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(writer.queue(surface, folder.pathOf(std::to_string(i) + ".png")));
        EXPECT_TRUE(writer.finish());
    }
    const std::optional<std::string> direct = eng::FileUtils::readBytes(folder.pathOf("direct.png"));
    ASSERT_TRUE(direct && !direct->empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(eng::FileUtils::readBytes(folder.pathOf(std::to_string(i) + ".png")), direct) << i;
    SDL_FreeSurface(surface);
}

// The documentation's screenshots are made by the headless host through this
// writer: each must be byte for byte what the writer makes of its pixels, so
// that making them again changes no file whose picture did not change.
TEST(PngWriterTest, TheDocumentedScreenshotsAreTheWritersOwnBytes) {
    TempFolder folder;
    const std::filesystem::path shots = std::filesystem::path(LASTWALL_SOURCE_DIR) / "docs" / "screenshots";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        if (entry.path().extension() != ".png") continue;
        SDL_Surface* loaded = IMG_Load(entry.path().c_str());
        ASSERT_NE(loaded, nullptr) << entry.path();
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(argb, nullptr) << entry.path();
        const std::string again = folder.pathOf(entry.path().filename().string());
        EXPECT_TRUE(eng::PngWriter::write(argb, again));
        SDL_FreeSurface(argb);
        EXPECT_TRUE(eng::FileUtils::readBytes(again) == eng::FileUtils::readBytes(entry.path().string()))
            << entry.path() << " was not written by the screenshot writer; make it again";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no screenshots in " << shots;
}

}  // namespace
