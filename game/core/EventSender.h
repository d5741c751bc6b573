#pragma once

#include "game/core/IEventListener.h"

// The one listener slot of every sender: screens, dialogs, battle sprites
// and the game manager. The owner writes both fields right after creating
// the sender; a null listener silences it.
class EventSender {
public:
    IEventListener* listener = nullptr;
    IEventListener::Handler handler = nullptr;

    // Calls the handler synchronously; does nothing while either field is
    // null.
    void notifyListener(const IEventListener::Event& event) {
        if (listener == nullptr || handler == nullptr) return;
        (listener->*handler)(event);
    }
};
