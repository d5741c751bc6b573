/*
 * Blends the x and y scales separately from the values read at start.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), m_endX(scaleX), m_endY(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->scaleX();
    m_startY = target->scaleY();
}

void ScaleTo::update(float time) {
    // The end is read on each update, so a subclass can set it after this class's start has run.
    // From 1 to 3, a quarter of the time gives 1.5.
    m_target->setScaleX(m_startX + (m_endX - m_startX) * time);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * time);
}

}  // namespace eng
