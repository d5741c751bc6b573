/*
 * Steps a running scene frame by frame and checks on which frame, and in which order, the
 * scheduler runs timers, per-frame updates, actions and posted work. The test nodes record their
 * own call-backs: Clocked stores frame numbers read from the fixture's counter, and Logger adds
 * names to a list that several nodes share. A test that steps with frames() directly has to raise
 * the counter itself before the step, as run() does, or the recorded numbers are off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "tests/support/RunningSceneTest.h"

namespace {

using eng::Node;

// Records on which frame each of its call-backs fired.
class Clocked : public Node {
public:
    static Clocked* create(const int& frame) { return eng::autoreleased(new Clocked(frame)); }

    void onTick(float dt) {
        ticks.push_back(m_frame);
        lastDt = dt;
    }
    void onOther(float) { others.push_back(m_frame); }
    void onSelfStop(float) {
        ticks.push_back(m_frame);
        unschedule(&Clocked::onSelfStop);
    }
    void onStopOther(float) {
        ticks.push_back(m_frame);
        unschedule(&Clocked::onOther);
    }
    void onScheduleOther(float) {
        ticks.push_back(m_frame);
        // Adds a timer while the scheduler is still running this node's call-back; its first
        // firing is expected on the following frame, not in the current step.
        schedule(&Clocked::onOther);
        unschedule(&Clocked::onScheduleOther);
    }
    void update(float dt) override {
        updates.push_back(m_frame);
        lastDt = dt;
    }

    std::vector<int> ticks;
    std::vector<int> others;
    std::vector<int> updates;
    float lastDt = 0.0f;

private:
    explicit Clocked(const int& frame) : m_frame(frame) {}
    // A reference, not a copy, so a call-back sees the counter's value at that moment. The int
    // given to create() must outlive the node's call-backs.
    const int& m_frame;
};

class SchedulerTest : public RunningSceneTest {
protected:
    Clocked* addClocked(Node* parent = nullptr) {
        Clocked* c = Clocked::create(frame);
        (parent ? parent : scene)->addChild(c);
        return c;
    }
    // Raises the counter before stepping, so the first step is frame 1 and a call-back sees the
    // number of the step it runs in.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            frames(1);
        }
    }
    int frame = 0;
};

TEST_F(SchedulerTest, TimersFireOnTheirFrames) {
    struct Case {
        std::string name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> firings;  // within the first 100 frames
    };
    // Steps last 1/60 s, so 0.5 s is 30 frames and 0.1 s is 6. The repeat value counts firings
    // after the first, and a delay replaces the first interval: 0.1 s, repeat 2, delay 0.5 s fires
    // at 30, 36 and 42.
    const std::vector<Case> cases = {
        {"every frame", 0.0f, eng::Scheduler::kRepeatForever, 0.0f, {1, 2, 3}},
        {"every half second", 0.5f, eng::Scheduler::kRepeatForever, 0.0f, {30, 60, 90}},
        {"one shot after a quarter", 0.0f, 0, 0.25f, {15}},
        {"three times after a delay", 0.1f, 2, 0.5f, {30, 36, 42}},
        {"twice, every half second", 0.5f, 1, 0.0f, {30, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame = 0;
        Clocked* clocked = addClocked();
        clocked->schedule(&Clocked::onTick, c.interval, c.repeat, c.delay);
        run(100);
        std::vector<int> firings = clocked->ticks;
        // An endless timer goes on past the listed frames, so only its start is compared: the
        // every-frame case has 100 ticks, cut to 3. Finite timers are held to their exact count
        // below.
        if (firings.size() > c.firings.size()) firings.resize(c.firings.size());
        EXPECT_EQ(firings, c.firings);
        if (c.repeat != eng::Scheduler::kRepeatForever) {
            EXPECT_EQ(clocked->ticks.size(), c.firings.size());
            EXPECT_FALSE(clocked->isScheduled(&Clocked::onTick));
        }
        clocked->removeFromParent();
    }
}

// At 25 frames per second a 0.1 s timer cannot fire exactly on time; it
// carries what it overshot into the next interval, so it still fires ten
// times a second (every third frame would give eight).
TEST_F(SchedulerTest, TimersKeepTheirRhythmWhenFramesDoNotDivideTheInterval) {
    Clocked* c = addClocked();
    c->schedule(&Clocked::onTick, 0.1f);
    for (int i = 0; i < 25; ++i) {
        ++frame;
        frames(1, 0.04f);
    }
    // Three frames give 0.12 s, so the timer fires on frame 3 with 0.02 s over; two more bring
    // that to 0.10 s and it fires on frame 5. This pattern repeats up to frame 25.
    EXPECT_EQ(c->ticks, (std::vector<int>{3, 5, 8, 10, 13, 15, 18, 20, 23, 25}));
}

TEST_F(SchedulerTest, CallBackGetsTheTimeSinceItLastFired) {
    Clocked* c = addClocked();
    c->schedule(&Clocked::onTick, 0.5f);
    run(30);
    EXPECT_NEAR(c->lastDt, 0.5f, 1e-4f);
}

TEST_F(SchedulerTest, PerFrameUpdateRunsEveryFrameUntilUnscheduled) {
    Clocked* c = addClocked();
    c->scheduleUpdate();
    run(3);
    EXPECT_EQ(c->updates, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(c->lastDt, 1.0f / 60.0f);
    c->unscheduleUpdate();
    run(3);
    EXPECT_EQ(c->updates.size(), 3u);
}

TEST_F(SchedulerTest, CallBacksMayUnscheduleAndScheduleFromInside) {
    Clocked* self = addClocked();
    self->schedule(&Clocked::onSelfStop);
    Clocked* other = addClocked();
    other->schedule(&Clocked::onOther);
    // 0.05 s is 3 frames. On frames 6 and 9 onOther is no longer scheduled, and unscheduling it
    // again must have no effect.
    other->schedule(&Clocked::onStopOther, 0.05f);
    Clocked* adder = addClocked();
    adder->schedule(&Clocked::onScheduleOther, 0.0f, 0, 0.05f);
    run(10);
    EXPECT_EQ(self->ticks, (std::vector<int>{1}));
    EXPECT_FALSE(self->isScheduled(&Clocked::onSelfStop));
    // Frame 3 fires onOther before onStopOther: timers keep scheduling order.
    EXPECT_EQ(other->others, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(other->ticks.size(), 3u);  // frames 3, 6 and 9
    // Scheduled on frame 3 from a call-back: first fires on the next frame.
    EXPECT_EQ(adder->ticks, (std::vector<int>{3}));
    EXPECT_EQ(adder->others.front(), 4);
    EXPECT_EQ(adder->others.size(), 7u);
}

TEST_F(SchedulerTest, PausedTargetKeepsItsTimeForWhenItResumes) {
    Clocked* c = addClocked();
    c->schedule(&Clocked::onTick, 0.5f);
    c->scheduleUpdate();
    run(20);
    c->pauseSchedulerAndActions();
    run(60);
    EXPECT_TRUE(c->ticks.empty());
    EXPECT_EQ(c->updates.size(), 20u);
    c->resumeSchedulerAndActions();
    run(10);
    // The 0.5 s are made up of 20 frames before the pause and 10 after it. The counter also moved
    // during the pause, hence 20 + 60 + 10 = 90.
    EXPECT_EQ(c->ticks, (std::vector<int>{90}));
    EXPECT_EQ(c->updates.size(), 30u);
}

TEST_F(SchedulerTest, PausingASubtreeFreezesItsTimersAndActions) {
    Node* root = Node::create();
    scene->addChild(root);
    Clocked* child = addClocked(root);
    Clocked* grandchild = addClocked(child);
    Clocked* outside = addClocked();
    for (Clocked* c : {child, grandchild, outside}) {
        c->schedule(&Clocked::onTick);
        // 60 points in 1 s is 1 point per frame, so a node's x equals the number of frames its
        // action ran.
        c->runAction(eng::MoveBy::create(1.0f, {60, 0}));
    }
    run(10);
    root->pauseSubtree();
    run(10);
    EXPECT_EQ(child->ticks.size(), 10u);
    EXPECT_EQ(grandchild->ticks.size(), 10u);
    EXPECT_EQ(outside->ticks.size(), 20u);
    EXPECT_NEAR(grandchild->position().x, 10.0f, 0.01f);
    EXPECT_NEAR(outside->position().x, 20.0f, 0.01f);
    root->resumeSubtree();
    run(10);
    EXPECT_EQ(grandchild->ticks.size(), 20u);
    EXPECT_NEAR(child->position().x, 20.0f, 0.01f);
    EXPECT_NEAR(grandchild->position().x, 20.0f, 0.01f);
}

TEST_F(SchedulerTest, ResumingANodeOutsideTheSceneLeavesItPaused) {
    // This reference keeps the node alive between removeFromParent and the second addChild, when
    // no parent holds it.
    eng::Ref<Clocked> c(addClocked());
    c->schedule(&Clocked::onTick);
    // Passing false keeps the timer on the node; the ticks after it is added again depend on that.
    c->removeFromParent(false);
    c->resumeSubtree();
    c->resumeSchedulerAndActions();
    run(5);
    EXPECT_TRUE(c->ticks.empty());
    scene->addChild(c.get());
    run(5);
    // Five ticks, not ten: the resume calls had no effect outside the scene, and entering it
    // started the timer without another call.
    EXPECT_EQ(c->ticks.size(), 5u);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheSceneWait) {
    eng::Ref<Clocked> c(Clocked::create(frame));
    c->schedule(&Clocked::onTick);
    run(3);
    EXPECT_TRUE(c->ticks.empty());
    scene->addChild(c.get());
    run(3);
    EXPECT_EQ(c->ticks, (std::vector<int>{4, 5, 6}));
    c->removeFromParent(false);
    run(3);
    EXPECT_EQ(c->ticks.size(), 3u);
}

// Work posted from another thread runs at the start of the next step.
TEST_F(SchedulerTest, PostedWorkRunsOnTheNextStep) {
    std::vector<int> order;
    Clocked* c = addClocked();
    c->scheduleUpdate();
    eng::Director::instance().scheduler().post([&] { order.push_back(static_cast<int>(c->updates.size())); });
    EXPECT_TRUE(order.empty());
    run(2);
    // No update had been counted when the work ran, so it came before the node's update in the
    // first step. The single entry shows that the second step did not run it again.
    EXPECT_EQ(order, (std::vector<int>{0}));
}

// Each logs its name into a shared list from a timer and from an action.
class Logger : public Node {
public:
    static Logger* create(std::string name, std::vector<std::string>& log) { return eng::autoreleased(new Logger(name, log)); }
    void onTick(float) { m_log.push_back(m_name + " timer"); }
    void start() {
        schedule(&Logger::onTick);
        runAction(eng::RepeatForever::create(eng::Sequence::create(eng::CallFunc::create([this] { m_log.push_back(m_name + " action"); }))));
    }

private:
    Logger(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    std::string m_name;
    std::vector<std::string>& m_log;
};

// Pausing takes a target out of the frame's lists; on resuming it gets its
// old place back, and what changed while it was paused holds.
TEST_F(SchedulerTest, ResumedTargetsKeepTheirPlaceAndTheirChanges) {
    std::vector<std::string> log;
    std::vector<Logger*> loggers;
    for (const char* name : {"a", "b", "c"}) {
        loggers.push_back(Logger::create(name, log));
        scene->addChild(loggers.back());
        loggers.back()->start();
    }
    loggers[0]->pauseSchedulerAndActions();
    loggers[1]->pauseSchedulerAndActions();
    run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"c timer", "c action", "c timer", "c action"}));
    loggers[1]->unschedule(&Logger::onTick);
    loggers[0]->stopAllActions();
    loggers[1]->resumeSchedulerAndActions();
    loggers[0]->resumeSchedulerAndActions();
    log.clear();
    run(1);
    // a keeps its place before c among the timers, and b before c among the actions, although c
    // ran all along. b's timer and a's action, dropped during the pause, stay gone.
    EXPECT_EQ(log, (std::vector<std::string>{"a timer", "c timer", "b action", "c action"}));
}

// Targets that get their first action during a step and, in the same step,
// lose it or are paused leave the frame's list without disturbing the
// others; the paused one runs again once resumed.
TEST_F(SchedulerTest, TargetsListedDuringAStepMayLeaveInTheSameStep) {
    std::vector<std::string> log;
    std::vector<Logger*> loggers;
    for (const char* name : {"a", "b", "late", "held"}) {
        loggers.push_back(Logger::create(name, log));
        scene->addChild(loggers.back());
    }
    loggers[0]->start();
    loggers[1]->start();
    // Runs among the actions, after this step's timers, so late's timer first fires in step 2.
    // stopAllActions takes away only late's action, while the pause holds back both the timer and
    // the action of held.
    loggers[1]->runAction(eng::CallFunc::create([&loggers] {
        loggers[2]->start();
        loggers[2]->stopAllActions();
        loggers[3]->start();
        loggers[3]->pauseSchedulerAndActions();
    }));
    run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a timer", "b timer", "a action", "b action", "a timer", "b timer",
                                             "late timer", "a action", "b action"}));
    log.clear();
    loggers[3]->resumeSchedulerAndActions();
    run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a timer", "b timer", "late timer", "held timer", "a action", "b action",
                                             "held action"}));
}

}  // namespace
