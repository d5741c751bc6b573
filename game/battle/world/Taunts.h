#pragma once

#include <functional>

namespace eng {
class Node;
}  // namespace eng

// The zombies' taunts: while a battle runs, a speech bubble every 10 to
// 19 seconds over the HUD's gun plate, which pulses, stays and goes. The
// battle times them on its own clock, so they stand still while it is
// paused.
class Taunts {
public:
    // Seconds until the next taunt, a whole number from 10 to 19.
    static int nextDelay();
    // A taunt picture drawn at random (never the first of the set) pulses
    // on the layer and stays; then `gone` runs and the picture removes
    // itself.
    static void show(eng::Node* layer, std::function<void()> gone);
    // A taunt up on the layer when a guide opens goes unseen: its bubble
    // stood in the guide's lines. It keeps its time and ends as usual.
    static void hideShown(eng::Node* layer);
};
