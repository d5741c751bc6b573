#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    for (auto& [target, entry] : m_entries) {
        for (Action* action : entry->actions) {
            if (action) action->release();
        }
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : it->second.get();
}

ActionManager::Entry& ActionManager::entryFor(Node* target, bool paused) {
    auto [it, inserted] = m_entries.try_emplace(target);
    if (inserted) {
        it->second = std::make_unique<Entry>();
        it->second->target = target;
        it->second->paused = paused;
    }
    return *it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry& entry = entryFor(target, paused);
    action->retain();
    entry.actions.push_back(action);
    if (!entry.listed) {
        entry.listed = true;
        m_running.push_back(&entry);
    }
    action->startWithTarget(target);
}

void ActionManager::releaseSlot(Entry& entry, Action*& slot) {
    Action* action = slot;
    slot = nullptr;
    entry.hasHoles = true;
    m_needsPurge = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->target());
    if (!entry) return;
    auto slot = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (slot != entry->actions.end()) releaseSlot(*entry, *slot);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        if (slot) releaseSlot(*entry, slot);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->tag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return std::count_if(entry->actions.begin(), entry->actions.end(), [](const Action* a) { return a != nullptr; });
}

void ActionManager::forget(Node* target) {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return;
    removeAllActionsFromTarget(target);
    // A later node at the same address must start afresh, so the entry
    // leaves the map now; if the frame loop still lists it, purge frees it.
    it->second->target = nullptr;
    if (it->second->listed) m_forgotten.push_back(std::move(it->second));
    m_entries.erase(it);
}

void ActionManager::pauseTarget(Node* target) {
    entryFor(target, true).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    entry->paused = false;
    dropIfIdle(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::dropIfIdle(const Node* target) {
    auto it = m_entries.find(target);
    if (it != m_entries.end() && !it->second->listed && !it->second->paused) m_entries.erase(it);
}

void ActionManager::update(float dt) {
    // Targets and actions added during the step join the next frame; entries
    // stay where they are until purge().
    const std::size_t count = m_running.size();
    for (std::size_t e = 0; e < count; ++e) {
        Entry& entry = *m_running[e];
        if (entry.paused || !entry.target) continue;
        Node* target = entry.target;
        target->retain();
        const std::size_t actions = entry.actions.size();
        for (std::size_t i = 0; i < actions && !entry.paused && entry.target; ++i) {
            Action* action = entry.actions[i];
            if (!action) continue;
            action->retain();  // the step may stop and release it
            action->step(dt);
            if (entry.actions[i] == action && action->isDone()) releaseSlot(entry, entry.actions[i]);
            action->release();
        }
        target->release();
    }
    purge();
}

void ActionManager::purge() {
    if (!m_needsPurge) return;
    m_needsPurge = false;
    std::vector<const Node*> unlisted;
    std::erase_if(m_running, [&unlisted](Entry* entry) {
        if (entry->hasHoles) {
            std::erase(entry->actions, nullptr);
            entry->hasHoles = false;
        }
        if (!entry->actions.empty()) return false;
        entry->listed = false;
        if (entry->target) unlisted.push_back(entry->target);
        return true;
    });
    m_forgotten.clear();
    for (const Node* target : unlisted) dropIfIdle(target);
}

}  // namespace eng
