/*
 * Reuses ScaleTo's blend, but works out the end scales at each start.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ScaleTo(duration, factorX, factorY), m_factorX(factorX), m_factorY(factorY) {}

void ScaleBy::startWithTarget(Node* target) {
    // Must come first, as it reads the start scales used below.
    ScaleTo::startWithTarget(target);
    // A scale of 2 with a factor of 1.5 ends at 3.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

}  // namespace eng
