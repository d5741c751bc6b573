/*
 * Turns the target at an even rate from the rotation captured at start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), m_delta(degrees) {}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->rotation();
}

void RotateBy::update(float time) {
    // The angle passed on isn't wrapped: 350 turned by 20 ends as 370.
    m_target->setRotation(m_start + m_delta * time);
}

}  // namespace eng
