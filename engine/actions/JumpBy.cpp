#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(std::max(jumps, 1)) {}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->position();
}

void JumpBy::update(float time) {
    // Each hop is a parabola peaking at `height` halfway through the hop;
    // the last hop lands exactly at the end.
    const float hops = time * static_cast<float>(m_jumps);
    const float hop = time >= 1.0f ? 0.0f : hops - std::floor(hops);
    const float lift = 4.0f * m_height * hop * (1.0f - hop);
    m_target->setPosition(m_start.x + m_delta.x * time, m_start.y + m_delta.y * time + lift);
}

}  // namespace eng
