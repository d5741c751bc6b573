/*
 * Measures what a node adds to the screen by comparing two drawings of the running scene pixel by
 * pixel. A Frame draws through the renderer and copies the pixels out, so two frames can share one
 * renderer, and `inkOf` turns their differences into a box, contrasts and a count of lightened
 * pixels. Frames count rows from the top while boxes count points from the bottom, so rows are
 * flipped on the way.
 */
#include "tests/support/ScreenInk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace screen_ink {

namespace {

// Relative luminance from 0 for black to 1 for white: each sRGB channel is made linear first, then
// weighted. Alpha plays no part.
double luminance(const eng::Color4B& c) {
    const auto linear = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

Box boxOf(const eng::Rect& rect) { return {rect.minX(), rect.minY(), rect.maxX(), rect.maxY()}; }

}  // namespace

std::string describe(const Box& box) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f..%.0f, %.0f..%.0f)", box.left, box.right, box.bottom, box.top);
    return text;
}

Box nodeOnScreen(const eng::Node* node) {
    const eng::Size& size = node->contentSize();
    return pictureAreaOnScreen(node, 0, 0, size.width, size.height);
}

Box pictureAreaOnScreen(const eng::Node* picture, double x, double y, double width, double height) {
    // Picture rows count down from the top but node space counts up: in a picture 100 high, an
    // area at y 10 of height 20 has its bottom at 100 - 30 = 70.
    const float pictureHeight = picture->contentSize().height;
    return boxOf(eng::transformRect({static_cast<float>(x), pictureHeight - static_cast<float>(y + height),
                                     static_cast<float>(width), static_cast<float>(height)},
                                    picture->nodeToWorldTransform()));
}

void Frame::draw() {
    m_renderer.beginFrame();
    if (eng::Scene* scene = eng::Director::instance().runningScene()) {
        scene->visit(m_renderer, m_renderer.designToOutput());
    }
    m_renderer.endFrame();
    m_pixels.resize(static_cast<std::size_t>(kScreenWidth * kScreenHeight));
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) m_pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = m_renderer.pixelAt(x, y);
    }
}

Ink inkOf(const Frame& with, const Frame& without) {
    Ink ink;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const eng::Color4B& a = with.at(x, y);
            const eng::Color4B& b = without.at(x, y);
            // The sum must exceed the threshold: changes of 20, 20 and 0 add up to 40 and are
            // skipped, 41 would count.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= kInkThreshold) continue;
            // Pixels from the top; the boxes are in points from the bottom.
            const float px = static_cast<float>(x), py = static_cast<float>(kScreenHeight - 1 - y);
            // The box starts inverted, so the first ink pixel sets all four sides, and without ink
            // it stays empty(). The + 1 takes in the pixel's far edge: row 0 spans 479 to 480.
            ink.box = {std::min(ink.box.left, px), std::min(ink.box.bottom, py), std::max(ink.box.right, px + 1),
                       std::max(ink.box.top, py + 1)};
            ink.contrasts.push_back(contrast(a, b));
            ink.lit += a.r >= b.r && a.g >= b.g && a.b >= b.b;
        }
    }
    return ink;
}

std::unique_ptr<eng::SoftwareRenderer> screenRenderer() {
    std::unique_ptr<eng::SoftwareRenderer> renderer = eng::SoftwareRenderer::create(kScreenWidth, kScreenHeight);
    if (renderer != nullptr) renderer->setDesignSize(eng::Director::instance().designSize());
    return renderer;
}

Ink inkOfNode(eng::SoftwareRenderer& renderer, eng::Node* node) {
    // The node must be visible on entry, since the first drawing relies on it and it is left
    // visible at the end. Both frames have to be drawn before they are compared, as a Frame has no
    // pixels until then.
    Frame with(renderer), without(renderer);
    with.draw();
    node->setVisible(false);
    without.draw();
    node->setVisible(true);
    return inkOf(with, without);
}

double contrast(const eng::Color4B& a, const eng::Color4B& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. Black against
    // white gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace screen_ink
