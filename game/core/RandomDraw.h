#pragma once

#include <cstdlib>

// The game's uniform draw in [0, 1): lrand48 over 2^31. Kept in double: in
// single precision the largest draws would round up to 1 and a draw of an
// index could name one past the end. The game never seeds the generator,
// so a run is repeatable unless the host seeds it.
inline double randomUnit() { return static_cast<double>(lrand48()) / 2147483648.0; }

// The same draw as a float, for positions and times, where a draw rounded up
// to 1 does no harm.
inline float randomFloat() { return static_cast<float>(randomUnit()); }

// The integer part of k * u: 0 .. k - 1.
inline int randomBelow(int k) { return static_cast<int>(static_cast<double>(k) * randomUnit()); }
