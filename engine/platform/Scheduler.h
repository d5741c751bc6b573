#pragma once

#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;

// Per-frame updates and timers, keyed by (target, call-back) so that a
// call-back can be unscheduled by name, also from inside itself. Work posted
// from other threads runs on the main thread at the start of the next step.
class Scheduler {
public:
    using Selector = void (Object::*)(float);
    static constexpr unsigned kRepeatForever = ~0u;

    // Fires `selector` every `interval` seconds (0 = every frame) after an
    // initial `delay`; `repeat` counts the firings after the first one, so
    // repeat 0 fires once. Scheduling an existing (target, selector) pair
    // only updates its interval.
    void schedule(Object* target, Selector selector, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Object* target, Selector selector);
    bool isScheduled(const Object* target, Selector selector) const;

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
        float elapsed = 0.0f;
        float lastElapsed = 0.0f;  // time since the previous firing, passed to the call-back
        unsigned repeat = 0;
        unsigned fired = 0;
        bool started = false;
        bool removed = false;
    };
    struct Update {
        Object* target = nullptr;
        std::function<void(float)> fn;
        bool removed = false;
    };
    struct TargetEntry {
        std::vector<Timer> timers;
        bool paused = false;
    };

    void runPosted();
    void runUpdates(float dt);
    void runTimers(float dt);
    static bool advanceTimer(Timer& timer, float dt);
    void purgeRemoved();

    std::unordered_map<const Object*, TargetEntry> m_targets;
    std::vector<const Object*> m_targetOrder;  // scheduling order, for a stable firing order
    std::vector<Update> m_updates;
    bool m_inUpdate = false;

    mutable std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace eng
