#pragma once

// The players count time in the game's frames of 1/60 s, rounding to the
// nearest frame.
inline int framesOf(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
