/*
 * Runs queued orders one at a time, handing each to the runner once its delay has passed on the
 * clock node.
 */
#include "game/battle/world/OrderQueue.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

void OrderQueue::add(DataObj* order) {
    if (order == nullptr) return;
    m_orders.emplace_back(order);
    checkTodoStack1();
}

void OrderQueue::checkTodoStack1() {
    if (m_orders.size() != 1) return;
    runAfter(m_orders.front()->getDelay(), m_orders.front().get());
}

void OrderQueue::checkTodoStack1HasNext() {
    if (m_orders.size() >= 2) {
        DataObj* next = m_orders[1].get();
        float wait = next->getDelay();
        // With a delay of 0.5, a victory behind a reward waits 2.5 seconds.
        if (next->getType() == DataObj::kTypeVictory && m_orders.front()->isReward()) wait += kVictoryAfterRewardSeconds;
        runAfter(wait, next);
    }
    // Erased last, because the check above still reads the finished order. The next one is then
    // the front while its delay runs, so add() starts nothing beside it.
    if (!m_orders.empty()) m_orders.erase(m_orders.begin());
}

void OrderQueue::runAfter(float delay, DataObj* order) {
    if (m_clock == nullptr) return;
    const eng::Ref<DataObj> kept(order);
    m_clock->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                             eng::CallFunc::create([this, kept] { m_runner(kept.get()); })));
}
