#pragma once

#include "engine/base/Types.h"

namespace eng {

// What a host hands to the director; delivered at the start of the next
// main-loop step, in arrival order.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKey, EnterBackground, EnterForeground };
    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    Vec2 location;  // design coordinates
};

}  // namespace eng
