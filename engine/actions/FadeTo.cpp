/*
 * Blends opacity linearly from the value read at start to the end value.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->opacity();
}

void FadeTo::update(float time) {
    const float opacity = m_start + (static_cast<float>(m_end) - m_start) * time;
    // Rounds to nearest, as a plain cast would drop the fraction: from 0 to 255, half time gives
    // 128.
    m_target->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

}  // namespace eng
