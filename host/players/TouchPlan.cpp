/*
 * Keeps a queue of touches and waits and plays it out, one frame for each call of step. Touches go
 * to the director in order until a wait ends the frame, which is why tap and drag follow each
 * touch with one.
 */
#include "host/players/TouchPlan.h"

#include "engine/platform/Director.h"
#include "host/players/PlayerFrames.h"

void TouchPlan::clear() {
    m_items.clear();
    m_waitFrames = 0;
}

void TouchPlan::wait(int frames) {
    // An item with 0 frames is read as a touch, so empty waits must not be queued.
    if (frames > 0) m_items.push_back({frames, {}});
}

void TouchPlan::waitSeconds(double seconds) {
    wait(framesOf(seconds));
}

void TouchPlan::touch(eng::InputEvent::Kind kind, const eng::Vec2& at) {
    m_items.push_back({0, {kind, kFinger, at}});
}

void TouchPlan::down(const eng::Vec2& at) { touch(eng::InputEvent::Kind::TouchBegan, at); }

void TouchPlan::move(const eng::Vec2& at) { touch(eng::InputEvent::Kind::TouchMoved, at); }

void TouchPlan::up(const eng::Vec2& at) { touch(eng::InputEvent::Kind::TouchEnded, at); }

void TouchPlan::tap(const eng::Vec2& at) {
    down(at);
    wait(1);
    up(at);
    wait(1);
}

void TouchPlan::drag(const eng::Vec2& from, const eng::Vec2& to, int frames) {
    down(from);
    wait(1);
    for (int i = 1; i <= frames; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        wait(1);
    }
    up(to);
    wait(1);
}

bool TouchPlan::step() {
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return true;
    }
    if (m_items.empty()) return false;
    while (!m_items.empty()) {
        const Item item = m_items.front();
        m_items.pop_front();
        if (item.frames > 0) {
            // This frame is the wait's first: wait(3) stores 2 for the next two steps.
            m_waitFrames = item.frames - 1;
            return true;
        }
        eng::Director::instance().queueInput(item.event);
    }
    return true;
}
