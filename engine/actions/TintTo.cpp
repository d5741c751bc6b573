/*
 * Turns an end colour into the per-channel deltas that TintBy applies.
 */
#include "engine/actions/TintTo.h"

#include "engine/scene/Node.h"

namespace eng {

namespace {
// Differences run from -255 to 255, hence the signed 16 bits: 200 to 50 gives -150.
int16_t change(uint8_t from, uint8_t to) {
    return static_cast<int16_t>(to - from);
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return autoreleased(new TintTo(duration, {red, green, blue}));
}

// The zero deltas are replaced at each start.
TintTo::TintTo(float duration, const Color3B& color) : TintBy(duration, 0, 0, 0), m_end(color) {}

void TintTo::startWithTarget(Node* target) {
    const Color3B from = target->color();
    m_deltaRed = change(from.r, m_end.r);
    m_deltaGreen = change(from.g, m_end.g);
    m_deltaBlue = change(from.b, m_end.b);
    TintBy::startWithTarget(target);
}

}  // namespace eng
