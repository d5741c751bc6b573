#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
class SoftwareRenderer;
}  // namespace eng

// What a node draws on the 800 x 480 screen, found by drawing the running
// scene with and without it: the pixels it changes are its ink.
namespace screen_ink {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;
// A pixel counts as ink when the node moved it by more than this (the sum
// over red, green and blue).
constexpr int kInkThreshold = 40;

// A box in design points from the bottom-left corner.
struct Box {
    float left, bottom, right, top;
    bool empty() const { return right < left; }
    bool inside(const Box& other, float margin) const {
        return left >= other.left + margin && right <= other.right - margin && bottom >= other.bottom + margin &&
               top <= other.top - margin;
    }
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// "(left..right, bottom..top)"
std::string describe(const Box& box);
// The node's own box where the screen shows it.
Box nodeOnScreen(const eng::Node* node);
// A rectangle of a node's picture, in its pixels from the top-left corner,
// where the screen shows it.
Box pictureAreaOnScreen(const eng::Node* picture, double x, double y, double width, double height);

// A software renderer of the whole screen at the game's design size; null
// when it cannot be made.
std::unique_ptr<eng::SoftwareRenderer> screenRenderer();

// One drawing of the running scene, its pixels kept.
class Frame {
public:
    explicit Frame(eng::SoftwareRenderer& renderer) : m_renderer(renderer) {}
    void draw();
    const eng::Color4B& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }

private:
    eng::SoftwareRenderer& m_renderer;
    std::vector<eng::Color4B> m_pixels;
};

struct Ink {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    // Per pixel of ink, how far it stands out from what is behind it.
    std::vector<double> contrasts;
    // Pixels of ink lighter than what is behind them in every channel: where
    // the node lights the ground, as light does, rather than paints over it.
    std::size_t lit = 0;
};

// The pixels that differ between the two drawings.
Ink inkOf(const Frame& with, const Frame& without);
// What the node draws: the running scene drawn with it against the scene
// drawn with it hidden; it is shown again afterwards.
Ink inkOfNode(eng::SoftwareRenderer& renderer, eng::Node* node);

// The contrast ratio of two colours (1 to 21).
double contrast(const eng::Color4B& a, const eng::Color4B& b);

}  // namespace screen_ink
