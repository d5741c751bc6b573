/*
 * Evaluates a cubic curve as an offset from the position saved on start, so each update depends on
 * time alone and not on earlier updates.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace eng {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return autoreleased(new BezierBy(duration, config));
}

BezierBy::BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), m_config(config) {}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->position();
}

void BezierBy::update(float time) {
    // Relative to the start, the curve begins at the origin.
    const float u = 1.0f - time;
    // At time 0.5 the weights are 0.375, 0.375 and 0.125; at time 1 only endPosition counts.
    const Vec2 offset = m_config.controlPoint1 * (3.0f * u * u * time) + m_config.controlPoint2 * (3.0f * u * time * time) +
                        m_config.endPosition * (time * time * time);
    m_target->setPosition(m_start + offset);
}

}  // namespace eng
