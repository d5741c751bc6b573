/*
 * Reuses the blend of ProgressFromTo, but takes its start value from the timer itself.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/scene/ProgressTimer.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    return autoreleased(new ProgressTo(duration, toPercentage));
}

// The 0 is replaced at start if the target is a ProgressTimer.
ProgressTo::ProgressTo(float duration, float toPercentage) : ProgressFromTo(duration, 0.0f, toPercentage) {}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) setFrom(timer->percentage());
}

}  // namespace eng
