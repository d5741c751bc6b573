/*
 * Maps one 0 to 1 time onto back-to-back runs of an inner action. An update closes the runs that
 * are due, restarting the action between them, then passes on the time within the current run. The
 * count of finished runs also tells stop() whether the inner action still needs stopping.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Timing.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat::create: no action to repeat");
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * static_cast<float>(times)), m_inner(action), m_times(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_runsDone = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_runsDone < m_times && !isStopped()) m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float time) {
    const float length = m_inner->duration();
    const float now = time * duration();
    // With a 0.5 s action run 4 times, time 0.6 is 1.2 s in, so two runs are due and the third
    // gets 0.4.
    const unsigned due = (length > 0.0f && time < 1.0f)
                             ? std::min(m_times, static_cast<unsigned>(std::floor((now + kTimeEpsilon) / length)))
                             : m_times;
    while (m_runsDone < due) {
        m_inner->update(1.0f);
        // If the update stopped this action, going on would start the inner one again.
        if (isStopped()) return;
        m_inner->stop();
        ++m_runsDone;
        if (m_runsDone < m_times) m_inner->startWithTarget(m_target);
    }
    if (m_runsDone < m_times) m_inner->update((now - static_cast<float>(m_runsDone) * length) / length);
}

}  // namespace eng
