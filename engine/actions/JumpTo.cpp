/*
 * Turns a fixed destination into the offset that JumpBy animates, measured anew at each start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& destination, float height, int jumps) {
    return autoreleased(new JumpTo(duration, destination, height, jumps));
}

JumpTo::JumpTo(float duration, const Vec2& destination, float height, int jumps)
    : JumpBy(duration, {}, height, jumps), m_destination(destination) {}

void JumpTo::startWithTarget(Node* target) {
    // Going from (10, 0) to (50, 0) gives (40, 0).
    m_delta = m_destination - target->position();
    JumpBy::startWithTarget(target);
}

}  // namespace eng
