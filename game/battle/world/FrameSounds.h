#pragma once

#include <vector>

// The battle's sound slots. Many zombies can die or hit in one frame, so
// each slot's file plays at most once a drawn frame, however many things
// call for it.
class FrameSounds {
public:
    // One file per slot, in slot order.
    explicit FrameSounds(std::vector<const char*> slotFiles);

    // Plays the slot's file and answers the sound's id; -1 when the slot
    // has played in this frame already, or there is no such slot.
    int play(int slot, bool loop);
    // A new frame is drawn: every slot may play again.
    void newFrame();

private:
    std::vector<const char*> files;
    std::vector<bool> played;
};
