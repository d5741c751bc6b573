/*
 * Turns a fixed destination into the offset that MoveBy animates.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& destination) {
    return autoreleased(new MoveTo(duration, destination));
}

// The empty delta is replaced at start, when the target's position is known.
MoveTo::MoveTo(float duration, const Vec2& destination) : MoveBy(duration, {}), m_destination(destination) {}

void MoveTo::startWithTarget(Node* target) {
    m_delta = m_destination - target->position();
    MoveBy::startWithTarget(target);
}

}  // namespace eng
