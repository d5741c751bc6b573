/*
 * Draws one red sprite through the director and the window backend, then reads single pixels back
 * to see where it landed. SetUp and TearDown bracket each test with SDL's video subsystem, and
 * TearDown also clears the director, a singleton that would otherwise carry its scene into the
 * next test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/RenderFixture.h"

namespace {

using namespace rendertest;

// The window backend on SDL's dummy video driver, which gives the window a
// software renderer; the frame is read back from the window's renderer.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is picked while the video subsystem starts, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::Director::instance().setRenderer(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static eng::Color4B pixel(SDL_Renderer* renderer, int x, int y) {
        uint32_t value = 0;
        SDL_Rect one{x, y, 1, 1};
        // RGBA32 names a byte order, so bytes[0] is red on little and big endian machines alike.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &value, 4);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
};

TEST_F(SdlRendererTest, WindowShowsTheStretchedDesignSpaceAndSurvivesATextureReload) {
    auto renderer = eng::SdlRenderer::create("Last Wall test", 400, 240);
    ASSERT_TRUE(renderer);
    ASSERT_NE(renderer->window(), nullptr);
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* sprite = eng::Sprite::create(solidTexture(40, 40, kRed));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(400, 240);  // output x 200..219, rows 100..119
    scene->addChild(sprite);
    eng::Director::instance().setRenderer(renderer.get());
    eng::Director::instance().runWithScene(scene);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first upload" : "after reloadAllTextures");
        eng::Director::instance().mainLoopStep(1.0f / 60.0f);
        EXPECT_EQ(pixel(renderer->sdlRenderer(), 205, 110), kRed);
        EXPECT_EQ(pixel(renderer->sdlRenderer(), 195, 110), kBlack);
        EXPECT_EQ(pixel(renderer->sdlRenderer(), 205, 122), kBlack);
        // Ending the first pass here makes the second one draw after the reload; the same three
        // pixels must come out again.
        renderer->reloadAllTextures();
    }
}

}  // namespace
