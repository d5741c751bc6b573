/*
 * Plays frame animations on a sprite and checks, one 1/60 s step at a time, which frame is
 * displayed. The fixture builds a running scene with one sprite, steps the director's main loop,
 * and turns the displayed frame into an index the tests can compare. Timing is counted in steps,
 * so a delay of 0.1 s is 6 steps and one pass over the three frames takes 18.
 */
#include <gtest/gtest.h>

#include "tests/support/RenderFixture.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"

namespace {

using eng::Animate;
using eng::Animation;
using eng::Sprite;
using eng::SpriteFrame;

class AnimateTest : public ::testing::Test {
protected:
    // The scene has to be running before any step, since actions advance only through the
    // director's main loop here. The four frames are 10 pixel cells side by side on a 40 pixel
    // sheet, the last one being the sprite's starting frame.
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        sheet.reset(rendertest::solidTexture(40, 10, rendertest::kRed));
        for (int i = 0; i < 3; ++i) frames.emplace_back(SpriteFrame::create(sheet.get(), {10.0f * i, 0, 10, 10}));
        original.reset(SpriteFrame::create(sheet.get(), {30, 0, 10, 10}));
        sprite = Sprite::createWithSpriteFrame(original.get());
        scene->addChild(sprite);
    }
    void TearDown() override { eng::Director::instance().reset(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoopStep(1.0f / 60.0f);
    }
    // At 0.1 s a frame, each loop lasts 18 steps, which the step counts in the tests rely on.
    Animation* animation(unsigned loops = 1) {
        return Animation::create({frames[0].get(), frames[1].get(), frames[2].get()}, 0.1f, loops);
    }
    // Index of the shown frame, 3 for the original, -1 for none of them.
    int shown() const {
        for (int i = 0; i < 3; ++i) {
            if (sprite->isFrameDisplayed(frames[i].get())) return i;
        }
        return sprite->isFrameDisplayed(original.get()) ? 3 : -1;
    }

    eng::Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    eng::Ref<eng::Texture2D> sheet;
    std::vector<eng::Ref<SpriteFrame>> frames;
    eng::Ref<SpriteFrame> original;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelay) {
    // Delays of whole frames at 60 fps; frame i shows from step i * delay on.
    struct Case {
        int delaySteps;
        int frameCount;
    };
    const Case cases[] = {{6, 3}, {3, 3}, {9, 3}, {12, 2}, {2, 3}, {1, 3}};
    for (const Case& c : cases) {
        std::vector<SpriteFrame*> list;
        for (int i = 0; i < c.frameCount; ++i) list.push_back(frames[i].get());
        sprite->runAction(Animate::create(Animation::create(list, c.delaySteps / 60.0f)));
        SCOPED_TRACE(testing::Message() << c.frameCount << " frames of " << c.delaySteps << " steps");
        EXPECT_EQ(shown(), 0);
        const int total = c.delaySteps * c.frameCount;
        // The last step would index one past the end: with 6 steps and 3 frames, 18 / 6 is 3. The
        // clamp expects the last frame to stay.
        for (int k = 1; k <= total; ++k) {
            step();
            ASSERT_EQ(shown(), std::min(k / c.delaySteps, c.frameCount - 1)) << "step " << k;
        }
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    }
}

TEST_F(AnimateTest, LoopsRepeatTheFramesAndTheOriginalFrameCanComeBack) {
    struct Case {
        unsigned loops;
        bool restore;
        int stepsToEnd;
        int shownAfter;
    };
    const Case cases[] = {{1, false, 18, 2}, {1, true, 18, 3}, {2, false, 36, 2}, {2, true, 36, 3}};
    for (const Case& c : cases) {
        // The sprite is shared by all cases and the previous one may have left frame 2 on it, so
        // the starting frame is put back before the action runs.
        sprite->setSpriteFrame(original.get());
        Animation* a = animation(c.loops);
        a->setRestoreOriginalFrame(c.restore);
        sprite->runAction(Animate::create(a));
        SCOPED_TRACE(testing::Message() << c.loops << " loops, restore " << c.restore);
        if (c.loops == 2) {
            step(20);
            EXPECT_EQ(shown(), 0);  // second pass started at step 18
        }
        // Stops one step short of the end, counting the 20 already taken: 36 - 1 - 20 = 15 leads
        // to step 35, still in the last frame and still running.
        step(c.stepsToEnd - 1 - (c.loops == 2 ? 20 : 0));
        EXPECT_EQ(shown(), 2);
        EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
        step();
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(shown(), c.shownAfter);
    }
}

TEST_F(AnimateTest, StoppingEarlyRestoresTheOriginalFrameWhenAsked) {
    Animation* a = animation();
    a->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(a);
    animate->setTag(7);
    sprite->runAction(animate);
    // Step 8 falls in the second frame (8 / 6 = 1), well before the end at 18, so the restore can
    // only come from the stop.
    step(8);
    EXPECT_EQ(shown(), 1);
    sprite->stopActionByTag(7);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, AnimatingSomethingOtherThanASpriteDoesNothing) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animation()));
    // Longer than the animation's 18 steps, so the action must have run out by itself on a plain
    // node.
    step(20);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
