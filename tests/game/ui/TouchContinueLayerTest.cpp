#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/TouchContinueLayer.h"

namespace {

class TouchContinueLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        battle = BattleStandIn::create();
        scene->addChild(battle);
        overlay = TouchContinueLayer::create();
        // Listening starts before showAt, so the shown event is the first one recorded.
        listenTo(overlay, recorder);
        overlay->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        runFrames(1);
    }

    BattleStandIn* battle = nullptr;
    TouchContinueLayer* overlay = nullptr;
    EventRecorder recorder;
};

TEST_F(TouchContinueLayerTest, TheFirstTapAnywhereClosesItAndStopsThere) {
    const eng::Vec2 points[] = {{0.0f, 0.0f}, {400.0f, 150.0f}, {799.0f, 479.0f}};
    for (const eng::Vec2& at : points) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        // The first point uses the overlay from SetUp; later points need a fresh one, since the
        // tap before closed it.
        if (&at != points) {
            recorder.events.clear();
            overlay = TouchContinueLayer::create();
            listenTo(overlay, recorder);
            overlay->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        }
        // Holds a reference across the tap, which takes the overlay off its parent, so that
        // parent() can still be read below.
        const eng::Ref<TouchContinueLayer> keep(overlay);
        tap(at);
        EXPECT_EQ(recorder.ids(),
                  (std::vector<int>{DialogLayer::kEventShown, DialogLayer::kEventHidden, TouchContinueLayer::kEventTouched}));
        EXPECT_EQ(recorder.events.back().value, 0);
        EXPECT_EQ(overlay->parent(), nullptr);
        EXPECT_EQ(battle->touches, 0);
    }
}

TEST_F(TouchContinueLayerTest, WithTapsOffTheOverlayWaitsAndLetsTouchesPass) {
    overlay->setTapEnabled(false);
    tap({400.0f, 240.0f});
    EXPECT_EQ(overlay->parent(), battle);
    EXPECT_EQ(recorder.count(TouchContinueLayer::kEventTouched), 0);
    EXPECT_EQ(battle->touches, 1);

    // The count stays at 1 from the tap before: this second tap stops at the overlay.
    overlay->setTapEnabled(true);
    tap({400.0f, 240.0f});
    EXPECT_EQ(recorder.count(TouchContinueLayer::kEventTouched), 1);
    EXPECT_EQ(battle->touches, 1);
}

TEST_F(TouchContinueLayerTest, AHiddenOverlayTakesNoTap) {
    overlay->setVisible(false);
    tap({400.0f, 240.0f});
    EXPECT_EQ(recorder.count(TouchContinueLayer::kEventTouched), 0);
    EXPECT_EQ(battle->touches, 1);
}

TEST_F(TouchContinueLayerTest, ItsTextBlinksUnderTheMiddle) {
    EXPECT_EQ(overlay->getTapLabel()->string(), "点击屏幕继续");
    EXPECT_EQ(overlay->getTapLabel()->position(), (eng::Vec2{400.0f, 150.0f}));
    EXPECT_FLOAT_EQ(overlay->getTapLabel()->fontSize(), 23.0f);
    EXPECT_EQ(overlay->getTapLabel()->color(), (eng::Color3B{220, 220, 220}));
    EXPECT_EQ(overlay->opacity(), 204);
    runSeconds(0.7);
    // The label is near its dimmest at 0.7 s and bright again by 0.9 s.
    EXPECT_LT(overlay->getTapLabel()->opacity(), 40);
    runSeconds(0.2);
    EXPECT_GT(overlay->getTapLabel()->opacity(), 200);
}

}  // namespace
