#pragma once

#include <deque>

#include "engine/base/Types.h"
#include "engine/input/InputEvent.h"

// The next few things a player's hand does, frame by frame: touches to
// send and frames to wait between them. A player fills it, and each frame
// `step` hands the director the events that are due, as a host queues what
// a finger did.
class TouchPlan {
public:
    // The finger that aims, drags and taps; one hand is enough for the game.
    static constexpr int kFinger = 1;

    bool empty() const { return m_items.empty() && m_waitFrames == 0; }
    void clear();

    void wait(int frames);
    void waitSeconds(double seconds);
    void down(const eng::Vec2& at);
    void move(const eng::Vec2& at);
    void up(const eng::Vec2& at);
    // Down, a frame, up, a frame.
    void tap(const eng::Vec2& at);
    // Down at `from`, moves over `frames` frames, up at `to`.
    void drag(const eng::Vec2& from, const eng::Vec2& to, int frames);

    // Queues what is due in this frame; answers whether anything was left
    // to do before it.
    bool step();

private:
    struct Item {
        int frames = 0;  // a wait when above 0, else the event
        eng::InputEvent event;
    };
    void touch(eng::InputEvent::Kind kind, const eng::Vec2& at);

    std::deque<Item> m_items;
    int m_waitFrames = 0;
};
