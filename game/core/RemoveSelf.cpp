/*
 * Detaches the action's target from its parent on update; without a target nothing happens.
 */
#include "game/core/RemoveSelf.h"

#include "engine/scene/Node.h"

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    if (m_target != nullptr) m_target->removeFromParent(cleanup);
}
