#pragma once

#include <string>

namespace contentgen {

// The number at the end of an animation frame's name: 3 for
// "enemy_05_walk_side_03.png" and for "gun_ak_3.png". Throws
// std::invalid_argument, naming the picture, when there is none.
int frameNumber(const std::string& name);

// The number in `name` at `from` (up to the next non-digit), checked to lie in
// low..high; throws std::invalid_argument naming the picture otherwise. Art
// tables are indexed with it, so a misspelt manifest name gives a message.
int numberIn(const std::string& name, std::size_t from, int low, int high);

}  // namespace contentgen
