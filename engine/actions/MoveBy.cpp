/*
 * Moves the target in a straight line from the position captured at start.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->position();
}

void MoveBy::update(float time) {
    // Works from the start, not the last position, so rounding errors don't add up.
    m_target->setPosition(m_start + m_delta * time);
}

}  // namespace eng
