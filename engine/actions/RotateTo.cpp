/*
 * Chooses the turn at start and leaves the animation to RotateBy.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

RotateTo::RotateTo(float duration, float degrees) : RotateBy(duration, 0.0f), m_destination(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // The remainder keeps its sign: 370 becomes 10, -370 becomes -10.
    m_start = std::fmod(m_start, 360.0f);
    target->setRotation(m_start);
    m_delta = m_destination - m_start;
    // From 350 to 10, the raw -340 becomes 20.
    if (m_delta > 180.0f) m_delta -= 360.0f;
    if (m_delta < -180.0f) m_delta += 360.0f;
}

}  // namespace eng
