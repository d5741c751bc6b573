#pragma once

#include "game/core/IEventListener.h"

// The one listener slot of every sender: screens, dialogs, battle sprites
// and the game manager. The owner sets the slot right after creating
// the sender; a null listener silences it.
class EventSender {
public:
    // Both at once: a listener belongs with the handler it is called through.
    void setListener(IEventListener* owner, IEventListener::Handler ownerHandler) {
        listener = owner;
        handler = ownerHandler;
    }
    IEventListener* getListener() const { return listener; }
    IEventListener::Handler getHandler() const { return handler; }

    // Calls the handler synchronously; does nothing while either field is
    // null.
    void notifyListener(const IEventListener::Event& event) {
        if (listener == nullptr || handler == nullptr) return;
        (listener->*handler)(event);
    }

private:
    IEventListener* listener = nullptr;
    IEventListener::Handler handler = nullptr;
};
