/*
 * Drives the splash, loading, comics and help screens through frames of virtual time and checks
 * what they show, when they report events and how they answer taps. A fixture connects a recorder
 * to a screen, puts it on the scene and shows it; the tests then step frames until an event
 * arrives or a given time has passed. Expected times allow for a frame or two, since an event is
 * noticed after a whole frame. The recorder outlives the screens of a loop, so it has to be
 * emptied between rounds.
 */
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/UiFixture.h"
#include "game/ui/screens/ComicsLayer.h"
#include "game/ui/screens/HelpLayer.h"
#include "game/ui/screens/LoadingLayer.h"
#include "game/ui/screens/SplashLayer.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// SplashTest, LoadingTest and HelpTest are other names for this same class; googletest still lists
// the tests under the name given to TEST_F.
class FrontScreensTest : public UiFixture {
protected:
    template <class Layer>
    Layer* place(Layer* layer) {
        // Listening starts before show(), but what the show itself sends is dropped below, so a
        // test begins with an empty recorder.
        listenTo(layer, recorder);
        scene->addChild(layer);
        layer->show();
        recorder.events.clear();
        return layer;
    }

    // Runs frame by frame until the event arrives; the virtual time it took,
    // or -1 when it did not come within `limit` seconds.
    double secondsUntil(int id, double limit) {
        // With limit 3 the loop runs up to 181 frames, about 3.02 s. An event already in the
        // recorder would end it after the first frame, so the id must not have been recorded
        // before the call.
        for (int frame = 1; frame <= static_cast<int>(limit * 60) + 1; ++frame) {
            runFrames(1);
            if (recorder.count(id) > 0) return frame * kFrame;
        }
        return -1;
    }

    EventRecorder recorder;
};

using SplashTest = FrontScreensTest;

// Type 1 has two pictures and is fully shown after 6 s. Types 0 and 7 both give the single picture
// in 0.8 s, so 7 is treated like 0.
TEST_F(SplashTest, TheSplashTypeChoosesOneOrTwoPicturesAndTheirTiming) {
    const struct {
        int type;
        const char* lastPicture;
        double shownAfter;
        int pictures;
    } cases[] = {
        {0, Res::background::s_splash, 0.8, 1},
        {1, Res::background::s_splash2, 6.0, 2},
        {7, Res::background::s_splash, 0.8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        recorder.events.clear();
        GameManager::s_cfgInts[0] = c.type;
        SplashLayer* splash = place(SplashLayer::create());
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(shows(splash->getLastSplash(), c.lastPicture));
        EXPECT_EQ(splash->children().size(), static_cast<size_t>(c.pictures));
        for (eng::Node* picture : splash->children()) {
            EXPECT_EQ(picture->opacity(), 0);
            EXPECT_EQ(picture->anchorPoint(), (eng::Vec2{0, 0}));
        }
        EXPECT_FALSE(splash->isTouchEnabled());

        EXPECT_NEAR(secondsUntil(SplashLayer::kEventShownFully, 10), c.shownAfter, kFrame);
        EXPECT_EQ(splash->getLastSplash()->opacity(), 255);
        // The first picture must be hidden by now, or it would show through while the second fades
        // out.
        if (c.pictures == 2) {
            EXPECT_FALSE(splash->children().front()->isVisible());
        }

        // Starts the fade-out, which takes 0.8 s or 48 frames; the opacity has reached 0 when
        // kEventFaded is sent.
        splash->resLoadEnd();
        EXPECT_NEAR(secondsUntil(SplashLayer::kEventFaded, 10), 0.8, kFrame);
        EXPECT_EQ(splash->getLastSplash()->opacity(), 0);
        EXPECT_EQ(recorder.ids(), (std::vector<int>{SplashLayer::kEventShownFully, SplashLayer::kEventFaded}));
        splash->removeFromParent();
    }
}

using LoadingTest = FrontScreensTest;

TEST_F(LoadingTest, TheScreenShowsTheBarAndHidesTheTapText) {
    LoadingLayer* loading = place(LoadingLayer::create());
    EXPECT_TRUE(loading->getBarBackground()->isVisible());
    EXPECT_FALSE(loading->getTapLabel()->isVisible());
    EXPECT_EQ(loading->getTapLabel()->string(), "点击屏幕继续");
    EXPECT_FLOAT_EQ(loading->getTapLabel()->fontSize(), 23.0f);
    EXPECT_EQ(loading->getTapLabel()->fontName(), "Thonburi");
    EXPECT_EQ(loading->getTapLabel()->position(), (eng::Vec2{400, 45}));
    EXPECT_EQ(loading->getBarBackground()->position(), (eng::Vec2{400, 47}));
    EXPECT_EQ(loading->getBar()->parent(), loading->getBarBackground());
    EXPECT_EQ(loading->getBar()->position(), (eng::Vec2{166, 32}));
    EXPECT_EQ(loading->getBar()->type(), eng::ProgressTimer::Type::Bar);
    EXPECT_EQ(loading->getBar()->midpoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(loading->getBar()->barChangeRate(), (eng::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(loading->getBar()->percentage(), 0.0f);
    EXPECT_STREQ(loading->getName(), "LoadingLayer");
}

// The duration follows the distance, not the target: 60 to 100 is 40 percent at 0.03 s each, so
// 1.2 s, and 30 to 90 takes 1.8 s.
TEST_F(LoadingTest, TheBarMovesThirtyMillisecondsAPercent) {
    const struct {
        int from;
        int to;
        double seconds;
    } cases[] = {{60, 100, 1.2}, {0, 30, 0.9}, {30, 90, 1.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        LoadingLayer* loading = place(LoadingLayer::create());
        loading->setProgress(c.from);
        loading->animToProgress(c.to);
        runSeconds(c.seconds - kFrame);
        EXPECT_LT(loading->getBar()->percentage(), c.to);
        EXPECT_GT(loading->getBar()->percentage(), c.from);
        runFrames(2);
        EXPECT_FLOAT_EQ(loading->getBar()->percentage(), static_cast<float>(c.to));
        loading->removeFromParent();
    }
}

TEST_F(LoadingTest, AFullBarReportsTwoOnceThenATapReportsOne) {
    LoadingLayer* loading = place(LoadingLayer::create());
    loading->setProgress(60);
    loading->animToProgress(100);
    tap({400, 240});  // still loading: swallowed without effect
    EXPECT_TRUE(recorder.events.empty());
    // The tap above already used three frames of the bar's 1.2 s, so they are added to the time
    // measured from here.
    EXPECT_NEAR(secondsUntil(LoadingLayer::kEventLoaded, 3) + 3 * kFrame, 1.2, kFrame);
    EXPECT_FALSE(loading->getBarBackground()->isVisible());
    EXPECT_TRUE(loading->getTapLabel()->isVisible());
    runSeconds(1);
    EXPECT_EQ(recorder.ids(), std::vector<int>{LoadingLayer::kEventLoaded});

    tap({100, 400});
    EXPECT_EQ(recorder.ids(), (std::vector<int>{LoadingLayer::kEventLoaded, LoadingLayer::kEventTapped}));

    // A hidden screen takes no tap, so the count stays at 1. Showing it again starts over with the
    // bar instead of the tap text.
    loading->hide();
    tap({100, 400});
    EXPECT_EQ(recorder.count(LoadingLayer::kEventTapped), 1);
    loading->show();
    EXPECT_TRUE(loading->getBarBackground()->isVisible());
    EXPECT_FALSE(loading->getTapLabel()->isVisible());
}

TEST_F(LoadingTest, ATargetBehindTheBarOrBeyondTheEndIsClamped) {
    LoadingLayer* loading = place(LoadingLayer::create());
    loading->setProgress(70);
    // A target behind the bar is not animated: two frames are enough to be at 40. From there 250
    // is cut to 100, and the 60 percent left take 1.8 s, just inside the 1.9 s run below.
    loading->animToProgress(40);
    runFrames(2);
    EXPECT_FLOAT_EQ(loading->getBar()->percentage(), 40.0f);
    loading->animToProgress(250);
    runSeconds(1.9);
    EXPECT_FLOAT_EQ(loading->getBar()->percentage(), 100.0f);
    EXPECT_EQ(recorder.count(LoadingLayer::kEventLoaded), 1);
}

TEST_F(LoadingTest, ANewTargetReplacesTheOneTheBarWasHeadingFor) {
    LoadingLayer* loading = place(LoadingLayer::create());
    loading->animToProgress(100);
    // The bar is near 10 percent here. Had the first target stayed in force, it would be reached
    // after 3 s, within the 3.3 s run in total, and kEventLoaded would be recorded.
    runSeconds(0.3);
    loading->animToProgress(50);
    runSeconds(3);
    EXPECT_FLOAT_EQ(loading->getBar()->percentage(), 50.0f);
    EXPECT_TRUE(recorder.events.empty());
}

class ComicsTest : public FrontScreensTest {
protected:
    // Unlike place(), this keeps the events of the show in the recorder, so tests that compare
    // events clear it themselves.
    ComicsLayer* openComics() {
        ComicsLayer* comics = ComicsLayer::create();
        listenTo(comics, recorder);
        scene->addChild(comics);
        comics->show();
        return comics;
    }
};

TEST_F(ComicsTest, TheFirstViewingCannotBeSkippedAndEndsAfterTwelveSeconds) {
    ComicsLayer* comics = openComics();
    EXPECT_FALSE(comics->isSkippable());
    // Opening the comics is enough to mark them as seen; the flag is set long before the viewing
    // ends.
    EXPECT_TRUE(eng::UserDefaults::instance().getBool("comics_showed", false));
    recorder.events.clear();
    tap({400, 240});
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_NEAR(secondsUntil(ComicsLayer::kEventFinished, 13) + 3 * kFrame, 12.4, 2 * kFrame);
    EXPECT_EQ(recorder.ids(), std::vector<int>{ComicsLayer::kEventFinished});
    EXPECT_EQ(comics->getStepMode(), ComicsLayer::kModeDone);
    runSeconds(5);
    EXPECT_EQ(recorder.ids(), std::vector<int>{ComicsLayer::kEventFinished});
}

TEST_F(ComicsTest, LaterViewingsAreSkippedByTheFirstTouch) {
    // Leaves the seen mark behind without running a frame, which is what makes the next layer
    // skippable.
    openComics()->removeFromParent();
    ComicsLayer* comics = openComics();
    EXPECT_TRUE(comics->isSkippable());
    recorder.events.clear();
    runSeconds(1);
    tap({400, 240});
    EXPECT_EQ(recorder.ids(), std::vector<int>{ComicsLayer::kEventSkipped});
}

TEST_F(ComicsTest, PanelsSlideInStepByStepAndTheFirstStripMakesWay) {
    ComicsLayer* comics = openComics();
    // Seconds after creation, panels on screen, and where the newest one is.
    const struct {
        double at;
        size_t panels;
        eng::Vec2 newest;
        const char* picture;
    } moments[] = {
        {0.5, 1, {401, 340}, Res::comics::s_story_01_01},
        {2.0, 2, {195, 115}, Res::comics::s_story_01_02},
        {3.5, 3, {584, 128}, Res::comics::s_story_01_03},
        {6.3, 0, {}, nullptr},
        {6.7, 1, {401, 323}, Res::comics::s_story_02_01},
        {8.2, 2, {258, 138}, Res::comics::s_story_02_02},
        {9.7, 3, {593, 158}, Res::comics::s_story_02_03},
    };
    double now = 0;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.at);
        // Times count from creation, so just the difference is run, 1.5 s between the first two
        // rows. The rows fall shortly after a slide ends: the first panel starts at 0.2 s and
        // rests at 0.4 s, the second rests at 1.9 s.
        runSeconds(moment.at - now);
        now = moment.at;
        ASSERT_EQ(comics->children().size(), moment.panels);
        // At 6.3 s the first strip is gone and the second has not begun, so there is no last child
        // to look at.
        if (moment.panels == 0) continue;
        const auto* newest = static_cast<const eng::Sprite*>(comics->children().back());
        EXPECT_EQ(newest->position(), moment.newest);
        EXPECT_TRUE(shows(newest, moment.picture));
        EXPECT_FALSE(comics->isAnimating());
    }
}

TEST_F(ComicsTest, APanelIsAnimatingWhileItSlides) {
    ComicsLayer* comics = openComics();
    runSeconds(0.3);  // 0.2 s wait, then 0.2 s of sliding
    ASSERT_EQ(comics->children().size(), 1u);
    EXPECT_TRUE(comics->isAnimating());
    EXPECT_LT(comics->children().back()->position().x, 401.0f);
    runSeconds(0.2);
    EXPECT_FALSE(comics->isAnimating());
}

// Steps 0 to 7 exist, and -1 and 8 lie just outside. Steps 0 and 4 wait 0.2 s and bring in the
// first panel of a strip; 3 and 7 wait 3 s, which leaves the full strip on screen.
TEST_F(ComicsTest, TheStepTableAnswersZeroOutsideItsSteps) {
    const struct {
        int step;
        float delay;
        int mode;
    } cases[] = {{-1, 0, 0}, {0, 0.2f, 2}, {1, 1.5f, 2}, {3, 3.0f, 2}, {4, 0.2f, 2}, {7, 3.0f, 2}, {8, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_FLOAT_EQ(ComicsLayer::delayOfStep(nullptr, c.step), c.delay);
        EXPECT_EQ(ComicsLayer::actionOfStep(nullptr, c.step), c.mode);
    }
}

TEST_F(ComicsTest, RemovingTheLayerCancelsThePendingSteps) {
    ComicsLayer* comics = openComics();
    eng::Ref<ComicsLayer> keep(comics);
    recorder.events.clear();
    // Step 0 ran at 0.2 s and step 1 is due at 1.7 s, so the removal falls between them. The 15 s
    // after it would cover the whole 12.4 s sequence.
    runSeconds(1);
    comics->removeFromParent();
    runSeconds(15);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(comics->getStep(), 1);
}

using HelpTest = FrontScreensTest;

TEST_F(HelpTest, BackReportsZeroOncePerPressWithTheClickWhenSoundIsOn) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        GameManager::sharedInstance()->setSoundEnabled(sound);
        // Emptied in both rounds, so the click count below is that of a single tap.
        audio->clearCalls();
        HelpLayer* help = place(HelpLayer::create());
        ASSERT_NE(help, nullptr);
        EXPECT_STREQ(help->getName(), "undefined");
        tap({52, 453});
        EXPECT_EQ(recorder.ids(), std::vector<int>{HelpLayer::kEventBack});
        EXPECT_EQ(effectPlays(Res::sound::s_click), sound ? 1 : 0);
        tap({52, 453});
        EXPECT_EQ(recorder.count(HelpLayer::kEventBack), 2);
        tap({400, 240});  // the page itself takes no touch
        EXPECT_EQ(recorder.count(HelpLayer::kEventBack), 2);
        help->removeFromParent();
    }
}

TEST_F(HelpTest, ThePageIsBuiltFromItsPictures) {
    HelpLayer* help = place(HelpLayer::create());
    ASSERT_EQ(help->children().size(), 1u);
    const auto* background = static_cast<const eng::Sprite*>(help->children().front());
    EXPECT_TRUE(shows(background, Res::background::s_level));
    const struct {
        const char* picture;
        eng::Vec2 position;
    } pieces[] = {
        {Res::ui::s_top_bar_02, {400, 447}},
        {Res::ui::s_bottom_bar_02, {400, 22}},
        {Res::text::s_help, {400, 450}},
        {Res::text::s_help_content, {407, 231}},
    };
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.picture);
        bool found = false;
        // Does not rely on the order of the children and does not stop at a match, so a second
        // sprite with the same picture must stand at the same place too. Children that are not
        // sprites give null and are passed over.
        for (const eng::Node* child : background->children()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
            if (sprite && shows(sprite, piece.picture)) {
                found = true;
                EXPECT_EQ(sprite->position(), piece.position);
            }
        }
        EXPECT_TRUE(found);
    }
    const auto buttons = menuItemsUnder(help);
    ASSERT_EQ(buttons.size(), 1u);
    // The back test taps this same point, so its taps must move along if the button does.
    EXPECT_EQ(buttons[0]->position(), (eng::Vec2{52, 453}));
}

}  // namespace
