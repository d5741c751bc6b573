/*
 * Turns frame deltas into normalised time: starting stores the target and rewinds the clock, each
 * step hands update() a fraction, and stopping clears the target.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Timing.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

ActionInterval::ActionInterval(float duration) {
    // Negative durations make no sense; zero ends on the first step.
    m_duration = std::max(duration, 0.0f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    // The done test comes first, so a finished or zero-length action gets exactly 1 without
    // dividing; 0.25 s into 0.5 s gives 0.5.
    update(isDone() ? 1.0f : static_cast<float>(m_elapsed / m_duration));
}

bool ActionInterval::isDone() const {
    return m_elapsed + kTimeEpsilon >= m_duration;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float /*dt*/) {
    m_done = true;
    update(1.0f);
}

}  // namespace eng
