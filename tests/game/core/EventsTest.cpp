/*
 * Exercises the one listener slot of EventSender, which pairs an object with a member-function
 * handler. Dialog fills an Event and passes it to notifyListener, and the listener classes record
 * what reaches them. The tests cover an empty or half-filled slot, virtual dispatch, replacement
 * of the listener and sending from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EventSender.h"
#include "game/core/IEventListener.h"

namespace {

// The listener is a second base of its class, beside an engine base, as in
// the game; one handler is virtual, so the call must dispatch.
class SomeEngineBase {
public:
    virtual ~SomeEngineBase() = default;
    // Data in the first base keeps the IEventListener part away from the start of Owner, so a
    // handler call that failed to adjust the object pointer would not find seen.
    int padding[3] = {1, 2, 3};
};

class Owner : public SomeEngineBase, public IEventListener {
public:
    void onPlainEvent(const Event& event) { seen.push_back("plain " + std::to_string(event.id)); }
    virtual void onVirtualEvent(const Event& event) { seen.push_back("base " + std::to_string(event.id)); }
    std::vector<std::string> seen;
};

class DerivedOwner : public Owner {
public:
    void onVirtualEvent(const Event& event) override { seen.push_back("derived " + std::to_string(event.id)); }
};

class Dialog : public EventSender {
public:
    void send(int id, int value) {
        IEventListener::Event event;
        event.sender = this;
        event.name = "Dialog";
        event.id = id;
        event.value = value;
        notifyListener(event);
    }
};

TEST(EventSenderTest, AFreshSenderSendsNothing) {
    Dialog dialog;
    EXPECT_EQ(dialog.getListener(), nullptr);
    EXPECT_EQ(dialog.getHandler(), nullptr);
    dialog.send(1, 0);  // nothing to call, nothing to crash

    Owner owner;
    // Neither half of the slot is enough alone: a listener without a handler, and below a handler
    // without a listener, both leave the send without effect.
    dialog.setListener(&owner, nullptr);
    dialog.send(2, 0);
    dialog.setListener(nullptr, IEventListener::handlerOf(&Owner::onPlainEvent));
    dialog.send(3, 0);
    EXPECT_TRUE(owner.seen.empty());
}

TEST(EventSenderTest, HandlersRunOnTheirOwnerAndDispatchVirtually) {
    Owner owner;
    DerivedOwner derived;
    struct Case {
        Owner* listener;
        // The type is a member of Owner even for the derived row, so "derived 4" can only come
        // from dispatch at the time of the call.
        void (Owner::*handler)(const IEventListener::Event&);
        const char* expected;
    };
    const Case cases[] = {{&owner, &Owner::onPlainEvent, "plain 4"},
                          {&owner, &Owner::onVirtualEvent, "base 4"},
                          {&derived, &Owner::onVirtualEvent, "derived 4"}};
    for (const Case& c : cases) {
        c.listener->seen.clear();
        Dialog dialog;
        dialog.setListener(c.listener, IEventListener::handlerOf(c.handler));
        dialog.send(4, 0);
        EXPECT_EQ(c.listener->seen, std::vector<std::string>{c.expected}) << c.expected;
    }
}

TEST(EventSenderTest, SettingTheSlotAgainReplacesTheListener) {
    Owner first;
    Owner second;
    Dialog dialog;
    dialog.setListener(&first, IEventListener::handlerOf(&Owner::onPlainEvent));
    // A handler read back from the slot is not tied to the first object; it runs on whichever
    // listener is set with it.
    dialog.setListener(&second, dialog.getHandler());
    dialog.send(6, 0);
    EXPECT_TRUE(first.seen.empty());
    EXPECT_EQ(second.seen.size(), 1u);
}

// A handler may send again from inside its own call.
class Relay : public IEventListener {
public:
    void onEvent(const Event& event) {
        ids.push_back(event.id);
        // The falling id ends the recursion. The id is stored before the nested send, so starting
        // at 3 gives 3, 2, 1, 0. The source must be set before an event with a positive id
        // arrives.
        if (event.id > 0) source->send(event.id - 1, 0);
    }
    Dialog* source = nullptr;
    std::vector<int> ids;
};

TEST(EventSenderTest, HandlersMaySendWhileHandling) {
    Dialog dialog;
    Relay relay;
    relay.source = &dialog;
    dialog.setListener(&relay, IEventListener::handlerOf(&Relay::onEvent));
    dialog.send(3, 0);
    EXPECT_EQ(relay.ids, (std::vector<int>{3, 2, 1, 0}));
}

}  // namespace
