/*
 * Draws small scenes through a NullRenderer and checks how many draw calls and quads a frame took.
 * Together the tests pin down when a quad can share a batch: same texture, blend mode and scissor,
 * and nothing overlapping drawn since. Most build sprites under the fixture's scene, run one step
 * with frame() and read the counts, which cover that frame alone. Sprites left at their default
 * position lie on top of each other, which the expected numbers rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

using eng::Sprite;

class BatchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().setRenderer(&renderer);
        eng::Director::instance().runWithScene(scene);
        red.reset(rendertest::solidTexture(4, 4, rendertest::kRed));
        green.reset(rendertest::solidTexture(4, 4, rendertest::kGreen));
    }
    void TearDown() override {
        eng::Director::instance().reset();
        // The director outlives each test, while the renderer is a member of the fixture, so the
        // pointer is cleared before the renderer is destroyed.
        eng::Director::instance().setRenderer(nullptr);
    }
    void frame() { eng::Director::instance().mainLoopStep(1.0f / 60.0f); }

    eng::NullRenderer renderer;
    eng::Scene* scene = nullptr;
    eng::Ref<eng::Texture2D> red;
    eng::Ref<eng::Texture2D> green;
};

TEST_F(BatchingTest, ConsecutiveQuadsOfOneTextureAndBlendShareADrawCall) {
    enum Pattern { SameTexture, AlternatingTextures, AlternatingBlend, TwoRuns };
    struct Case {
        Pattern pattern;
        int sprites;
        std::size_t drawCalls;
    };
    const Case cases[] = {
        {SameTexture, 1, 1},       {SameTexture, 50, 1},        {AlternatingTextures, 50, 50},
        {AlternatingBlend, 10, 10}, {TwoRuns, 20, 2},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        for (int i = 0; i < c.sprites; ++i) {
            // TwoRuns splits the sprites into halves; the other patterns alternate. With 20
            // sprites, 0 to 9 are red and 10 to 19 green, which gives 2 draw calls. Alternating 50
            // gives 50, because each quad covers the one before it.
            const bool second = (c.pattern == TwoRuns) ? i >= c.sprites / 2 : (i % 2 == 1);
            const bool useGreen = (c.pattern == AlternatingTextures || c.pattern == TwoRuns) && second;
            Sprite* sprite = Sprite::create(useGreen ? green.get() : red.get());
            if (c.pattern == AlternatingBlend && second) sprite->setBlendMode(eng::BlendMode::Additive);
            scene->addChild(sprite);
        }
        frame();
        EXPECT_EQ(renderer.drawCallCount(), c.drawCalls) << "pattern " << c.pattern << ", " << c.sprites;
        EXPECT_EQ(renderer.quadCount(), static_cast<std::size_t>(c.sprites));
    }
}

// A quad may join an earlier batch of its texture only when nothing drawn
// since overlaps it, so the picture is the same as drawn in order.
TEST_F(BatchingTest, AQuadJoinsAnEarlierBatchOfItsTextureWhenNothingSinceOverlapsIt) {
    struct Case {
        const char* name;
        float step;  // distance between neighbours; sprites are 4 points wide
        int sprites;
        std::size_t drawCalls;
    };
    // At 10 points apart there are gaps of 6, so the reds form one batch and the greens another.
    // At 4 points neighbours only touch, which already counts as overlapping, so each quad needs
    // its own call.
    const Case cases[] = {
        {"alternating, apart", 10.0f, 20, 2},
        {"alternating, sharing edges", 4.0f, 20, 20},
        {"alternating, overlapping", 2.0f, 20, 20},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        for (int i = 0; i < c.sprites; ++i) {
            Sprite* sprite = Sprite::create(i % 2 == 0 ? red.get() : green.get());
            sprite->setPosition(20.0f + c.step * static_cast<float>(i), 20.0f);
            scene->addChild(sprite);
        }
        frame();
        EXPECT_EQ(renderer.drawCallCount(), c.drawCalls) << c.name;
        EXPECT_EQ(renderer.quadCount(), static_cast<std::size_t>(c.sprites)) << c.name;
    }
}

// Only the last 32 batches are searched, which keeps a quad's search short:
// red, then other textures each once, then red again, all apart.
TEST_F(BatchingTest, AnEarlierBatchIsLookedForOnlyAmongTheRecentOnes) {
    struct Case {
        int between;
        std::size_t drawCalls;
    };
    // With 20 between, the last red still finds the first batch: 1 + 20 = 21 calls. With 40 that
    // batch is out of reach and a new one is opened: 1 + 40 + 1 = 42.
    for (const Case& c : {Case{20, 21}, Case{40, 42}}) {
        scene->removeAllChildren();
        std::vector<eng::Ref<eng::Texture2D>> others;
        for (int i = 0; i <= c.between + 1; ++i) {
            const bool isRed = i == 0 || i == c.between + 1;
            // Each blue sprite gets a texture of its own, so they cannot share a batch with one
            // another despite their equal colour.
            if (!isRed) others.emplace_back(rendertest::solidTexture(4, 4, rendertest::kBlue));
            Sprite* sprite = Sprite::create(isRed ? red.get() : others.back().get());
            sprite->setPosition(10.0f + 10.0f * static_cast<float>(i % 60), 10.0f + 10.0f * static_cast<float>(i / 60));
            scene->addChild(sprite);
        }
        frame();
        EXPECT_EQ(renderer.drawCallCount(), c.drawCalls) << c.between << " between";
    }
}

TEST_F(BatchingTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    Sprite* hidden = Sprite::create(red.get());
    hidden->addChild(Sprite::create(red.get()));
    hidden->setVisible(false);
    scene->addChild(hidden);
    scene->addChild(Sprite::create(red.get()));
    frame();
    EXPECT_EQ(renderer.quadCount(), 1u);
    EXPECT_EQ(renderer.frameCount(), 1u);
}

TEST_F(BatchingTest, BatchNodeDrawsItsSpritesInOneCallAndRefusesOthers) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(red.get());
    scene->addChild(batch);
    // Mixed z-orders change the drawing order, not the single call.
    for (int i = 0; i < 30; ++i) batch->addChild(Sprite::create(red.get()), i % 3);
    std::vector<std::string> logged;
    eng::setLogSink([&](const std::string& line) { logged.push_back(line); });
    batch->addChild(Sprite::create(green.get()));
    batch->addChild(eng::Node::create());
    // The sink writes to the local vector, so it is taken off before that goes out of scope.
    eng::setLogSink(nullptr);
    EXPECT_EQ(batch->children().size(), 30u);
    EXPECT_EQ(logged.size(), 2u);
    frame();
    EXPECT_EQ(renderer.drawCallCount(), 1u);
    EXPECT_EQ(renderer.quadCount(), 30u);
}

TEST_F(BatchingTest, BatchSpriteWithChildrenIsDrawnInItsTurn) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(red.get());
    scene->addChild(batch);
    batch->addChild(Sprite::create(red.get()));
    Sprite* parent = Sprite::create(red.get());
    parent->addChild(Sprite::create(green.get()));
    batch->addChild(parent);
    batch->addChild(Sprite::create(red.get()));
    frame();
    // red, then [red + green child], then red: the runs are red | red | green | red.
    EXPECT_EQ(renderer.quadCount(), 4u);
    // The first two reds are one call and the green is the second. The last red lies over the
    // green, so it cannot join the first batch and makes the third.
    EXPECT_EQ(renderer.drawCallCount(), 3u);
}

TEST_F(BatchingTest, ScissorChangesEndTheBatchAndEmptyClipsDrawNothing) {
    scene->addChild(Sprite::create(red.get()));
    eng::ClippingNode* clip = eng::ClippingNode::create({0, 0, 10, 10});
    clip->addChild(Sprite::create(red.get()));
    scene->addChild(clip);
    // A width of 0 makes this clip empty, so its sprite adds neither a quad nor a call. The other
    // three sprites share a texture, but the scissor changes around the second, so each needs its
    // own call.
    eng::ClippingNode* empty = eng::ClippingNode::create({0, 0, 0, 10});
    empty->addChild(Sprite::create(red.get()));
    scene->addChild(empty);
    scene->addChild(Sprite::create(red.get()));
    frame();
    EXPECT_EQ(renderer.quadCount(), 3u);
    EXPECT_EQ(renderer.drawCallCount(), 3u);
    EXPECT_EQ(renderer.scissorDepth(), 0u);
}

TEST_F(BatchingTest, UnbalancedScissorsAreReportedNotFatal) {
    std::vector<std::string> logged;
    eng::setLogSink([&](const std::string& line) { logged.push_back(line); });
    // Drives the renderer directly to unbalance the stack both ways: a pop with nothing pushed,
    // then a push still open at endFrame, after which the depth must be 0 again.
    renderer.beginFrame();
    renderer.popScissor();
    renderer.pushScissor({0, 0, 5, 5});
    renderer.endFrame();
    eng::setLogSink(nullptr);
    // Ends the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("popScissor"), std::string::npos);
    EXPECT_NE(logged[1].find("still pushed"), std::string::npos);
    EXPECT_EQ(renderer.scissorDepth(), 0u);
}

}  // namespace
