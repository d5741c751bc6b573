/*
 * Turns absolute curve points into offsets from the target's position on each start, then leaves
 * the motion to BezierBy. m_absolute stays unchanged, so a restart from elsewhere still ends at
 * the same point.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return autoreleased(new BezierTo(duration, config));
}

BezierTo::BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), m_absolute(config) {}

void BezierTo::startWithTarget(Node* target) {
    const Vec2 start = target->position();
    m_config = {m_absolute.controlPoint1 - start, m_absolute.controlPoint2 - start, m_absolute.endPosition - start};
    BezierBy::startWithTarget(target);
}

}  // namespace eng
