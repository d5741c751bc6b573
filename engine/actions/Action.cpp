#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

ActionInterval::ActionInterval(float duration) {
    // A zero duration would divide by zero; such an action ends on its first step.
    m_duration = std::max(duration, 0.0f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0f;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    const float t = m_duration > 0.0f ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    if (m_duration <= 0.0f) m_elapsed = 0.0f;
    update(t);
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
