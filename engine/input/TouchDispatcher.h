#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace eng {

// Targeted touch dispatch. A new touch is offered to the delegates in order
// of priority (lower value first; among equal priorities the most recently
// added first). A delegate that answers true claims the touch and receives
// its moves, end or cancel; a claiming delegate that swallows stops the
// offer, otherwise later delegates are asked too.
class TouchDispatcher {
public:
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Forgets every delegate and every touch in flight and switches
    // dispatching back on; between tests and when a host shuts down.
    void reset();
    bool hasDelegate(const TouchDelegate* delegate) const;

    // The global switch: while off, new touches and moves are dropped;
    // claimed touches still get their end or cancel.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // A touch that begins with the id of one still in flight (the host lost
    // its end) first cancels the stale one.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id);
    std::size_t activeTouchCount() const { return m_touches.size(); }

private:
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        unsigned order = 0;  // registration counter; later wins among equals
        bool swallows = false;
        std::vector<int> claimed;  // touch ids this handler holds
        bool removed = false;
    };

    Touch* findTouch(int id);
    void finishTouch(int id, const Vec2& location, bool cancelled);
    void purge();

    std::vector<Handler> m_handlers;  // sorted: asked first at the front
    std::vector<Handler> m_pendingAdds;
    std::vector<Touch> m_touches;
    unsigned m_nextOrder = 0;
    int m_dispatching = 0;
    bool m_dispatchEvents = true;
};

}  // namespace eng
