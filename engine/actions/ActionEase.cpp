/*
 * Forwards start, stop and reshaped time to the inner action; its step() is not called here, so
 * its own elapsed time stays at zero.
 */
#include "engine/actions/ActionEase.h"

namespace eng {

ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action->duration()), m_inner(action) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (!isStopped()) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time) {
    m_inner->update(ease(time));
}

}  // namespace eng
