/*
 * Drives the director one frame at a time and compares what happened, and in which order, with an
 * expected list. Nodes, timers, actions, input handlers and pooled objects all append words to one
 * journal owned by the fixture. A test queues input or adds nodes, calls step() and then take(),
 * which hands over the entries and empties the journal for the next check. The director is a
 * single shared instance, so TearDown must reset it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using eng::Director;
using eng::InputEvent;
using eng::Vec2;
using Journal = std::vector<std::string>;

// Writes its destruction into the journal: shows when the pool drains.
class Leftover : public eng::Object {
public:
    // The pool is left holding the only reference, so the destructor, and with it the word
    // "drain", runs at the moment the pool lets go.
    static Leftover* create(Journal& journal) { return eng::autoreleased(new Leftover(journal)); }
    ~Leftover() override { m_journal.push_back("drain"); }

private:
    explicit Leftover(Journal& journal) : m_journal(journal) {}
    Journal& m_journal;
};

// Journals its update, its timer, its action and its drawing.
class Busy : public eng::Node {
public:
    static Busy* create(Journal& journal) { return eng::autoreleased(new Busy(journal)); }
    // Registers one callback of each timed kind. The action is an instant call repeated forever,
    // and the tests expect it once per step, after the update and the timers.
    void start() {
        scheduleUpdate();
        schedule(&Busy::onTimer);
        runAction(eng::RepeatForever::create(eng::Sequence::create(eng::CallFunc::create([this] { note("action"); }))));
    }
    void update(float) override { note("update"); }
    void onTimer(float) { note("timer"); }
    void onAlarm(float) { note("alarm"); }
    void draw(eng::Renderer&, const eng::AffineTransform&) override { note("draw"); }

private:
    explicit Busy(Journal& journal) : m_journal(journal) {}
    void note(const char* what) { m_journal.push_back(what); }
    Journal& m_journal;
};

// Journals the input it is given; a touch also leaves an object in the pool.
class Listener : public eng::TouchDelegate, public eng::KeypadDelegate, public eng::Application {
public:
    explicit Listener(Journal& journal) : m_journal(journal) {}
    bool onTouchBegan(const eng::Touch&) override {
        m_journal.push_back("touch");
        Leftover::create(m_journal);
        return true;
    }
    void keyBackClicked() override { m_journal.push_back("back"); }
    bool applicationDidFinishLaunching() override {
        m_journal.push_back("launch");
        return launches;
    }
    void applicationDidEnterBackground() override { m_journal.push_back("background"); }
    void applicationWillEnterForeground() override { m_journal.push_back("foreground"); }

    // The answer given to the launch; run() is expected to pass it on to its caller.
    bool launches = true;

private:
    Journal& m_journal;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        director.setRenderer(&renderer);
        scene = eng::Scene::create();
        director.runWithScene(scene);
        director.touchDispatcher().addTargetedDelegate(&listener, 0, true);
        director.keypadDispatcher().addDelegate(&listener);
    }
    // The director holds a pointer to the fixture's renderer, so that pointer is cleared before
    // the renderer dies. The frame size is put back because the mapping test changes it.
    void TearDown() override {
        director.reset();
        director.setRenderer(nullptr);
        director.setFrameSize({800, 480});
    }
    void step() { director.mainLoopStep(1.0f / 60.0f); }
    void queue(InputEvent::Kind kind) { director.queueInput({kind, 1, {10, 10}}); }
    Busy* addBusy() {
        Busy* busy = Busy::create(journal);
        scene->addChild(busy);
        busy->start();
        return busy;
    }
    // The journal is emptied in place, since the nodes and the listener hold references to this
    // very object.
    Journal take() { return std::exchange(journal, {}); }

    Director& director = Director::instance();
    eng::NullRenderer renderer;
    eng::Scene* scene = nullptr;
    // Must be declared before the listener, which binds a reference to it on construction and is
    // destroyed first.
    Journal journal;
    Listener listener{journal};
};

TEST_F(DirectorTest, StepDeliversInputThenRunsTimeThenDrawsThenDrainsThePool) {
    // Added and posted out of order on purpose: the expected list shows input in queue order
    // first, then posted work, then update, timer and action, then drawing. The touch handler's
    // pooled object dies last.
    addBusy();
    queue(InputEvent::Kind::TouchBegan);
    queue(InputEvent::Kind::BackKey);
    queue(InputEvent::Kind::EnterBackground);
    queue(InputEvent::Kind::EnterForeground);
    director.scheduler().post([this] { journal.push_back("posted"); });
    EXPECT_TRUE(journal.empty()) << "nothing happens before the step";
    step();
    EXPECT_EQ(take(), (Journal{"touch", "back", "background", "foreground", "posted", "update", "timer", "action",
                               "draw", "drain"}));
    // The second step has no input and no posted call left, and nothing new in the pool, so only
    // the repeating entries return.
    step();
    EXPECT_EQ(take(), (Journal{"update", "timer", "action", "draw"}));
    EXPECT_EQ(director.frameCount(), 2u);
}

TEST_F(DirectorTest, PausedDirectorTakesInputAndDrawsButTimeStandsStill) {
    Busy* busy = addBusy();
    // At 1/60 s a step, 0.05 s is three steps. One passes before the pause and two after it; the
    // five paused steps between must add nothing, or the alarm would already show in the first
    // step after resuming.
    busy->scheduleOnce(&Busy::onAlarm, 0.05f);  // due on the third frame
    step();
    take();
    director.pause();
    // Posted work is held back during the pause and runs at the start of the first step after it,
    // ahead of the update.
    director.scheduler().post([this] { journal.push_back("posted"); });
    queue(InputEvent::Kind::TouchBegan);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(take(), (Journal{"touch", "draw", "drain", "draw", "draw", "draw", "draw"}));
    director.resume();
    step();
    EXPECT_EQ(take(), (Journal{"posted", "update", "timer", "action", "draw"}));
    step();
    EXPECT_EQ(take(), (Journal{"update", "timer", "alarm", "action", "draw"})) << "paused frames did not count";
}

TEST_F(DirectorTest, ANewSceneEntersAndTheOldOneLeaves) {
    Busy* old = addBusy();
    eng::Scene* next = eng::Scene::create();
    Busy* fresh = Busy::create(journal);
    next->addChild(fresh);
    // Started while its scene is not yet running: the callbacks are registered now but must wait
    // until the scene enters.
    fresh->start();
    EXPECT_FALSE(fresh->isRunning());
    director.runWithScene(next);
    EXPECT_EQ(director.runningScene(), next);
    EXPECT_FALSE(old->isRunning());
    EXPECT_TRUE(fresh->isRunning());
    take();
    step();
    EXPECT_EQ(take(), (Journal{"update", "timer", "action", "draw"})) << "only the new scene runs and is drawn";
}

TEST_F(DirectorTest, EndIsReportedAndResetStartsAfresh) {
    addBusy();
    step();
    director.end();
    EXPECT_TRUE(director.hasEnded());
    // Leaves a queued touch and a pause behind, so that the reset has both to clear along with the
    // ended state, the scene and the frame count.
    queue(InputEvent::Kind::TouchBegan);
    director.pause();
    director.reset();
    EXPECT_FALSE(director.hasEnded());
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_EQ(director.frameCount(), 0u);
    take();
    step();
    EXPECT_TRUE(journal.empty()) << "the queued touch and the old scene are gone";
}

// Frame pixels (origin top-left) to design points (800 x 480, origin
// bottom-left), each axis stretched on its own.
TEST_F(DirectorTest, FramePointsMapToTheDesignSpaceStretchedPerAxis) {
    struct Case {
        eng::Size frame;
        Vec2 pixel;
        Vec2 design;
    };
    // Expected values follow x = pixel.x * 800 / width and y = 480 - pixel.y * 480 / height. For a
    // 1280 x 720 frame, pixel (640, 180) gives x = 400 and y = 480 - 120 = 360.
    const Case cases[] = {
        {{800, 480}, {0, 0}, {0, 480}},       {{800, 480}, {800, 480}, {800, 0}},
        {{1600, 960}, {800, 480}, {400, 240}}, {{1600, 480}, {400, 120}, {200, 360}},
        {{400, 960}, {100, 960}, {200, 0}},    {{1280, 720}, {640, 180}, {400, 360}},
    };
    for (const Case& c : cases) {
        director.setFrameSize(c.frame);
        const Vec2 design = director.frameToDesign(c.pixel);
        EXPECT_FLOAT_EQ(design.x, c.design.x) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(design.y, c.design.y) << c.frame.width << "x" << c.frame.height;
    }
}

TEST_F(DirectorTest, ApplicationRunLaunchesOnceAndAnswersForTheLaunch) {
    EXPECT_EQ(eng::Application::instance(), &listener);
    EXPECT_TRUE(listener.run());
    EXPECT_EQ(take(), (Journal{"launch"}));
    listener.launches = false;
    EXPECT_FALSE(listener.run());
    {
        // A newer application takes over as the instance. When it is destroyed the instance
        // becomes null and does not fall back to the older listener, which is why the queued
        // background event below reaches nobody.
        Listener newer(journal);
        EXPECT_EQ(eng::Application::instance(), &newer);
    }
    EXPECT_EQ(eng::Application::instance(), nullptr) << "a destroyed application is not called";
    queue(InputEvent::Kind::EnterBackground);
    take();
    step();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
