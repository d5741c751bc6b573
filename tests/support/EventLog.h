/*
 * Stores events in the order they arrive, so a test can count them by id afterwards. The sender is
 * given this object's address, so the log must stay alive while the sender can still report.
 */
#pragma once

#include <vector>

#include "game/core/IEventListener.h"

// Listener that keeps a copy of every event it receives.
class EventLog : public IEventListener {
public:
    std::vector<Event> events;

    void onEvent(const Event& event) { events.push_back(event); }

    template <class Sender>
    void listenTo(Sender* sender) {
        sender->setListener(this, handlerOf(&EventLog::onEvent));
    }

    int countOf(int id) const {
        int count = 0;
        for (const Event& event : events) count += event.id == id ? 1 : 0;
        return count;
    }
};
