#pragma once

#include <cstdlib>

// The game's uniform draw in [0, 1): lrand48 over 2^31. The game never
// seeds it, so a run is repeatable unless the host seeds it.
inline float randomUnit() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0); }

// The integer part of k * u: 0 .. k - 1.
inline int randomBelow(int k) { return static_cast<int>(static_cast<float>(k) * randomUnit()); }
