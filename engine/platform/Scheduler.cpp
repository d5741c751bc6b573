#include "engine/platform/Scheduler.h"

#include <algorithm>

#include "engine/base/Object.h"

namespace eng {

void Scheduler::schedule(Object* target, Selector selector, float interval, unsigned repeat, float delay, bool paused) {
    auto [it, inserted] = m_targets.try_emplace(target);
    TargetEntry& entry = it->second;
    if (inserted) {
        entry.paused = paused;
        m_targetOrder.push_back(target);
    }
    for (Timer& timer : entry.timers) {
        if (timer.selector == selector && !timer.removed) {
            timer.interval = interval;
            return;
        }
    }
    Timer timer;
    timer.selector = selector;
    timer.interval = interval;
    timer.delay = delay;
    timer.repeat = repeat;
    entry.timers.push_back(timer);
}

void Scheduler::unschedule(Object* target, Selector selector) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    for (Timer& timer : it->second.timers) {
        if (timer.selector == selector) timer.removed = true;
    }
    if (!m_inUpdate) purgeRemoved();
}

bool Scheduler::isScheduled(const Object* target, Selector selector) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return false;
    return std::any_of(it->second.timers.begin(), it->second.timers.end(),
                       [selector](const Timer& t) { return t.selector == selector && !t.removed; });
}

void Scheduler::scheduleUpdate(Object* target, std::function<void(float)> update, bool paused) {
    for (Update& u : m_updates) {
        if (u.target == target && !u.removed) {
            u.fn = std::move(update);
            return;
        }
    }
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
        m_targetOrder.push_back(target);
    }
    m_updates.push_back({target, std::move(update), false});
}

void Scheduler::unscheduleUpdate(Object* target) {
    for (Update& u : m_updates) {
        if (u.target == target) u.removed = true;
    }
    if (!m_inUpdate) purgeRemoved();
}

void Scheduler::unscheduleAll(Object* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) {
        for (Timer& timer : it->second.timers) timer.removed = true;
    }
    unscheduleUpdate(target);
}

void Scheduler::forget(Object* target) {
    unscheduleAll(target);
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
    if (!m_inUpdate) purgeRemoved();
}

void Scheduler::pauseTarget(Object* target) {
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) m_targetOrder.push_back(target);
    it->second.paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Object* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

void Scheduler::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Scheduler::update(float dt) {
    runPosted();
    m_inUpdate = true;
    runUpdates(dt);
    runTimers(dt);
    m_inUpdate = false;
    purgeRemoved();
}

std::size_t Scheduler::timerCount() const {
    std::size_t count = 0;
    for (const auto& [target, entry] : m_targets) {
        count += std::count_if(entry.timers.begin(), entry.timers.end(), [](const Timer& t) { return !t.removed; });
    }
    return count;
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(m_postedMutex);
        work.swap(m_posted);
    }
    for (auto& fn : work) fn();
}

void Scheduler::runUpdates(float dt) {
    // Updates added during this loop start next frame.
    const std::size_t count = m_updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_updates[i].removed || isTargetPaused(m_updates[i].target)) continue;
        // Copy: the call-back may schedule more updates and move the vector.
        auto fn = m_updates[i].fn;
        fn(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // Entries of an unordered_map keep their address when it rehashes, and
    // none is erased during the step; timer vectors may grow, so index them.
    const std::size_t targets = m_targetOrder.size();
    for (std::size_t t = 0; t < targets; ++t) {
        Object* target = const_cast<Object*>(m_targetOrder[t]);
        TargetEntry& entry = m_targets.find(target)->second;
        const std::size_t timers = entry.timers.size();
        for (std::size_t i = 0; i < timers && !entry.paused; ++i) {
            Timer& timer = entry.timers[i];
            if (timer.removed || !advanceTimer(timer, dt)) continue;
            const Selector selector = timer.selector;
            (target->*selector)(timer.lastElapsed);
        }
    }
}

// Moves a timer on by dt. Returns true when it is due to fire this frame;
// a timer firing its last time is marked removed before it fires.
bool Scheduler::advanceTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    const float due = (timer.started || timer.delay <= 0.0f) ? timer.interval : timer.delay;
    if (timer.elapsed < due) return false;
    timer.lastElapsed = timer.elapsed;
    timer.elapsed = due > 0.0f ? timer.elapsed - due : 0.0f;
    timer.started = true;
    ++timer.fired;
    if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) timer.removed = true;
    return true;
}

void Scheduler::purgeRemoved() {
    std::erase_if(m_updates, [](const Update& u) { return u.removed; });
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        std::erase_if(it->second.timers, [](const Timer& t) { return t.removed; });
        const Object* key = it->first;
        const bool hasUpdate = std::any_of(m_updates.begin(), m_updates.end(),
                                           [key](const Update& u) { return u.target == key; });
        if (it->second.timers.empty() && !hasUpdate && !it->second.paused) {
            std::erase(m_targetOrder, key);
            it = m_targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
