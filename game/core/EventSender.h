#pragma once

#include "core/IEventListener.h"

// Listener slot mixed into senders that have no slot of their own. The owner
// writes both fields right after creating the sender; a null listener
// silences it.
class EventSender {
public:
    IEventListener* listener = nullptr;
    IEventListener::Handler handler = nullptr;

    // Calls the handler synchronously; does nothing while either field is
    // null.
    void notifyListener(IEventListener::Event& event) {
        if (listener == nullptr || handler == nullptr) return;
        (listener->*handler)(event);
    }
};
