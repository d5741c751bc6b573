#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

// One line of a headless input script.
struct ScriptCommand {
    enum class Kind {
        Wait, Tap, Down, Move, Up, Cancel, Drag, Back, Background, Foreground, Screenshot, UntilScreen, Quit,
        Frames,
        // The start of a run, before anything plays (a recording's first lines).
        Seed, Time, Zone, StartLevel, StartEndless, UnlockAll,
    };

    Kind kind = Kind::Wait;
    int line = 0;            // 1-based line of the script
    double seconds = 0.0;    // wait, drag, until
    int touchId = 0;         // down, move, up, cancel
    eng::Vec2 at;            // tap, down, move, up; drag start
    eng::Vec2 to;            // drag end
    int screen = 0;          // until screen
    std::string name;        // screenshot; zone
    std::uint64_t frames = 0;  // frames
    std::int64_t number = 0;   // seed, time, start-level
    // An input event sent without the frame after it (`queue down ...`):
    // a recording's events of one frame.
    bool queued = false;
};
