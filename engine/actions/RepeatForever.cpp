/*
 * Drives an inner action by frame time and restarts it on the same target when it is done.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever::create: no action to repeat");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!isStopped()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    m_inner->step(dt);
    // The inner step may have stopped this action, which must then not restart.
    if (isStopped() || !m_inner->isDone()) return;
    // Taken before the restart: 1.05 s elapsed of a 1 s run leaves 0.05 s.
    const float leftover = m_inner->elapsed() - m_inner->duration();
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    // An empty action runs once a frame rather than looping without end.
    if (leftover > 0.0f && m_inner->duration() > 0.0f) m_inner->step(leftover);
}

}  // namespace eng
