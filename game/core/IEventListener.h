#pragma once

// Base of every class that receives events. It has no data and no virtual
// functions: it only gives handlers a common type, so that a sender can hold
// a pointer to any owner's member function.
class IEventListener {
public:
    // Built on the sender's stack for each send and passed by reference;
    // handlers copy what they need. Handlers branch on `id` only.
    struct Event {
        void* sender = nullptr;
        int tag = 0;
        const char* name = nullptr;
        int id = 0;
        void* data = nullptr;
        int value = 0;
        int value2 = 0;
    };

    using Handler = void (IEventListener::*)(const Event&);

    // Turns an owner's member function into a handler; the owner must derive
    // from IEventListener.
    template <class Owner>
    static Handler handlerOf(void (Owner::*function)(const Event&)) {
        return static_cast<Handler>(function);
    }
};
