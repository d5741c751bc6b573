#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/Mutex.h"

namespace eng {

class Object;

// Per-frame updates and timers, keyed by (target, call-back) so that a
// call-back can be unscheduled by name, also from inside itself. A target is
// retained while its call-backs run. Work posted from other threads runs on
// the main thread at the start of the next step.
//
// Unscheduling only marks; marked entries are reclaimed in one pass after
// the step, so neither scheduling nor unscheduling costs more than the
// target's own timers. Paused targets leave the frame's lists until they
// resume, so nodes parked outside the scene cost nothing per frame.
class Scheduler {
public:
    using Selector = void (Object::*)(float);
    static constexpr unsigned kRepeatForever = ~0u;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Fires `selector` every `interval` seconds (0 = every frame) after an
    // initial `delay`; `repeat` counts the firings after the first one, so
    // repeat 0 fires once. Scheduling an existing (target, selector) pair
    // only updates its interval.
    void schedule(Object* target, Selector selector, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Object* target, Selector selector);
    bool isScheduled(const Object* target, Selector selector) const;

    // One update per target, run every frame before the timers, in the order
    // the updates were scheduled.
    void scheduleUpdate(Object* target, std::function<void(float)> update, bool paused);
    void unscheduleUpdate(Object* target);

    // Removes every timer and the update of `target`.
    void unscheduleAll(Object* target);

    // Drops every trace of `target`, including its paused state; for destructors.
    void forget(Object* target);

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(const Object* target) const;

    // Thread-safe: queues work for the main thread.
    void post(std::function<void()> work);

    // One frame: posted work, then updates, then timers.
    void update(float dt);

    std::size_t timerCount() const;

private:
    struct Timer {
        Selector selector = nullptr;
        float interval = 0.0f;
        float delay = 0.0f;
        double elapsed = 0.0;
        float lastElapsed = 0.0f;  // time since the previous firing, passed to the call-back
        unsigned repeat = 0;
        unsigned fired = 0;
        bool started = false;
        bool removed = false;
    };
    struct Entry {
        Object* target = nullptr;  // null once forgotten
        std::vector<Timer> timers;
        std::function<void(float)> update;
        unsigned long order = 0;  // when the entry was made: the frame's order
        bool hasUpdate = false;
        bool paused = false;
        bool inTimerList = false;
        bool inUpdateList = false;
        bool timersRemoved = false;
    };

    Entry* find(const Object* target) const;
    Entry& entryFor(Object* target, bool paused);
    void list(Entry& entry);
    void addToList(std::vector<Entry*>& frameList, bool& listed, Entry& entry);
    void markTimerRemoved(Entry& entry, Timer& timer);
    void compactIfUnlisted(Entry& entry);
    void dropIfIdle(const Object* target);
    void runPosted();
    void runUpdates(float dt);
    void runTimers(float dt);
    static bool advanceTimer(Timer& timer, float dt);
    void sortLists();
    void purge();

    std::unordered_map<const Object*, std::unique_ptr<Entry>> m_entries;
    std::vector<Entry*> m_timerList;   // unpaused entries with timers, by order
    std::vector<Entry*> m_updateList;  // unpaused entries with an update, by order
    std::vector<std::unique_ptr<Entry>> m_forgotten;  // forgotten while listed; freed by purge
    unsigned long m_nextOrder = 0;
    bool m_needsPurge = false;
    bool m_needsSort = false;

    mutable Mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace eng
