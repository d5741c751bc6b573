/*
 * Shifts each colour channel from the colour read at start, in proportion to time.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
// Clamps before the cast, which would otherwise wrap: 200 plus 100 gives 255, not 44.
uint8_t shift(uint8_t from, int16_t delta, float time) {
    return static_cast<uint8_t>(std::clamp(std::lround(from + delta * time), 0L, 255L));
}
}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return autoreleased(new TintBy(duration, deltaRed, deltaGreen, deltaBlue));
}

TintBy::TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
    : ActionInterval(duration), m_deltaRed(deltaRed), m_deltaGreen(deltaGreen), m_deltaBlue(deltaBlue) {}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->color();
}

void TintBy::update(float time) {
    // Works from the start colour each time, so a channel clamped in one update doesn't distort
    // the next.
    m_target->setColor({shift(m_start.r, m_deltaRed, time), shift(m_start.g, m_deltaGreen, time),
                        shift(m_start.b, m_deltaBlue, time)});
}

}  // namespace eng
