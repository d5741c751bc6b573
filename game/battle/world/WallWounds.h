#pragma once

namespace eng {
class Layer;
class Node;
class Sprite;
}  // namespace eng

class FrameSounds;

// What the player sees and hears when the wall is hit: the red edges of
// the screen blink, once a drawn frame however many hits it takes, and a
// cry for help, short or long, is not started again while one is on. The
// edges live on their layer, which owns them.
class WallWounds {
public:
    // The two slots of the cry, short and long.
    WallWounds(int shortCrySlot, int longCrySlot) : shortCry(shortCrySlot), longCry(longCrySlot) {}

    // The hidden red edges, left and right, on the layer.
    void build(eng::Layer* layer);
    // The edges flash and fade, unless they did in this frame.
    void blink();
    // A cry for help, unless one is on; its timer runs on `clock`.
    void cry(FrameSounds& sounds, eng::Node* clock);
    // A new frame is drawn: the edges may blink again.
    void newFrame() { blinked = false; }

private:
    int shortCry;
    int longCry;
    eng::Sprite* left = nullptr;
    eng::Sprite* right = nullptr;
    bool blinked = false;
    int crySoundId = -1;
};
