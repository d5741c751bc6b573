#pragma once

#include <string>

namespace contentgen {

// The number at the end of an animation frame's name: 3 for
// "enemy_05_walk_side_03.png" and for "gun_ak_3.png".
int frameNumber(const std::string& name);

}  // namespace contentgen
