#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

namespace {
uint8_t mix(uint8_t from, uint8_t to, float time) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * time));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return autoreleased(new TintTo(duration, {red, green, blue}));
}

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), m_end(color) {}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->color();
}

void TintTo::update(float time) {
    m_target->setColor({mix(m_start.r, m_end.r, time), mix(m_start.g, m_end.g, time), mix(m_start.b, m_end.b, time)});
}

}  // namespace eng
