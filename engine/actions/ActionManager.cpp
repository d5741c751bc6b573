#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
// With thousands of targets the step waits on memory; asking for the next
// targets' data a few entries early overlaps those waits.
constexpr std::size_t kPrefetchAhead = 8;
}  // namespace

void ActionManager::prefetch(const Entry& entry) {
    __builtin_prefetch(entry.target);
    if (!entry.actions.empty()) __builtin_prefetch(entry.actions[0]);
}

void ActionManager::Slots::eraseStopped() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_size; ++i) {
        if (Action* action = (*this)[i]) (*this)[kept++] = action;
    }
    m_size = kept;
    if (kept == 0) m_first = nullptr;
    m_more.resize(kept > 0 ? kept - 1 : 0);
}

ActionManager::~ActionManager() {
    for (auto& [target, entry] : m_entries) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (Action* action = entry->actions[i]) action->release();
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
        it->second->order = m_nextOrder++;
        it->second->paused = paused;
    }
    return *it->second;
}

// Puts an unpaused entry with actions into the frame's list; the list is
// put back in order before the next step when an older entry returns.
void ActionManager::list(Entry& entry) {
    if (entry.listed || entry.paused) return;
    if (!m_running.empty() && m_running.back().order > entry.order) m_needsSort = true;
    entry.listed = true;
    m_running.push_back({entry.order, &entry});
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry& entry = entryFor(target, paused);
    action->retain();
    entry.actions.push_back(action);
    list(entry);
    action->startWithTarget(target);
}

void ActionManager::touch(Entry& entry) {
    if (!entry.listed || entry.touched) return;
    entry.touched = true;
    m_touched.push_back(&entry);
}

void ActionManager::releaseSlot(Entry& entry, Action*& slot) {
    Action* action = slot;
    slot = nullptr;
    entry.hasHoles = true;
    touch(entry);
    action->stop();
    action->release();
}

// The frame loop never visits an unlisted entry, so its slots can go now.
void ActionManager::compactIfUnlisted(Entry& entry) {
    if (entry.listed) return;
    entry.actions.eraseStopped();
    entry.hasHoles = false;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->target());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] != action) continue;
        releaseSlot(*entry, entry->actions[i]);
        compactIfUnlisted(*entry);
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i]) releaseSlot(*entry, entry->actions[i]);
    }
    compactIfUnlisted(*entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        Action* action = entry->actions[i];
        if (action && action->tag() == tag) return action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    std::size_t running = 0;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) running += entry->actions[i] != nullptr;
    return running;
}

void ActionManager::forget(Node* target) {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return;
    removeAllActionsFromTarget(target);
    // A later node at the same address must start afresh, so the entry
    // leaves the map now; if the frame loop still lists it, purge frees it.
    it->second->target = nullptr;
    touch(*it->second);
    if (it->second->listed) m_forgotten.push_back(std::move(it->second));
    m_entries.erase(it);
}

void ActionManager::pauseTarget(Node* target) {
    Entry& entry = entryFor(target, true);
    entry.paused = true;
    touch(entry);
}

void ActionManager::resumeTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    entry->paused = false;
    if (!entry->actions.empty()) list(*entry);
    dropIfIdle(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::dropIfIdle(const Node* target) {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return;
    const Entry& entry = *it->second;
    if (!entry.listed && !entry.paused && entry.actions.empty()) m_entries.erase(it);
}

void ActionManager::update(float dt) {
    if (m_needsSort) sortRunning();
    // Targets and actions added during the step join the next frame; entries
    // stay where they are until purge().
    const std::size_t count = m_running.size();
    for (std::size_t e = 0; e < count; ++e) {
        if (e + kPrefetchAhead < count) prefetch(*m_running[e + kPrefetchAhead].entry);
        Entry& entry = *m_running[e].entry;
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
    purge(count);
}

// The list is in order up to the entries that came back since the last
// sort, at its end: only those are sorted, then merged in, which takes a
// pass over the list instead of sorting thousands of entries every frame.
void ActionManager::sortRunning() {
    m_needsSort = false;
    const auto byOrder = [](const Listed& a, const Listed& b) { return a.order < b.order; };
    const auto unsorted = std::is_sorted_until(m_running.begin(), m_running.end(), byOrder);
    std::sort(unsorted, m_running.end(), byOrder);
    std::inplace_merge(m_running.begin(), unsorted, m_running.end(), byOrder);
}

// Takes the touched entries' empty slots out and the entries that have
// nothing to run off the list, in one pass over the list that reads no entry.
void ActionManager::purge(std::size_t sortedCount) {
    if (m_touched.empty()) return;
    std::vector<const Node*> unlisted;
    for (Entry* entry : m_touched) {
        entry->touched = false;
        if (entry->hasHoles) {
            entry->actions.eraseStopped();
            entry->hasHoles = false;
        }
        if (entry->target && !entry->paused && !entry->actions.empty()) continue;
        unlist(*entry, sortedCount);
        if (entry->target) unlisted.push_back(entry->target);
    }
    m_touched.clear();
    std::erase_if(m_running, [](const Listed& listed) { return listed.entry == nullptr; });
    m_forgotten.clear();
    for (const Node* target : unlisted) dropIfIdle(target);
}

// Blanks the entry's place in the list. The first sortedCount places are
// in order (the step began with a sorted list); those listed during the
// step follow them.
void ActionManager::unlist(Entry& entry, std::size_t sortedCount) {
    entry.listed = false;
    const auto sortedEnd = m_running.begin() + static_cast<std::ptrdiff_t>(sortedCount);
    auto place = std::lower_bound(m_running.begin(), sortedEnd, entry.order,
                                  [](const Listed& listed, unsigned long order) { return listed.order < order; });
    if (place == sortedEnd || place->entry != &entry) {
        place = std::find_if(sortedEnd, m_running.end(), [&entry](const Listed& listed) { return listed.entry == &entry; });
    }
    place->entry = nullptr;
}

}  // namespace eng
