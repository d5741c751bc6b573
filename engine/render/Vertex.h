#pragma once

#include <cstdint>

namespace eng {

// One corner of a textured quad: position, colour, texture coordinates.
// Batches reach SDL as they are, read in place.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

}  // namespace eng
