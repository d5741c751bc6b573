#pragma once

#include <functional>
#include <vector>

#include "game/battle/world/DataObj.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
}  // namespace eng

// The battle's queue of rewards and victory. Orders wait for the one before
// them, so two boards never open at once and the victory comes after the
// rewards. The first order is the running one; it stays queued until the
// battle says it has finished. Delays run as actions on the clock node, so
// they stand still while that node is paused.
class OrderQueue {
public:
    using Runner = std::function<void(DataObj*)>;

    // A victory behind a reward waits this much longer than its own delay.
    static constexpr float kVictoryAfterRewardSeconds = 2.0f;

    explicit OrderQueue(Runner runner) : m_runner(std::move(runner)) {}

    // The node whose actions time the delays; set before the first order.
    void setClock(eng::Node* clock) { m_clock = clock; }

    // Appends the order and starts it when nothing else is queued.
    void add(DataObj* order);
    // Starts the first order after its delay, unless others wait with it.
    void checkTodoStack1();
    // The running order has finished: the next one starts after its delay,
    // and the finished one leaves the queue.
    void checkTodoStack1HasNext();

    bool empty() const { return m_orders.empty(); }
    std::size_t size() const { return m_orders.size(); }
    const DataObj* front() const { return m_orders.empty() ? nullptr : m_orders.front().get(); }

private:
    void runAfter(float delay, DataObj* order);

    eng::Node* m_clock = nullptr;
    Runner m_runner;
    std::vector<eng::Ref<DataObj>> m_orders;
};
