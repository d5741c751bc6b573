#pragma once

// Holds the engine's touch dispatching off while a screen or dialog
// animates, and remembers that it does, so that a holder leaving the scene
// in the middle can give the touches back.
class TouchBlock {
public:
    void set(bool block);
    // Switches dispatching back on if this block holds it off.
    void release();

private:
    bool blocked = false;
};
