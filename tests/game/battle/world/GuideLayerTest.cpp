#include <vector>

#include "game/battle/world/GuideLayer.h"
#include "game/battle/world/IGuideListener.h"
#include "game/core/Res.h"
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/UiFixture.h"

namespace {

// The area spans 100 to 150 on both axes, so (120, 120) falls inside it and (400, 300) well
// outside.
constexpr eng::Rect kButtonArea{100.0f, 100.0f, 50.0f, 50.0f};
constexpr eng::Vec2 kOnButton{120.0f, 120.0f};
constexpr eng::Vec2 kOffButton{400.0f, 300.0f};

// Draws one marker node per step, asks for taps on the button area and
// finishes at `lastStep`.
class StepRecorder : public IGuideListener {
public:
    struct Call {
        int tag;
        int step;
        std::size_t childrenBefore;
    };

    // The children are counted before the marker is added, so a count of 0 proves that the guide
    // emptied the content before asking for this step. Returning true ends the guide: with the
    // default last step of 1, step 0 goes on and step 1 finishes.
    bool onGuideStep(GuideLayer* guide, int tag, int step, eng::Rect& touchArea, eng::Node* content) override {
        EXPECT_EQ(content, guide->getContent());
        calls.push_back({tag, step, content->children().size()});
        content->addChild(eng::Node::create());
        touchArea = kButtonArea;
        return step >= lastStep;
    }

    std::vector<Call> calls;
    int lastStep = 1;
};

class GuideLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        battle = BattleStandIn::create();
        scene->addChild(battle);
    }

    GuideLayer* showGuide(int tag, IGuideListener* listener) {
        // The guide begins before it is shown, so its first step is drawn by the time it joins the
        // battle. The frame run at the end lets it settle before a test sends touches.
        GuideLayer* guide = GuideLayer::create();
        guide->setTag(tag);
        guide->guideBegin(listener);
        guide->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        runFrames(1);
        return guide;
    }

    BattleStandIn* battle = nullptr;
    StepRecorder steps;
};

// Until a listener names an area, the touch area is an empty rectangle at (-10, -10), which no tap
// on the screen can hit. Beginning replaces it with the area of step 0 at once, without a frame
// being run.
TEST_F(GuideLayerTest, BeginDrawsStepZeroAndTheVeilWaitsWhereNothingCounts) {
    GuideLayer* guide = GuideLayer::create();
    EXPECT_EQ(guide->opacity(), 100);
    EXPECT_EQ(guide->getTouchArea(), (eng::Rect{-10.0f, -10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(guide->getContent()->parent(), guide);
    EXPECT_EQ(guide->getContent()->position(), (eng::Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(guide->isAutoHide());
    guide->setTag(GuideLayer::kTagRocket);
    guide->guideBegin(&steps);
    ASSERT_EQ(steps.calls.size(), 1u);
    EXPECT_EQ(steps.calls[0].tag, 9);
    EXPECT_EQ(steps.calls[0].step, 0);
    EXPECT_EQ(guide->getGuideListener(), &steps);
    EXPECT_EQ(guide->getTouchArea(), kButtonArea);
    EXPECT_EQ(guide->getStep(), 0);
}

// Both ends of a touch have to lie in the area. Touches that miss are still swallowed, so the
// battle's count stays at 0 in all four cases. A last step of 5 keeps the guide open after the one
// step that counts.
TEST_F(GuideLayerTest, OnlyATapThatStartsAndEndsInTheAreaCompletesAStep) {
    const struct {
        const char* what;
        eng::Vec2 from;
        eng::Vec2 to;
        int steps;
    } cases[] = {
        {"inside", kOnButton, kOnButton, 1},
        {"starts inside, ends outside", kOnButton, kOffButton, 0},
        {"starts outside, ends inside", kOffButton, kOnButton, 0},
        {"outside", kOffButton, kOffButton, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        steps.calls.clear();
        steps.lastStep = 5;
        GuideLayer* guide = showGuide(GuideLayer::kTagNuclear, &steps);
        gesture(c.from, c.to);
        EXPECT_EQ(guide->getStep(), c.steps);
        EXPECT_EQ(steps.calls.size(), 1u + c.steps);
        EXPECT_FALSE(guide->isBeganInside());
        EXPECT_TRUE(guide->getTouches().empty());
        EXPECT_EQ(battle->touches, 0);
        // Each case shows its own guide, so the old one is taken away before it can catch the next
        // gesture.
        guide->removeFromParent(true);
    }
}

TEST_F(GuideLayerTest, EachStepRedrawsOnAnEmptyContentAndTheLastOneHidesTheGuide) {
    steps.lastStep = 2;
    GuideLayer* guide = showGuide(GuideLayer::kTagWeaponSwitch, &steps);
    // Finishing takes the guide out of its parent, which could free it; this reference keeps it
    // valid for the checks after the last tap.
    const eng::Ref<GuideLayer> keep(guide);
    tap(kOnButton);
    EXPECT_EQ(guide->parent(), battle);
    tap(kOnButton);
    ASSERT_EQ(steps.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps.calls[i].tag, 8);
        EXPECT_EQ(steps.calls[i].step, i);
        EXPECT_EQ(steps.calls[i].childrenBefore, 0u) << i;
    }
    EXPECT_EQ(guide->parent(), nullptr);
    EXPECT_EQ(battle->touches, 0);
}

// The last step is 1 by default, so this single tap finishes the guide. The step still counts, but
// the guide stays on the battle until something else removes it.
TEST_F(GuideLayerTest, WithoutAutoHideAFinishedGuideStays) {
    GuideLayer* guide = showGuide(GuideLayer::kTagRocket, &steps);
    guide->setAutoHide(false);
    tap(kOnButton);
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_EQ(guide->parent(), battle);
}

// The first finger down is the one that is followed, even though it missed the area. The second
// lands on the button and lifts there, yet completes nothing. Cancelling the first finger frees
// the guide, and the next tap counts as usual.
TEST_F(GuideLayerTest, ASecondFingerIsSwallowedAndIgnored) {
    steps.lastStep = 5;
    GuideLayer* guide = showGuide(GuideLayer::kTagRocket, &steps);
    driver->touchDown(1, kOffButton);
    driver->touchDown(2, kOnButton);
    runFrames(1);
    driver->touchUp(2, kOnButton);
    runFrames(1);
    EXPECT_EQ(guide->getStep(), 0);
    EXPECT_EQ(guide->getTouches(), (std::vector<int>{1}));
    driver->touchCancel(1);
    runFrames(1);
    EXPECT_TRUE(guide->getTouches().empty());
    tap(kOnButton);
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_EQ(battle->touches, 0);
}

TEST_F(GuideLayerTest, WithoutAListenerStepsAdvanceButNothingIsDrawnAndItNeverCloses) {
    GuideLayer* guide = showGuide(GuideLayer::kTagRocket, nullptr);
    // With no listener to name an area, it has to be set by hand, or even the first tap would
    // miss.
    guide->setTouchArea(kButtonArea);
    tap(kOnButton);
    EXPECT_EQ(guide->getStep(), 1);
    // The area is spent with the step; only a listener sets a new one.
    tap(kOnButton);
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_TRUE(guide->getContent()->children().empty());
    EXPECT_EQ(guide->parent(), battle);
}

TEST_F(GuideLayerTest, TheCircleAndFingerRunTheirPictures) {
    auto texture = [](const eng::Sprite* sprite) { return sprite->texture(); };
    // Pictures are compared as textures, so this relies on the cache returning the same texture
    // for the same file.
    auto picture = [](const char* file) { return eng::TextureCache::instance().addImage(file); };

    eng::Sprite* circle = GuideLayer::createCircle({42.0f, 61.0f}, 0.6f);
    scene->addChild(circle);
    EXPECT_EQ(circle->position(), (eng::Vec2{42.0f, 61.0f}));
    EXPECT_EQ(texture(circle), picture("guide/tutorial_circle_0.png"));
    // Just past the 0.6 second interval, so the second picture shows. The 2.4 seconds that follow
    // bring it to 3.05, where the first one is back.
    runSeconds(0.65);
    EXPECT_EQ(texture(circle), picture("guide/tutorial_circle_1.png"));
    runSeconds(2.4);
    EXPECT_EQ(texture(circle), picture("guide/tutorial_circle_0.png"));

    // An interval of 0 makes a still circle: it runs no action and keeps the first picture.
    eng::Sprite* still = GuideLayer::createCircle({285.0f, 27.0f}, 0.0f);
    EXPECT_EQ(still->numberOfRunningActions(), 0u);
    EXPECT_EQ(texture(still), picture("guide/tutorial_circle_0.png"));

    eng::Sprite* finger = GuideLayer::createFinger({159.0f, 39.0f}, 0.15f);
    scene->addChild(finger);
    runSeconds(0.2);
    EXPECT_EQ(texture(finger), picture("guide/finger_02.png"));
    runSeconds(0.15);
    EXPECT_EQ(texture(finger), picture("guide/finger_01.png"));
    EXPECT_EQ(finger->position(), (eng::Vec2{159.0f, 39.0f}));

    eng::Sprite* drag = GuideLayer::createDraggingFinger({71.0f, 39.0f}, {230.0f, 230.0f}, 0.1f, 3.0f);
    scene->addChild(drag);
    // After 0.2 seconds at the start, 1.5 of the 3 seconds of travel have passed, so the finger is
    // about halfway between x 71 and 230. A further 1.52 seconds make 3.22, just past the end of
    // the drag, and it is back where it began.
    runSeconds(0.2 + 1.5);
    EXPECT_GT(drag->position().x, 100.0f);
    EXPECT_LT(drag->position().x, 200.0f);
    runSeconds(1.52);
    EXPECT_EQ(drag->position(), (eng::Vec2{71.0f, 39.0f}));

    eng::Label* text = GuideLayer::createText("ok", 30.0f, {0.0f, 0.5f}, {120.0f, 120.0f});
    EXPECT_EQ(text->fontName(), Res::font::s_default);
    EXPECT_EQ(text->color(), Res::color::s_default);
    EXPECT_EQ(text->anchorPoint(), (eng::Vec2{0.0f, 0.5f}));
    EXPECT_EQ(text->position(), (eng::Vec2{120.0f, 120.0f}));
}

}  // namespace
