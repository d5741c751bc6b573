/*
 * Renders a red progress timer and samples pixels to see which part of it is filled, then checks
 * the percentage itself and the actions that drive it. addTimer places the timer so that a
 * fraction of its size maps straight to a pixel, and filledAt reads that pixel back. The drawing
 * tests set the percentage first and run frames() before sampling, because the pixels show the
 * last rendered frame.
 */
#include "tests/support/RenderFixture.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace rendertest;
using eng::ProgressTimer;

bool isRed(const eng::Color4B& c) {
    return c.r > 200 && c.g < 50 && c.b < 50;
}

class ProgressTimerTest : public RenderTest {
protected:
    // A 100 x 100 red timer covering design x 100..199, y 100..199.
    ProgressTimer* addTimer(ProgressTimer::Type type) {
        ProgressTimer* timer = ProgressTimer::create(eng::Sprite::create(solidTexture(100, 100, kRed)));
        timer->setType(type);
        timer->setAnchorPoint({0, 0});
        timer->setPosition(100, 100);
        scene->addChild(timer);
        return timer;
    }
    bool filledAt(float fx, float fy) const {
        // Fractions must be below 1: 0.98 samples about pixel 198, while 1 would give 200, just
        // outside the timer.
        return isRed(at(100 + static_cast<int>(fx * 100), 100 + static_cast<int>(fy * 100)));
    }
};

TEST_F(ProgressTimerTest, BarFillsFromItsMidpointAlongTheChangeRate) {
    struct Case {
        const char* name;
        eng::Vec2 midpoint, rate;
        float percentage;
        // Sample points (fractions of the sprite) expected filled and empty.
        std::vector<eng::Vec2> filled, empty;
    };
    // The filled span grows from the midpoint along an axis whose rate is 1 and covers the full
    // extent where the rate is 0. From midpoint x = 1, 25 percent fills x from 0.75 to 1, so 0.8
    // is red and 0.7 is not; from the centre with both rates 1, 50 percent fills 0.25 to 0.75 each
    // way.
    const std::vector<Case> cases = {
        {"left to right half", {0, 0.5f}, {1, 0}, 50, {{0.05f, 0.5f}, {0.45f, 0.95f}}, {{0.55f, 0.5f}, {0.95f, 0.05f}}},
        {"right to left quarter", {1, 0.5f}, {1, 0}, 25, {{0.8f, 0.5f}}, {{0.7f, 0.5f}, {0.1f, 0.5f}}},
        {"bottom to top", {0.5f, 0}, {0, 1}, 30, {{0.5f, 0.25f}, {0.02f, 0.02f}}, {{0.5f, 0.35f}}},
        {"from the centre outwards", {0.5f, 0.5f}, {1, 1}, 50, {{0.5f, 0.5f}, {0.3f, 0.3f}}, {{0.2f, 0.5f}, {0.5f, 0.8f}}},
        {"full", {0, 0.5f}, {1, 0}, 100, {{0.02f, 0.02f}, {0.98f, 0.98f}}, {}},
        {"empty", {0, 0.5f}, {1, 0}, 0, {}, {{0.02f, 0.5f}, {0.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        // The timers all sit at one place, so a fuller one left from an earlier case would show
        // red where this case expects none.
        scene->removeAllChildren();
        ProgressTimer* timer = addTimer(ProgressTimer::Type::Bar);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        frames();
        SCOPED_TRACE(c.name);
        for (const eng::Vec2& p : c.filled) EXPECT_TRUE(filledAt(p.x, p.y)) << p.x << "," << p.y;
        for (const eng::Vec2& p : c.empty) EXPECT_FALSE(filledAt(p.x, p.y)) << p.x << "," << p.y;
    }
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock) {
    const eng::Vec2 topRight{0.75f, 0.75f}, bottomRight{0.75f, 0.25f}, bottomLeft{0.25f, 0.25f},
        topLeft{0.25f, 0.75f};
    struct Case {
        float percentage;
        std::vector<eng::Vec2> filled, empty;
    };
    // Each quarter of the percentage adds a quadrant. 5 percent is 18 degrees from the top: (0.55,
    // 0.95) lies at about 6 degrees and is red, (0.95, 0.55) at about 84 and is not.
    const std::vector<Case> cases = {
        {25, {topRight}, {bottomRight, bottomLeft, topLeft}},
        {50, {topRight, bottomRight}, {bottomLeft, topLeft}},
        {75, {topRight, bottomRight, bottomLeft}, {topLeft}},
        {100, {topRight, bottomRight, bottomLeft, topLeft}, {}},
        // Just past twelve: right of the top edge's middle only.
        {5, {{0.55f, 0.95f}}, {{0.45f, 0.95f}, {0.95f, 0.55f}}},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        ProgressTimer* timer = addTimer(ProgressTimer::Type::Radial);
        timer->setPercentage(c.percentage);
        frames();
        SCOPED_TRACE(testing::Message() << c.percentage << "%");
        for (const eng::Vec2& p : c.filled) EXPECT_TRUE(filledAt(p.x, p.y)) << p.x << "," << p.y;
        for (const eng::Vec2& p : c.empty) EXPECT_FALSE(filledAt(p.x, p.y)) << p.x << "," << p.y;
    }
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndContentSizeIsTheSprites) {
    ProgressTimer* timer = addTimer(ProgressTimer::Type::Bar);
    EXPECT_EQ(timer->contentSize(), (eng::Size{100, 100}));
    timer->setPercentage(150);
    EXPECT_FLOAT_EQ(timer->percentage(), 100);
    timer->setPercentage(-3);
    EXPECT_FLOAT_EQ(timer->percentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressActionsMoveThePercentageOverTheirDuration) {
    ProgressTimer* timer = addTimer(ProgressTimer::Type::Bar);
    timer->setPercentage(20);
    timer->runAction(eng::ProgressTo::create(1.0f, 80));
    // The action starts from the percentage the timer already has, so halfway from 20 to 80 is 50.
    frames(30);
    EXPECT_NEAR(timer->percentage(), 50, 0.5);
    frames(30);
    EXPECT_FLOAT_EQ(timer->percentage(), 80);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);

    timer->runAction(eng::ProgressFromTo::create(0.5f, 100, 0));
    frames(15);
    EXPECT_NEAR(timer->percentage(), 50, 0.5);
    frames(15);
    EXPECT_FLOAT_EQ(timer->percentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressActionOnAnotherNodeDoesNothing) {
    eng::Sprite* sprite = eng::Sprite::create(solidTexture(4, 4, kRed));
    scene->addChild(sprite);
    sprite->runAction(eng::ProgressTo::create(0.1f, 50));
    // Ten frames outlast the 0.1 s action, which takes six, so it must have finished and been
    // removed.
    frames(10);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

}  // namespace
