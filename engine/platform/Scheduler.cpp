/*
 * Runs a frame as posted work, updates, timers and a final purge. The map owns one entry per
 * target, while the two frame lists hold raw pointers to entries with work; inTimerList and
 * inUpdateList record that, and an entry must not be freed while either is set. Removal therefore
 * only marks what is listed, and purge erases, unlists and frees once the loops are over. The lock
 * covers m_posted alone; the rest of the state belongs to the main thread.
 */
#include "engine/platform/Scheduler.h"

#include <algorithm>

#include "engine/base/Object.h"
#include "engine/base/Timing.h"

namespace eng {

Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::find(const Object* target) const {
    auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : it->second.get();
}

Scheduler::Entry& Scheduler::entryFor(Object* target, bool paused) {
    auto [it, inserted] = m_entries.try_emplace(target);
    // The paused argument counts for a new entry only; an existing one keeps its own state.
    if (inserted) {
        it->second = std::make_unique<Entry>();
        it->second->target = target;
        it->second->order = m_nextOrder++;
        it->second->paused = paused;
    }
    return *it->second;
}

// Puts an unpaused entry into the frame lists it has work for; the lists
// are put back in order before the next step when an older entry returns.
void Scheduler::list(Entry& entry) {
    if (entry.paused) return;
    const bool hasTimers = std::any_of(entry.timers.begin(), entry.timers.end(), [](const Timer& t) { return !t.removed; });
    if (hasTimers) addToList(m_timerList, entry.inTimerList, entry);
    if (entry.hasUpdate) addToList(m_updateList, entry.inUpdateList, entry);
}

void Scheduler::addToList(std::vector<Entry*>& frameList, bool& listed, Entry& entry) {
    if (listed) return;
    // With orders 2 and 5 listed, a returning 3 asks for a sort, while a 7 can simply be appended.
    // Sorting at once could move entries under a running frame loop.
    if (!frameList.empty() && frameList.back()->order > entry.order) m_needsSort = true;
    listed = true;
    frameList.push_back(&entry);
}

void Scheduler::schedule(Object* target, Selector selector, float interval, unsigned repeat, float delay, bool paused) {
    if (!target || !selector) return;
    Entry& entry = entryFor(target, paused);
    for (Timer& timer : entry.timers) {
        // A marked timer does not match, so a call-back that unschedules and reschedules itself
        // gets a new timer with fresh counts.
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
    list(entry);
}

void Scheduler::markTimerRemoved(Entry& entry, Timer& timer) {
    timer.removed = true;
    entry.timersRemoved = true;
    m_needsPurge = true;
}

// The frame loop never visits an unlisted entry's timers, so they can go now.
void Scheduler::compactIfUnlisted(Entry& entry) {
    // runTimers may be walking this vector by index right now, and erasing would shift the timers
    // it has yet to reach.
    if (entry.inTimerList) return;
    std::erase_if(entry.timers, [](const Timer& t) { return t.removed; });
    entry.timersRemoved = false;
    if (!entry.hasUpdate && !entry.inUpdateList) entry.update = nullptr;
}

void Scheduler::unschedule(Object* target, Selector selector) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) {
        if (timer.selector == selector && !timer.removed) markTimerRemoved(*entry, timer);
    }
    // Compacting comes first, because dropIfIdle frees an entry only when its timer vector is
    // really empty.
    compactIfUnlisted(*entry);
    dropIfIdle(target);
}

bool Scheduler::isScheduled(const Object* target, Selector selector) const {
    const Entry* entry = find(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [selector](const Timer& t) { return t.selector == selector && !t.removed; });
}

void Scheduler::scheduleUpdate(Object* target, std::function<void(float)> update, bool paused) {
    if (!target || !update) return;
    Entry& entry = entryFor(target, paused);
    entry.update = std::move(update);
    entry.hasUpdate = true;
    list(entry);
}

void Scheduler::unscheduleUpdate(Object* target) {
    Entry* entry = find(target);
    if (!entry || !entry->hasUpdate) return;
    entry->hasUpdate = false;
    m_needsPurge = true;
    compactIfUnlisted(*entry);
    dropIfIdle(target);
}

void Scheduler::unscheduleAll(Object* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) {
        if (!timer.removed) markTimerRemoved(*entry, timer);
    }
    compactIfUnlisted(*entry);
    unscheduleUpdate(target);
    // The call above may already have freed the entry, so this goes by target and not through the
    // old pointer.
    dropIfIdle(target);
}

void Scheduler::forget(Object* target) {
    unscheduleAll(target);
    auto it = m_entries.find(target);  // unscheduling may have dropped it
    if (it == m_entries.end()) return;
    // A later object at the same address must start afresh, so the entry
    // leaves the map now; if a frame list still holds it, purge frees it.
    Entry& entry = *it->second;
    // The null target makes both frame loops pass over the entry and makes purge unlist it. Moving
    // the owning pointer leaves the Entry at its address, so the raw pointers in the lists stay
    // valid until then.
    entry.target = nullptr;
    if (entry.inTimerList || entry.inUpdateList) {
        m_forgotten.push_back(std::move(it->second));
        m_needsPurge = true;
    }
    m_entries.erase(it);
}

void Scheduler::pauseTarget(Object* target) {
    if (!target) return;
    // Creates an entry even when nothing is scheduled, so that timers added later start out
    // paused. dropIfIdle keeps it for the same reason until resumeTarget clears the flag.
    Entry& entry = entryFor(target, true);
    entry.paused = true;
    if (entry.inTimerList || entry.inUpdateList) m_needsPurge = true;
}

void Scheduler::resumeTarget(Object* target) {
    Entry* entry = find(target);
    if (!entry) return;
    entry->paused = false;
    // If the target resumes before purge has unlisted it, the listed flags keep it from being
    // added twice.
    list(*entry);
    dropIfIdle(target);
}

bool Scheduler::isTargetPaused(const Object* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void Scheduler::dropIfIdle(const Object* target) {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return;
    const Entry& entry = *it->second;
    if (!entry.paused && !entry.inTimerList && !entry.inUpdateList && entry.timers.empty() && !entry.hasUpdate) {
        m_entries.erase(it);
    }
}

void Scheduler::post(std::function<void()> work) {
    MutexLock lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Scheduler::update(float dt) {
    runPosted();
    sortLists();
    runUpdates(dt);
    runTimers(dt);
    purge();
}

// Includes the timers of paused targets, but not marked ones that still await purge.
std::size_t Scheduler::timerCount() const {
    std::size_t count = 0;
    for (const auto& [target, entry] : m_entries) {
        count += std::count_if(entry->timers.begin(), entry->timers.end(), [](const Timer& t) { return !t.removed; });
    }
    return count;
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> work;
    {
        MutexLock lock(m_postedMutex);
        // Swapping lets the work run without the lock, so a job may itself call post without
        // deadlock. What it posts lands in the emptied vector and runs next frame.
        work.swap(m_posted);
    }
    for (auto& fn : work) fn();
}

void Scheduler::runUpdates(float dt) {
    // Updates scheduled during this loop start next frame.
    const std::size_t count = m_updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_updateList[i];
        if (!entry.hasUpdate || entry.paused || !entry.target) continue;
        Object* target = entry.target;
        // The call-back may give up the last other reference to the target; this one keeps it
        // alive until the call returns.
        target->retain();
        // Copy: the call-back may replace or drop its own update.
        const std::function<void(float)> update = entry.update;
        update(dt);
        target->release();
    }
}

void Scheduler::runTimers(float dt) {
    // Entries stay put until purge(); a target's timer vector may grow
    // during its call-backs, so it is indexed, and timers added meanwhile
    // wait for the next frame.
    const std::size_t count = m_timerList.size();
    for (std::size_t e = 0; e < count; ++e) {
        Entry& entry = *m_timerList[e];
        if (entry.paused || !entry.target) continue;
        Object* target = entry.target;
        target->retain();
        const std::size_t timers = entry.timers.size();
        // A call-back that pauses or forgets the target also stops its remaining timers for this
        // frame.
        for (std::size_t i = 0; i < timers && !entry.paused && entry.target; ++i) {
            Timer& timer = entry.timers[i];
            if (timer.removed || !advanceTimer(timer, dt)) continue;
            // With repeat 2 the third firing makes fired 3, which exceeds 2 and ends the timer. It
            // is marked before the call because the call-back may add timers and reallocate the
            // vector, leaving this reference dangling; the selector is copied for the same reason.
            if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) markTimerRemoved(entry, timer);
            const Selector selector = timer.selector;
            (target->*selector)(timer.lastElapsed);
        }
        target->release();
    }
}

// Moves a timer on by dt. Returns true when it is due to fire this frame.
bool Scheduler::advanceTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // The delay replaces the first interval and is not added to it: delay 2 and interval 0.5 fire
    // at 2, 2.5 and 3 seconds.
    const float due = (timer.started || timer.delay <= 0.0f) ? timer.interval : timer.delay;
    // The tolerance lets a sum that rounding left just short of the due time still fire in this
    // frame.
    if (timer.elapsed + kTimeEpsilon < due) return false;
    timer.lastElapsed = static_cast<float>(timer.elapsed);
    // The excess carries over, so the average rate holds. With interval 0.5 and steps of 0.3, the
    // second step reaches 0.6, fires and keeps 0.1. A long step fires once only: 1.2 leaves 0.7,
    // which fires again next step. The clamp stops an early firing within the tolerance from
    // leaving a negative rest.
    timer.elapsed = due > 0.0f ? std::max(timer.elapsed - due, 0.0) : 0.0;
    timer.started = true;
    ++timer.fired;
    return true;
}

void Scheduler::purge() {
    if (!m_needsPurge) return;
    m_needsPurge = false;
    std::vector<const Object*> unlisted;
    std::erase_if(m_timerList, [&unlisted](Entry* entry) {
        // Marked timers go first, so that the emptiness test below sees only live ones.
        if (entry->timersRemoved) {
            std::erase_if(entry->timers, [](const Timer& t) { return t.removed; });
            entry->timersRemoved = false;
        }
        if (entry->target && !entry->paused && !entry->timers.empty()) return false;
        entry->inTimerList = false;
        if (entry->target) unlisted.push_back(entry->target);
        return true;
    });
    std::erase_if(m_updateList, [&unlisted](Entry* entry) {
        if (entry->target && !entry->paused && entry->hasUpdate) return false;
        entry->inUpdateList = false;
        if (!entry->hasUpdate) entry->update = nullptr;
        if (entry->target) unlisted.push_back(entry->target);
        return true;
    });
    // Forgotten entries have a null target, so both passes above have just unlisted them and no
    // raw pointer to them remains.
    m_forgotten.clear();
    // Waits for both passes, since an entry still in one list is not idle. A target that left both
    // is named twice; if the first call dropped it, the second finds nothing.
    for (const Object* target : unlisted) dropIfIdle(target);
}

void Scheduler::sortLists() {
    if (!m_needsSort) return;
    const auto byOrder = [](const Entry* a, const Entry* b) { return a->order < b->order; };
    std::sort(m_timerList.begin(), m_timerList.end(), byOrder);
    std::sort(m_updateList.begin(), m_updateList.end(), byOrder);
    m_needsSort = false;
}

}  // namespace eng
