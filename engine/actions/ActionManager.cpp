#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace eng {

ActionManager::~ActionManager() {
    for (auto& [target, entry] : m_entries) {
        for (Action* action : entry.actions) {
            if (action) action->release();
        }
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto [it, inserted] = m_entries.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
        m_order.push_back(target);
    }
    action->retain();
    it->second.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& [target, entry] : m_entries) {
        for (Action*& slot : entry.actions) {
            if (slot == action) {
                slot = nullptr;
                action->stop();
                action->release();
                if (!m_inUpdate) purge();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return;
    for (Action*& slot : it->second.actions) {
        if (!slot) continue;
        Action* action = slot;
        slot = nullptr;
        action->stop();
        action->release();
    }
    if (!m_inUpdate) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return nullptr;
    for (Action* action : it->second.actions) {
        if (action && action->tag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(const Node* target) const {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return 0;
    return std::count_if(it->second.actions.begin(), it->second.actions.end(), [](Action* a) { return a != nullptr; });
}

void ActionManager::forget(Node* target) {
    removeAllActionsFromTarget(target);
    resumeTarget(target);
    if (!m_inUpdate) purge();
}

void ActionManager::pauseTarget(Node* target) {
    auto [it, inserted] = m_entries.try_emplace(target);
    if (inserted) m_order.push_back(target);
    it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = m_entries.find(target);
    if (it != m_entries.end()) it->second.paused = false;
}

void ActionManager::update(float dt) {
    m_inUpdate = true;
    // Actions and targets added during the step join the next frame. Entry
    // references stay valid because nothing is erased until purge().
    const std::size_t targets = m_order.size();
    for (std::size_t t = 0; t < targets; ++t) {
        Entry& entry = m_entries.find(m_order[t])->second;
        const std::size_t count = entry.actions.size();
        for (std::size_t i = 0; i < count && !entry.paused; ++i) {
            Action* action = entry.actions[i];
            if (!action) continue;
            action->retain();  // the step may stop and release it
            action->step(dt);
            if (entry.actions[i] == action && action->isDone()) {
                entry.actions[i] = nullptr;
                action->stop();
                action->release();
            }
            action->release();
        }
    }
    m_inUpdate = false;
    purge();
}

void ActionManager::purge() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        std::erase(it->second.actions, nullptr);
        if (it->second.actions.empty() && !it->second.paused) {
            std::erase(m_order, it->first);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
