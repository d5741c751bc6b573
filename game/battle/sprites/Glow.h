#pragma once

#include <cstdint>

namespace eng {
class Sprite;
}

// Light the battle adds round what burns or flies (a tracer, a muzzle flash,
// a ricochet, a blast): a picture of light from the guns sheet drawn with an
// additive blend, so it brightens the ground under it as light does instead
// of painting a tan rim over it.
namespace glow {

// Adds `frame` as a light under `lit` (drawn before it, so `lit`'s own dark
// edge stays on top), centred on `lit`'s picture, at `opacity`.
eng::Sprite* addUnder(eng::Sprite* lit, const char* frame, std::uint8_t opacity);

// A light of `frame` of its own, to place and animate (additive, `opacity`).
eng::Sprite* create(const char* frame, std::uint8_t opacity);

}  // namespace glow
