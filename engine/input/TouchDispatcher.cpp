/*
 * Routes each finger's events to the delegates that claimed it. A claim is the touch id kept in
 * the handler's own list: touchBegan adds it, touchMoved looks it up, and finishTouch, shared by
 * ending and cancelling, removes it. Callbacks may add or remove delegates; while m_dispatching is
 * above zero, additions wait and removals only set a flag, and purge applies both once the
 * outermost loop has finished.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace eng {

namespace {
// Priority 5 comes before 10; at equal priority, order 7 comes before order 3.
bool askedBefore(int priorityA, unsigned orderA, int priorityB, unsigned orderB) {
    if (priorityA != priorityB) return priorityA < priorityB;
    return orderA > orderB;
}
}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    // A handler flagged as removed does not count as present, so a delegate can be removed and
    // added again within one callback.
    if (!delegate || hasDelegate(delegate)) return;
    Handler handler;
    handler.delegate = delegate;
    handler.priority = priority;
    handler.order = ++m_nextOrder;
    handler.swallows = swallowsTouches;
    // While a touch is being dispatched the list must not move under the
    // loop; new handlers join afterwards.
    if (m_dispatching > 0) {
        m_pendingAdds.push_back(handler);
        return;
    }
    // Finds the first handler the new one must precede, which keeps the list sorted. With
    // priorities 0, 0, 10 in place, a new 0 goes to the front and a new 5 goes before the 10.
    auto pos = std::find_if(m_handlers.begin(), m_handlers.end(), [&](const Handler& h) {
        return askedBefore(handler.priority, handler.order, h.priority, h.order);
    });
    m_handlers.insert(pos, handler);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (Handler& h : m_handlers) {
        if (h.delegate == delegate) h.removed = true;
    }
    std::erase_if(m_pendingAdds, [delegate](const Handler& h) { return h.delegate == delegate; });
    // Erasing during a dispatch would shift the elements that the index loops are walking.
    if (m_dispatching == 0) purge();
}

void TouchDispatcher::removeAllDelegates() {
    for (Handler& h : m_handlers) h.removed = true;
    m_pendingAdds.clear();
    if (m_dispatching == 0) purge();
}

void TouchDispatcher::reset() {
    removeAllDelegates();
    m_touches.clear();
    m_dispatchEvents = true;
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    auto match = [delegate](const Handler& h) { return h.delegate == delegate && !h.removed; };
    return std::any_of(m_handlers.begin(), m_handlers.end(), match) ||
           std::any_of(m_pendingAdds.begin(), m_pendingAdds.end(), match);
}

Touch* TouchDispatcher::findTouch(int id) {
    for (Touch& t : m_touches) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    if (!m_dispatchEvents) return;
    if (findTouch(id)) touchCancelled(id);
    Touch touch;
    touch.id = id;
    touch.location = touch.previousLocation = touch.startLocation = location;
    m_touches.push_back(touch);
    // A counter, not a flag, since a callback can start another dispatch and only the outermost
    // one may purge.
    ++m_dispatching;
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        if (m_handlers[i].removed) continue;
        TouchDelegate* delegate = m_handlers[i].delegate;
        if (!delegate->onTouchBegan(touch)) continue;
        // A handler that removed itself while claiming gets nothing more of
        // the touch, but its claim still swallows it.
        if (!m_handlers[i].removed) m_handlers[i].claimed.push_back(id);
        if (m_handlers[i].swallows) break;
    }
    --m_dispatching;
    if (m_dispatching == 0) purge();
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    Touch* active = findTouch(id);
    if (!m_dispatchEvents || !active) return;
    active->previousLocation = active->location;
    active->location = location;
    // A copy, because a callback that ends this touch erases it from m_touches and would leave
    // `active` dangling.
    const Touch touch = *active;
    ++m_dispatching;
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        const Handler& h = m_handlers[i];
        if (h.removed || std::find(h.claimed.begin(), h.claimed.end(), id) == h.claimed.end()) continue;
        h.delegate->onTouchMoved(touch);
    }
    --m_dispatching;
    if (m_dispatching == 0) purge();
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    finishTouch(id, location, false);
}

void TouchDispatcher::touchCancelled(int id) {
    const Touch* active = findTouch(id);
    finishTouch(id, active ? active->location : Vec2{}, true);
}

void TouchDispatcher::finishTouch(int id, const Vec2& location, bool cancelled) {
    Touch* active = findTouch(id);
    if (!active) return;
    active->previousLocation = active->location;
    active->location = location;
    const Touch touch = *active;
    // Gone before the callbacks run, so a nested end or cancel of the same touch returns early.
    std::erase_if(m_touches, [id](const Touch& t) { return t.id == id; });
    // The end of a claimed touch is delivered even while dispatch is off, so
    // that no handler is left holding a touch that never ends.
    ++m_dispatching;
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        Handler& h = m_handlers[i];
        auto it = std::find(h.claimed.begin(), h.claimed.end(), id);
        if (it == h.claimed.end()) continue;
        h.claimed.erase(it);
        if (h.removed) continue;
        TouchDelegate* delegate = h.delegate;
        if (cancelled) {
            delegate->onTouchCancelled(touch);
        } else {
            delegate->onTouchEnded(touch);
        }
    }
    --m_dispatching;
    if (m_dispatching == 0) purge();
}

void TouchDispatcher::purge() {
    std::erase_if(m_handlers, [](const Handler& h) { return h.removed; });
    std::vector<Handler> adds;
    // Emptied first: addTargetedDelegate would otherwise find each delegate among the pending ones
    // and reject it as a duplicate. Adding in list order hands out fresh, rising order numbers, so
    // the latest addition still wins among equals.
    adds.swap(m_pendingAdds);
    for (const Handler& h : adds) addTargetedDelegate(h.delegate, h.priority, h.swallows);
}

}  // namespace eng
