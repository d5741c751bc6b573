/*
 * Runs the texture cache against real picture files written to a temporary folder. A synchronous
 * load gives its answer at once. An asynchronous one is decoded in the background,
 * waitForAsyncLoads lets that work finish, and the call-back runs inside a later main loop step.
 * Tests of asynchronous loads therefore go request, wait, step, check, and look at the counters
 * before the step as well as after it. The cache and the Director are singletons shared by the
 * tests, so the fixture brings up a scene before each test and empties both afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::Director;
using eng::Texture2D;
using eng::TextureCache;

constexpr uint32_t kRedPixel = TempFolder::kRed;
constexpr uint32_t kGreenPixel = TempFolder::kGreen;
constexpr uint32_t kBluePixel = TempFolder::kBlue;
// Its four bytes all differ, so an exact comparison would also notice swapped channels. Red sits
// in the top byte and the low byte, 0x44, makes it partly transparent.
constexpr uint32_t kSeeThrough = 0x11223344;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must be the content root before anything is loaded, since the tests ask for
        // pictures by relative names such as "ui/a.png".
        folder.becomeContentRoot();
        Director::instance().runWithScene(eng::Scene::create());
    }
    void TearDown() override {
        // Both singletons outlive the test. A texture left here could answer a later test that
        // uses the same name without its file being read.
        cache().removeAllTextures();
        Director::instance().reset();
    }
    static TextureCache& cache() { return TextureCache::instance(); }
    // Completions are handed out by this step, so no call-back is expected between two calls of
    // it. The argument is one frame at 60 per second.
    static void step() { Director::instance().mainLoopStep(1.0f / 60.0f); }

    TempFolder folder;
};

// What a completion saw: which texture, on which thread, how often.
struct Arrival {
    // Null is also what a failed load delivers, so calls tells an answer of null from no answer.
    Texture2D* texture = nullptr;
    std::thread::id thread;
    int calls = 0;
};

TEST_F(TextureCacheTest, AddImageDecodesPngAndJpeg) {
    folder.writePicture("ui/back_01.png", 6, 3, kRedPixel, kSeeThrough);
    folder.writePicture("background/main_01.jpg", 16, 8, kRedPixel, kBluePixel, true);

    Texture2D* png = cache().addImage("ui/back_01.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->name(), "ui/back_01.png");
    EXPECT_EQ(png->pixelsWide(), 6);
    EXPECT_EQ(png->pixelsHigh(), 3);
    // writePicture fills the left part with the first colour and the right part with the second.
    // PNG is lossless, so pixels at both edges must match exactly, the transparent one included.
    EXPECT_EQ(TempFolder::pixel(png, 0, 2), kRedPixel);
    EXPECT_EQ(TempFolder::pixel(png, 5, 0), kSeeThrough);

    Texture2D* jpeg = cache().addImage("background/main_01.jpg");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->pixelsWide(), 16);
    EXPECT_EQ(jpeg->pixelsHigh(), 8);
    // Columns 1 and 14 of 16 lie well away from the colour edge in the middle, where JPEG
    // compression blurs the two halves into each other.
    const uint32_t left = TempFolder::pixel(jpeg, 1, 4);
    const uint32_t right = TempFolder::pixel(jpeg, 14, 4);
    EXPECT_GT(left >> 24, 0xE0u) << std::hex << left;          // lossy, but clearly red
    EXPECT_LT((left >> 8) & 0xFF, 0x20u) << std::hex << left;
    EXPECT_GT((right >> 8) & 0xFF, 0xE0u) << std::hex << right;  // and blue
    EXPECT_LT(right >> 24, 0x20u) << std::hex << right;
}

TEST_F(TextureCacheTest, ANameAndItsFullPathShareOneTexture) {
    folder.writePicture("game/pause_01.png", 4, 4, kRedPixel, kRedPixel);
    Texture2D* first = cache().addImage("game/pause_01.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache().addImage("game/pause_01.png"), first);
    // The relative name and the absolute path must lead to one cache entry. With two entries the
    // picture would be held twice, and removing it under one name would leave the other behind.
    EXPECT_EQ(cache().addImage(folder.pathOf("game/pause_01.png")), first);
    EXPECT_EQ(cache().textureForName("game/pause_01.png"), first);
    EXPECT_EQ(cache().textureForName(folder.pathOf("game/pause_01.png")), first);
    EXPECT_EQ(cache().textureForName("game/pause_02.png"), nullptr);
}

TEST_F(TextureCacheTest, RemovedTextureIsReadAgainFromItsFile) {
    folder.writePicture("ui/a.png", 2, 2, kRedPixel, kRedPixel);
    folder.writePicture("ui/b.png", 2, 2, kBluePixel, kBluePixel);
    ASSERT_NE(cache().addImage("ui/a.png"), nullptr);
    ASSERT_NE(cache().addImage("ui/b.png"), nullptr);

    cache().removeTextureForName("ui/a.png");
    EXPECT_EQ(cache().textureForName("ui/a.png"), nullptr);
    EXPECT_NE(cache().textureForName("ui/b.png"), nullptr);

    // The file changes from red to green while the texture is out of the cache. A green pixel
    // afterwards proves a fresh read, where red would mean that old pixels had been kept
    // somewhere.
    folder.writePicture("ui/a.png", 2, 2, kGreenPixel, kGreenPixel);
    Texture2D* reread = cache().addImage("ui/a.png");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(TempFolder::pixel(reread, 0, 0), kGreenPixel);

    cache().removeAllTextures();
    EXPECT_EQ(cache().textureForName("ui/a.png"), nullptr);
    EXPECT_EQ(cache().textureForName("ui/b.png"), nullptr);
}

// Builds a PNG that stops after its header chunk: signature, chunk length 13 and type, the two
// sides with the high byte first, five format bytes and four zero bytes in the checksum's place. A
// width of 100000 is 0x000186A0 and is written as 00 01 86 A0. With no image data behind it, the
// declared size can be tested without a huge file.
std::string pngDeclaring(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// A JPEG start with an application segment, then a baseline frame header.
std::string jpegDeclaring(uint16_t width, uint16_t height) {
    // The explicit length is needed because the bytes contain zeros, and a string built from the
    // bare literal would end at the first one.
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    bytes += std::string("\xFF\xFF\xC0\x00\x11\x08", 6);  // with one fill byte before the marker
    // A JPEG frame header stores the height before the width, the reverse of the order in PNG.
    for (uint16_t side : {height, width}) {
        bytes += static_cast<char>(side >> 8);
        bytes += static_cast<char>(side & 0xFF);
    }
    return bytes + std::string(10, '\x01');
}

// Each bad file goes through the decoder, which must return an empty image and name the reason,
// and then through the cache, which must return null and keep no entry. Checking the reason shows
// that the file failed at the intended stage and not at an earlier one.
TEST_F(TextureCacheTest, WhatIsNoPictureGivesNullAndNothingCached) {
    const std::string good = folder.writePicture("good.png", 8, 8, kRedPixel, kBluePixel);
    const std::string png = *eng::FileUtils::readBytes(good);
    folder.writePicture("good.jpg", 8, 8, kRedPixel, kBluePixel, true);
    const std::string jpeg = *eng::FileUtils::readBytes(folder.pathOf("good.jpg"));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The size cases have no pixel data, so getting the size as the reason shows that it is
    // checked before decoding. 4096 x 4096 passes that check and fails later with "cannot decode",
    // while 16384 x 16384 is refused for its size. "corrupt.png" keeps 40 bytes because signature
    // and header chunk take 33, so the damage starts behind a valid header. 0x80000000 would turn
    // negative in a signed 32-bit integer.
    const Case cases[] = {
        {"empty.png", "", "not a PNG or JPEG"},
        {"text.png", "<plist/>", "not a PNG or JPEG"},
        {"picture.bmp", std::string("BM\0\0\0\0", 6), "not a PNG or JPEG"},
        {"signature_only.png", png.substr(0, 8), "header is missing"},
        {"truncated.png", png.substr(0, png.size() / 2), "cannot decode"},
        {"corrupt.png", png.substr(0, 40) + std::string(png.size() - 40, '\x5A'), "cannot decode"},
        {"huge.png", pngDeclaring(100000, 4), "100000 x 4 pixels"},
        {"gigapixel.png", pngDeclaring(16384, 16384), "16384 x 16384 pixels"},
        {"at_limit_but_cut.png", pngDeclaring(4096, 4096), "cannot decode"},
        {"zero.png", pngDeclaring(0, 4), "0 x 4 pixels"},
        {"negative.png", pngDeclaring(0x80000000u, 4), "pixels"},
        {"truncated.jpg", jpeg.substr(0, jpeg.size() / 3), "cannot decode"},
        {"no_frame.jpg", std::string("\xFF\xD8\xFF\xD9", 4), "header is missing"},
        {"huge.jpg", jpegDeclaring(30000, 20000), "30000 x 20000 pixels"},
        {"small_but_cut.jpg", jpegDeclaring(4, 4), "cannot decode"},
    };
    for (const Case& c : cases) {
        folder.write(c.name, c.bytes);
        std::string error;
        EXPECT_TRUE(eng::PictureDecoder::decodeFile(folder.pathOf(c.name), &error).empty()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(cache().addImage(c.name), nullptr) << c.name;
        EXPECT_EQ(cache().textureForName(c.name), nullptr) << c.name;
    }
    EXPECT_EQ(cache().addImage("missing.png"), nullptr);
}

TEST_F(TextureCacheTest, AsyncCompletionsArriveOnThisThreadDuringTheStepOncePerPicture) {
    folder.writePicture("maps/map_01.jpg", 32, 16, kRedPixel, kBluePixel, true);
    folder.writePicture("frames/hero.png", 8, 4, kRedPixel, kBluePixel);
    folder.writePicture("frames/wall.png", 4, 8, kBluePixel, kRedPixel);
    const std::vector<std::string> names = {"maps/map_01.jpg", "frames/hero.png", "frames/wall.png", "frames/none.png"};
    std::map<std::string, Arrival> arrivals;
    for (const std::string& name : names) {
        // The name is captured by value so that each call-back has its own key. The map is
        // captured by reference and needs no lock as long as the completions run on this thread,
        // which the stored thread id checks.
        cache().addImageAsync(name, [&arrivals, name](Texture2D* texture) {
            Arrival& arrival = arrivals[name];
            arrival.texture = texture;
            arrival.thread = std::this_thread::get_id();
            ++arrival.calls;
        });
    }
    // The wait ends the decoding but must not deliver anything. Map entries are made by the
    // call-backs, so an empty map means that none has run.
    cache().waitForAsyncLoads();
    EXPECT_TRUE(arrivals.empty()) << "completions must wait for the main loop";

    step();
    // The missing file counts too: a failed load must still call back, with null, or its caller
    // would wait forever.
    ASSERT_EQ(arrivals.size(), names.size());
    for (const auto& [name, arrival] : arrivals) {
        EXPECT_EQ(arrival.calls, 1) << name;
        EXPECT_EQ(arrival.thread, std::this_thread::get_id()) << name;
        EXPECT_EQ(arrival.texture, cache().textureForName(name)) << name;
    }
    EXPECT_EQ(arrivals["frames/none.png"].texture, nullptr);
    ASSERT_NE(arrivals["frames/wall.png"].texture, nullptr);
    EXPECT_EQ(arrivals["frames/wall.png"].texture->pixelsHigh(), 8);
    EXPECT_EQ(TempFolder::pixel(arrivals["frames/hero.png"].texture, 7, 0), kBluePixel);

    // A second step must not deliver the same completions again.
    step();
    for (const auto& [name, arrival] : arrivals) EXPECT_EQ(arrival.calls, 1) << name;
}

TEST_F(TextureCacheTest, AsyncOfACachedPictureStillAnswersInTheStep) {
    folder.writePicture("ui/ok_01.png", 2, 2, kRedPixel, kRedPixel);
    Texture2D* cached = cache().addImage("ui/ok_01.png");
    Arrival arrival;
    cache().addImageAsync("ui/ok_01.png", [&arrival](Texture2D* texture) {
        arrival.texture = texture;
        ++arrival.calls;
    });
    // Even with the texture at hand the call-back must not run inside addImageAsync, so a caller
    // can finish its own set-up first. No wait is needed before the step, as there is nothing to
    // decode.
    EXPECT_EQ(arrival.calls, 0);
    step();
    EXPECT_EQ(arrival.calls, 1);
    EXPECT_EQ(arrival.texture, cached);
}

TEST_F(TextureCacheTest, RepeatedAsyncRequestsEachGetTheOneTexture) {
    folder.writePicture("lottery/lottery_01.png", 2, 2, kRedPixel, kRedPixel);
    std::vector<Texture2D*> answers;
    // All three requests are made before any step, so none of them can have been answered when the
    // next one arrives.
    for (int i = 0; i < 3; ++i) {
        cache().addImageAsync("lottery/lottery_01.png", [&answers](Texture2D* texture) { answers.push_back(texture); });
    }
    // A synchronous load meanwhile wins; the decoded copy is dropped.
    Texture2D* sync = cache().addImage("lottery/lottery_01.png");
    cache().waitForAsyncLoads();
    step();
    ASSERT_EQ(answers.size(), 3u);
    for (Texture2D* texture : answers) EXPECT_EQ(texture, sync);
}

TEST_F(TextureCacheTest, CallbackMayRemoveItsTextureAndAskAgain) {
    folder.writePicture("ui/begin_01.png", 3, 3, kGreenPixel, kGreenPixel);
    int calls = 0;
    int secondCalls = 0;
    std::function<void(Texture2D*)> again = [&secondCalls](Texture2D* texture) {
        ++secondCalls;
        EXPECT_NE(texture, nullptr);
    };
    cache().addImageAsync("ui/begin_01.png", [&](Texture2D* texture) {
        ++calls;
        // Removing the entry takes the texture out of the cache while its own call-back is still
        // using it. The pointer has to stay valid until the call-back returns, which the pixel
        // read below relies on.
        cache().removeTextureForName("ui/begin_01.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(TempFolder::pixel(texture, 1, 1), kGreenPixel);  // still alive
        // This request is made while completions are being delivered. It must wait for a later
        // step, or a call-back that keeps asking could hold the main loop in one frame. The
        // texture has just been removed, so the file has to be decoded again.
        cache().addImageAsync("ui/begin_01.png", again);
    });
    cache().waitForAsyncLoads();
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(secondCalls, 0);
    cache().waitForAsyncLoads();
    step();
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(TextureCacheTest, ManyAsyncLoadsEachCompleteExactlyOnce) {
    const int count = 48;
    std::vector<int> calls(count, 0);
    std::vector<int> widths(count, 0);
    for (int i = 0; i < count; ++i) {
        // Every fifth name, from i = 4 to i = 44, has no file: 9 of the 48 loads fail between 39
        // good ones.
        const std::string name = "many/p" + std::to_string(i) + (i % 5 == 4 ? ".missing" : ".png");
        // The width i + 2 differs for each picture, so a result delivered to the wrong call-back
        // shows up: p0 is 2 wide and p47 is 49.
        if (i % 5 != 4) folder.writePicture(name, i + 2, 2, kRedPixel, kBluePixel);
        cache().addImageAsync(name, [&calls, &widths, i](Texture2D* texture) {
            ++calls[i];
            widths[i] = texture ? texture->pixelsWide() : -1;
        });
    }
    cache().waitForAsyncLoads();
    step();
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(calls[i], 1) << i;
        EXPECT_EQ(widths[i], i % 5 == 4 ? -1 : i + 2) << i;
    }
}

TEST_F(TextureCacheTest, PausedDirectorHoldsCompletionsBack) {
    folder.writePicture("ui/pause.png", 2, 2, kRedPixel, kRedPixel);
    int calls = 0;
    cache().addImageAsync("ui/pause.png", [&calls](Texture2D*) { ++calls; });
    cache().waitForAsyncLoads();
    // The picture is already decoded when the pause begins, so only the pause can hold the
    // call-back back. The step after resume must then deliver it, not lose it.
    Director::instance().pause();
    step();
    EXPECT_EQ(calls, 0);
    Director::instance().resume();
    step();
    EXPECT_EQ(calls, 1);
}

// A reset lets go of the scenes that asked for pictures: none of their
// call-backs may run afterwards, whether the picture was cached, being
// decoded or still queued, and the same pictures can be asked for again.
TEST_F(TextureCacheTest, ResetDropsPendingCompletions) {
    const int count = 12;
    for (int i = 0; i < count; ++i) folder.writePicture("reset/p" + std::to_string(i) + ".png", 2, 2, kRedPixel, kBluePixel);
    // p0 is in the cache before the requests start, while the other eleven still have to be
    // decoded.
    cache().addImage("reset/p0.png");
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        cache().addImageAsync("reset/p" + std::to_string(i) + ".png", [&dropped](Texture2D*) { ++dropped; });
    }
    // There is deliberately no wait before the reset, so that it can meet requests at different
    // stages of their work.
    Director::instance().reset();
    Director::instance().runWithScene(eng::Scene::create());
    std::vector<int> answers(count, 0);
    for (int i = 0; i < count; ++i) {
        cache().addImageAsync("reset/p" + std::to_string(i) + ".png", [&answers, i](Texture2D* texture) {
            ++answers[i];
            EXPECT_NE(texture, nullptr) << i;
        });
    }
    // Several rounds give a call-back from before the reset the chance to turn up late and be
    // counted in dropped.
    for (int frame = 0; frame < 3; ++frame) {
        cache().waitForAsyncLoads();
        step();
    }
    EXPECT_EQ(dropped, 0);
    for (int i = 0; i < count; ++i) EXPECT_EQ(answers[i], 1) << i;
}

// The JVM's host may leave without shutting the game down: its renderer
// then still watches the textures when the cache's textures die among the
// statics at exit, and the process must still end cleanly. The child is a
// fresh run of this test alone, so the statics come into being in the order
// a host makes them: the cache first, the renderer's watch after.
TEST_F(TextureCacheTest, ExitWithARendererStillWatchingEndsCleanly) {
    // In this style the child starts the test program anew and does not go on from a fork of the
    // parent, which gives it fresh statics.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    folder.writePicture("ui/left_running.png", 8, 8, kRedPixel, kBluePixel);
    // The child leaves with 2 if the picture did not load and with 3 if the renderer holds no
    // texture after the step, since the exit would then prove nothing. A crash while the statics
    // are destroyed ends the child by a signal and so fails the check for code 0. std::exit does
    // not unwind the stack, so the fixture's folder is not destroyed and has to be removed by
    // hand.
    EXPECT_EXIT(
        {
            Texture2D* texture = cache().addImage("ui/left_running.png");
            if (texture == nullptr) std::exit(2);
            // Held past the test like the JVM session's, never destroyed.
            static eng::SoftwareRenderer* const leftRunning = eng::SoftwareRenderer::create(64, 64).release();
            Director::instance().setRenderer(leftRunning);
            Director::instance().runningScene()->addChild(eng::Sprite::create(texture));
            step();
            if (leftRunning->cachedTextureCount() == 0) std::exit(3);
            std::filesystem::remove_all(folder.path());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
