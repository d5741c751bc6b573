/*
 * Exercises a vertical scroll view: telling taps from drags, gliding after release, springing back
 * at the ends, and refusing touches. The driver feeds touches and the fixture advances frames,
 * because movement and glide are checked frame by frame. Results are read from the content offset
 * and from the delegate recorder. SetUp leaves the list at its lowest offset, which the tests take
 * as their starting point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/UiFixture.h"
#include "game/ui/framework/MyScrollView.h"
#include "game/ui/framework/MyScrollViewDelegate.h"

namespace {

// Records the view's calls by name.
class DelegateRecorder : public MyScrollViewDelegate {
public:
    // Scrolls are counted apart from the named calls, so tests can compare the calls as an exact
    // list however many scroll reports arrive.
    void scrollViewDidScroll(MyScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(MyScrollView*) override { calls.push_back("zoom"); }
    void scrollViewDidClickDown(MyScrollView*, const eng::Touch&) override { calls.push_back("down"); }
    void scrollViewDidClickUp(MyScrollView*, const eng::Touch&) override { calls.push_back("up"); }
    void scrollViewDidClickCancel(MyScrollView*, const eng::Touch&) override { calls.push_back("cancel"); }

    std::vector<std::string> calls;
    int scrolls = 0;
};

// The weapons screen's list: a 204 x 282 window at (25, 115) onto twelve
// rows of 47, scrolled up and down.
class ScrollViewTest : public UiFixture {
protected:
    // The window spans x from 25 to 229 and y from 115 to 397, so this point leaves room to drag
    // either way.
    static constexpr eng::Vec2 kInside{120.0f, 250.0f};
    static constexpr float kTop = 0.0f;
    // The lowest resting offset, window height less content height: 282 - 564 = -282. Here the top
    // rows show; raising the offset to kTop, 0, brings up the bottom rows.
    static constexpr float kBottom = 282.0f - 564.0f;

    void SetUp() override {
        UiFixture::SetUp();
        view = MyScrollView::create({204.0f, 282.0f}, nullptr);
        ASSERT_NE(view, nullptr);
        view->setContentSize({204.0f, 564.0f});
        view->setDirection(MyScrollView::kDirectionVertical);
        view->setDelegate(&recorder);
        // Placed after the content size and direction are set, since the offset is meaningful only
        // against them.
        view->setContentOffset({0.0f, kBottom}, false);
        view->setPosition(25.0f, 115.0f);
        scene->addChild(view);
        runFrames(1);
    }

    float offsetY() const { return view->getContentOffset().y; }

    // Down, one move a frame of `step` for `moves` frames, then up.
    void drag(const eng::Vec2& from, const eng::Vec2& step, int moves) {
        driver->touchDown(1, from);
        runFrames(1);
        eng::Vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            at += step;
            driver->touchMove(1, at);
            runFrames(1);
        }
        driver->touchUp(1, at);
        runFrames(1);
    }

    MyScrollView* view = nullptr;
    DelegateRecorder recorder;
};

TEST_F(ScrollViewTest, UnderTwelvePointsInEachAxisIsATapAndMoreScrolls) {
    // The limit holds for each axis by itself: (11, -11) is about 15.6 points long yet still
    // counts as a tap, while 12 along one axis cancels it.
    const struct {
        eng::Vec2 travel;
        const char* ends;
        bool scrolls;
    } cases[] = {
        {{0.0f, 11.0f}, "up", false},
        {{11.0f, -11.0f}, "up", false},
        {{0.0f, 12.0f}, "cancel", true},
        {{0.0f, -30.0f}, "cancel", false},  // already at the bottom: the pull springs back
        {{0.0f, 30.0f}, "cancel", true},
        {{30.0f, 0.0f}, "cancel", false},   // a vertical view ignores sideways travel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << ", " << c.travel.y);
        view->setContentOffset({0.0f, kBottom}, false);
        recorder.calls.clear();
        drag(kInside, c.travel, 1);
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down", c.ends}));
        EXPECT_FLOAT_EQ(view->getContentOffset().x, 0.0f);
        // A cancelled drag that should not scroll has no check here, because a pull at the bottom
        // may still be past its end in this frame. The range check a second later covers it.
        if (c.scrolls) {
            EXPECT_GT(offsetY(), kBottom);
        } else if (std::string(c.ends) == "up") {
            EXPECT_FLOAT_EQ(offsetY(), kBottom);
        }
        runSeconds(1);
        EXPECT_GE(offsetY(), kBottom);
        EXPECT_LE(offsetY(), kTop);
    }
}

TEST_F(ScrollViewTest, TheFirstMovePastTheTapDistanceIsAppliedInFull) {
    driver->touchDown(1, kInside);
    runFrames(1);
    driver->touchMove(1, kInside + eng::Vec2{0.0f, 8.0f});
    runFrames(1);
    EXPECT_FLOAT_EQ(offsetY(), kBottom) << "within the tap distance nothing moves";
    // The earlier 8 points are not lost: the finger is now 20 from its start and the offset moves
    // by the full 20, not by 12. The next move, to 25, adds the remaining 5.
    driver->touchMove(1, kInside + eng::Vec2{0.0f, 20.0f});
    runFrames(1);
    EXPECT_FLOAT_EQ(offsetY(), kBottom + 20.0f);
    driver->touchMove(1, kInside + eng::Vec2{0.0f, 25.0f});
    runFrames(1);
    EXPECT_FLOAT_EQ(offsetY(), kBottom + 25.0f);
}

TEST_F(ScrollViewTest, TheGlideKeepsNinetyFivePercentOfItsSpeedEachFrame) {
    // The last move was 10 points; the frame of the release already glides
    // those 10 once more.
    drag(kInside, {0.0f, 10.0f}, 4);
    std::vector<float> offsets{offsetY()};
    // Four moves of 10 give 40 and the release frame adds 10, so the offset is -282 + 50 = -232.
    EXPECT_FLOAT_EQ(offsets[0], kBottom + 50.0f);
    for (int frame = 0; frame < 6; ++frame) {
        runFrames(1);
        offsets.push_back(offsetY());
    }
    // Seven offsets give six steps and so five ratios. Starting at 1 and stopping one short keeps
    // both neighbours in range.
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
        const float before = offsets[i] - offsets[i - 1];
        const float after = offsets[i + 1] - offsets[i];
        EXPECT_NEAR(after / before, MyScrollView::kGlideSlowDown, 1e-3) << "frame " << i;
    }
    // The ratios alone would hold for a glide of any speed; this ties the first step after release
    // to the drag, 10 * 0.95 = 9.5.
    EXPECT_NEAR(offsets[1] - offsets[0], 10.0f * 0.95f, 1e-3);
    runSeconds(3);
    // Steps of 10 shrinking by 0.95 add up to at most 200, so from -242 the list stays below -42.
    // The glide therefore ends by slowing down, not by meeting the top offset.
    EXPECT_FALSE(view->isScheduled(&MyScrollView::deaccelerateScrolling)) << "the glide ends";
}

TEST_F(ScrollViewTest, PulledPastEitherEndItStopsAtTheInsetAndSpringsBack) {
    // How far past an end the list may be pulled, as a share of the window's height.
    const float bounce = 282.0f * MyScrollView::kBounceShare;
    const struct {
        float startOffset;
        float pull;
        float inset;
        float settles;
    } cases[] = {
        {kBottom, -20.0f, kBottom - bounce, kBottom},  // the finger goes down past the top row
        {kTop, 20.0f, kTop + bounce, kTop},            // and up past the bottom row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pull);
        view->setContentOffset({0.0f, c.startOffset}, false);
        // The start is chosen so the finger stays within the window for the whole pull: from 380
        // down to 120, or from 120 up to 380.
        driver->touchDown(1, {120.0f, c.pull < 0 ? 380.0f : 120.0f});
        runFrames(1);
        eng::Vec2 at{120.0f, c.pull < 0 ? 380.0f : 120.0f};
        for (int i = 0; i < 13; ++i) {  // 260 points, far more than the list
            at.y += c.pull;
            driver->touchMove(1, at);
            runFrames(1);
        }
        EXPECT_FLOAT_EQ(offsetY(), c.inset);
        driver->touchUp(1, at);
        runFrames(1);
        EXPECT_NE(offsetY(), c.settles) << "still out of its ends when the finger leaves";
        // Two frames at 60 a second are added to the spring's own time so that it has surely
        // finished.
        runSeconds(MyScrollView::kSpringBackSeconds + 2.0 / 60);
        EXPECT_FLOAT_EQ(offsetY(), c.settles);
    }
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewAndAThirdFingerAreRefused) {
    // x = 300 lies right of the window's edge at 229, so the view must not keep this touch.
    driver->touchDown(1, {300.0f, 250.0f});
    runFrames(1);
    EXPECT_TRUE(view->getTouches().empty());
    driver->touchUp(1, {300.0f, 250.0f});
    driver->touchDown(2, kInside);
    driver->touchDown(3, kInside + eng::Vec2{10.0f, 10.0f});
    driver->touchDown(4, kInside + eng::Vec2{20.0f, 20.0f});
    runFrames(1);
    // Of the three fingers inside, two are kept. Only the first reports a press, so the delegate
    // hears a single "down".
    EXPECT_EQ(view->getTouches().size(), 2u);
    EXPECT_FALSE(view->isDragging()) << "a second finger stops the drag";
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down"}));
}

TEST_F(ScrollViewTest, AHiddenViewTakesNoTouch) {
    view->setVisible(false);
    tap(kInside);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ScrollViewTest, SwitchingTouchOffDuringADragForgetsEveryTouch) {
    driver->touchDown(1, kInside);
    // Thirty points is past the tap distance, so the view is in the middle of a real drag when
    // touch is switched off.
    driver->touchMove(1, kInside + eng::Vec2{0.0f, 30.0f});
    runFrames(1);
    ASSERT_TRUE(view->isTouchMoved());
    view->setTouchEnabled(false);
    EXPECT_TRUE(view->getTouches().empty());
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
}

TEST_F(ScrollViewTest, WithoutBounceAGlideInAVerticalViewStillRunsToTheEnd) {
    view->setBounceable(false);
    drag(kInside, {0.0f, 10.0f}, 4);
    const float released = offsetY();
    runFrames(3);
    EXPECT_GT(offsetY(), released) << "the glide goes on after the release";
    runSeconds(3);
    EXPECT_LE(offsetY(), kTop);
}

TEST_F(ScrollViewTest, OtherNodesGoIntoTheContainerPlacedByTheirCorner) {
    eng::Layer* row = eng::Layer::create();
    // Set away from the corner on purpose, so the check below shows that addChild resets the
    // anchor to (0, 0).
    row->setAnchorPoint({0.5f, 0.5f});
    view->addChild(row, 3, 7);
    EXPECT_EQ(row->parent(), view->getContainer());
    EXPECT_EQ(row->anchorPoint(), (eng::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(row->zOrder(), 3);
    EXPECT_EQ(row->tag(), 7);
}

}  // namespace
