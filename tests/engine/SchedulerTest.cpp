/*
 * Steps the director by fixed frames of 1/60 s and counts how often timer callbacks fire on a
 * node. The fixture starts a new scene before each test and resets the shared director after it.
 * The callbacks only bump counters, which the tests read between batches of frames.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"

namespace {

class Counter : public eng::Node {
public:
    static Counter* create() {
        auto* c = new Counter();
        c->autorelease();
        return c;
    }
    void onTick(float) { ++ticks; }
    void onOnce(float) { ++once; }
    void onSelfStop(float) {
        ++ticks;
        unschedule(&Counter::onSelfStop);
    }
    int ticks = 0;
    int once = 0;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override { eng::Director::instance().reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoopStep(1.0f / 60.0f);
    }
    eng::Scene* scene = nullptr;
};

TEST_F(SchedulerTest, RepeatingAndOneShotTimersFireOnTime) {
    Counter* c = Counter::create();
    scene->addChild(c);
    c->schedule(&Counter::onTick, 0.5f);
    c->scheduleOnce(&Counter::onOnce, 0.25f);
    // 0.25 s is 15 frames and 0.5 s is 30, so the checks after frames 14, 16, 32 and 92 avoid the
    // exact frames where float rounding could decide.
    frames(14);
    EXPECT_EQ(c->once, 0);
    frames(2);
    EXPECT_EQ(c->once, 1);
    frames(16);
    EXPECT_EQ(c->ticks, 1);
    frames(60);
    EXPECT_EQ(c->ticks, 3);
    EXPECT_EQ(c->once, 1);
}

TEST_F(SchedulerTest, CallbackUnschedulesItself) {
    Counter* c = Counter::create();
    scene->addChild(c);
    c->schedule(&Counter::onSelfStop);
    frames(5);
    EXPECT_EQ(c->ticks, 1);
    EXPECT_FALSE(c->isScheduled(&Counter::onSelfStop));
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheSceneWait) {
    // The Ref holds the counter while no parent does, since create() leaves it autoreleased.
    eng::Ref<Counter> c(Counter::create());
    c->schedule(&Counter::onTick);
    frames(3);
    EXPECT_EQ(c->ticks, 0);
    scene->addChild(c.get());
    frames(3);
    EXPECT_EQ(c->ticks, 3);
    c->removeFromParent(false);
    frames(3);
    EXPECT_EQ(c->ticks, 3);
}

}  // namespace
