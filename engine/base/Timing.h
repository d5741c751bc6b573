#pragma once

namespace eng {

// Frame times are sums of float deltas; a duration counts as reached when the
// accumulated time is within this margin of it, so that e.g. 60 steps of
// 1/60 s end a 1 s action on the 60th step whatever the rounding.
inline constexpr float kTimeEpsilon = 1e-5f;

}  // namespace eng
