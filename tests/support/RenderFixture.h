#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng

namespace rendertest {

constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kBlack{0, 0, 0, 255};

// Paints the pixel rectangle `area` (origin top-left) in one colour.
inline void fillArea(eng::Image& image, const SDL_Rect& area, const eng::Color4B& c) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) image.setPixel(x, y, c);
    }
}

// A texture filled with one colour.
inline eng::Texture2D* solidTexture(int width, int height, const eng::Color4B& c) {
    eng::Image image(width, height);
    image.fill(c);
    return eng::Texture2D::createWithImage(std::move(image), "solid");
}

// A texture whose pixel rectangle `area` (origin top-left) has another colour.
inline eng::Texture2D* patchedTexture(int width, int height, const eng::Color4B& base, const SDL_Rect& area,
                                      const eng::Color4B& patch) {
    eng::Image image(width, height);
    image.fill(base);
    fillArea(image, area, patch);
    return eng::Texture2D::createWithImage(std::move(image), "patched");
}

// Runs a scene on the director and draws it with the software renderer at
// the design size; pixels are read back in design coordinates (y up).
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = eng::SoftwareRenderer::create(800, 480);
        ASSERT_TRUE(renderer);
        scene = eng::Scene::create();
        eng::Director::instance().setRenderer(renderer.get());
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::Director::instance().setRenderer(nullptr);
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoopStep(1.0f / 60.0f);
    }
    // The pixel whose centre is at design point (x + 0.5, y + 0.5).
    eng::Color4B at(int x, int y) const { return renderer->pixelAt(x, renderer->height() - 1 - y); }

    std::unique_ptr<eng::SoftwareRenderer> renderer;
    eng::Scene* scene = nullptr;
};

}  // namespace rendertest
