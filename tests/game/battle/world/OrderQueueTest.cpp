/*
 * Drives the order queue with simulated frames and checks which orders start and when. A delayed
 * order goes in, time runs on, and the queue's callback logs the order's type and the driver's
 * time. An order that has started holds back those behind it until the test calls
 * checkTodoStack1HasNext, which stands in for its board closing.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/battle/world/OrderQueue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/UiFixture.h"

namespace {

DataObj* order(int type, float delay) {
    return DataObj::create(type, 0, delay);
}

}  // namespace

// The queue on a running node, recording when each order starts.
class OrderQueueTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        clock = eng::Layer::create();
        scene->addChild(clock);
        runFrames(1);
        queue.setClock(clock);
    }

    std::vector<std::pair<int, double>> started;
    eng::Layer* clock = nullptr;
    // Declared after the list its callback writes to, so the list is built first and outlives the
    // queue.
    OrderQueue queue{[this](DataObj* running) { started.emplace_back(running->getType(), driver->seconds()); }};
};

TEST_F(OrderQueueTest, AnOrderWaitsForTheOneBeforeItToFinish) {
    const double start = driver->seconds();
    queue.add(order(DataObj::kTypeTaskReward, 0.5f));
    queue.add(order(DataObj::kTypeTaskReward, 0.5f));
    runSeconds(2.0);
    ASSERT_EQ(started.size(), 1u) << "the second board waits for the first to close";
    EXPECT_NEAR(started[0].second - start, 0.5, 1.0 / 60.0);
    queue.checkTodoStack1HasNext();
    // The second order's 0.5 s counts from this moment, not from when it was added; its delay had
    // long run out while it waited.
    const double closed = driver->seconds();
    runSeconds(1.0);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NEAR(started[1].second - closed, 0.5, 1.0 / 60.0);
    queue.checkTodoStack1HasNext();
    EXPECT_TRUE(queue.empty());
}

TEST_F(OrderQueueTest, AVictoryBehindARewardComesTwoSecondsLater) {
    queue.add(order(DataObj::kTypeWeaponReward, 0.01f));
    queue.add(order(DataObj::kTypeVictory, 0.2f));
    runSeconds(1.0);
    ASSERT_EQ(started.size(), 1u);
    queue.checkTodoStack1HasNext();
    const double closed = driver->seconds();
    runSeconds(3.0);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].first, DataObj::kTypeVictory);
    // The victory's own 0.2 s plus 2 s for following a reward, counted from the reward's close.
    EXPECT_NEAR(started[1].second - closed, 2.2, 1.0 / 60.0);
}

TEST_F(OrderQueueTest, AVictoryAloneComesAfterItsOwnDelay) {
    const double start = driver->seconds();
    queue.add(order(DataObj::kTypeVictory, 0.2f));
    runSeconds(1.0);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NEAR(started[0].second - start, 0.2, 1.0 / 60.0);
}

TEST_F(OrderQueueTest, DelaysStandStillWhileTheClockIsPaused) {
    queue.add(order(DataObj::kTypeTaskReward, 0.5f));
    clock->pauseSchedulerAndActions();
    // Four times the order's delay, so a countdown that ignored the pause would have fired by now.
    runSeconds(2.0);
    EXPECT_TRUE(started.empty());
    clock->resumeSchedulerAndActions();
    runSeconds(1.0);
    EXPECT_EQ(started.size(), 1u);
}
