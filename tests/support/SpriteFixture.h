#pragma once

#include <string>
#include <vector>

#include "tests/support/CoreFixture.h"

namespace eng {
class Node;
class Scene;
class Sprite;
}  // namespace eng

// A running scene for battle sprites, with sprite frames made up on the spot
// and the zombie animation caches emptied around each test.
class SpriteFixture : public CoreFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Registers frames of the given size, each its own rectangle of one
    // texture, so that the frame a sprite shows can be told apart.
    void addFrames(const std::vector<std::string>& names, int width, int height);
    // format numbered 0 .. count-1.
    void addNumberedFrames(const char* format, int count, int width, int height);
    static bool shows(const eng::Sprite* sprite, const std::string& frame);

    // Runs whole frames of the main loop.
    static void frames(int count);
    static void seconds(float duration);

    eng::Scene* scene = nullptr;

private:
    int m_nextFrameX = 0;
};
