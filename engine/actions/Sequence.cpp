/*
 * Plays steps on one timeline, each knowing the second at which it begins. An update turns its 0
 * to 1 time into seconds, finishes the steps that have ended and gives the current one its local
 * time. The current index and its started flag tell stop() which action to end.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Timing.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Step> steps;
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        // Stored before the length is added, so steps of 0.5 s and 1 s begin at 0 and 0.5.
        steps.push_back({Ref<FiniteTimeAction>(action), duration});
        duration += action->duration();
    }
    return autoreleased(new Sequence(std::move(steps), duration));
}

Sequence::Sequence(std::vector<Step> steps, float duration) : ActionInterval(duration), m_steps(std::move(steps)) {}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    // Starting is left to update(), so each step reads the target as the step before left it.
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted) m_steps[m_current].action->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float time) {
    if (m_steps.empty()) return;
    const float now = time * duration();
    while (true) {
        FiniteTimeAction* action = m_steps[m_current].action.get();
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        const float start = m_steps[m_current].start;
        const float end = start + action->duration();
        // The last step is never closed in this loop; stop() ends it.
        const bool last = m_current + 1 == m_steps.size();
        if (!last && now + kTimeEpsilon >= end) {
            // Finish this step and hand the rest of the time to the next.
            action->update(1.0f);
            // If the step stopped the sequence, going on would start the next one.
            if (isStopped()) return;
            action->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        const float local = action->duration() > 0.0f ? std::clamp((now - start) / action->duration(), 0.0f, 1.0f) : 1.0f;
        action->update(time >= 1.0f ? 1.0f : local);
        return;
    }
}

}  // namespace eng
