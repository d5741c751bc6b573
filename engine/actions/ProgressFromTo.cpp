/*
 * Sets a progress timer's percentage by blending linearly between two given ends.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/scene/ProgressTimer.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return autoreleased(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), m_from(fromPercentage), m_to(toPercentage) {}

void ProgressFromTo::update(float time) {
    // The target's type is checked on each update. From 20 to 80, half time gives 50.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target())) timer->setPercentage(m_from + (m_to - m_from) * time);
}

}  // namespace eng
