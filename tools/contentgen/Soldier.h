#pragma once

#include "tools/contentgen/Painter.h"

namespace contentgen::house {

// The gunner as the comics and the result screen show him, from the front:
// feet at (x, baseY), about 1.2 x `size` tall, rifle raised and aimed to the
// right or held across the chest.
void soldier(Painter& p, double x, double baseY, double size, bool aiming);

}  // namespace contentgen::house
