/*
 * Computes the upright box around a transformed rectangle.
 */
#include "engine/base/Types.h"

#include <algorithm>

namespace eng {

Rect transformRect(const Rect& r, const AffineTransform& t) {
    // All four corners are needed because rotation can make any of them the extreme. A 2 by 1
    // rectangle at the origin, turned by 90 degrees, gives {-1, 0, 1, 2}.
    const Vec2 p0 = t.apply({r.minX(), r.minY()});
    const Vec2 p1 = t.apply({r.maxX(), r.minY()});
    const Vec2 p2 = t.apply({r.minX(), r.maxY()});
    const Vec2 p3 = t.apply({r.maxX(), r.maxY()});
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
