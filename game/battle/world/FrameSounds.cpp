/*
 * Turns slot numbers into sounds, marking each slot as played so that repeats return -1 until
 * newFrame clears the marks.
 */
#include "game/battle/world/FrameSounds.h"

#include <utility>

#include "game/core/GameManager.h"

// `files` is declared first, so its size is ready for `played`.
FrameSounds::FrameSounds(std::vector<const char*> slotFiles)
    : files(std::move(slotFiles)), played(files.size(), false) {}

int FrameSounds::play(int slot, bool loop) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= files.size()) return -1;
    const auto index = static_cast<std::size_t>(slot);
    if (played[index]) return -1;
    played[index] = true;
    return static_cast<int>(GameManager::sharedInstance()->playSound(files[index], loop));
}

void FrameSounds::newFrame() { played.assign(files.size(), false); }
