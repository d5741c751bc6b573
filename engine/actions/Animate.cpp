/*
 * Maps normalised time to a frame index across all loops and puts that frame on the sprite.
 * Starting shows frame 0 and may keep the sprite's previous frame, which stop() puts back.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
// Accumulated frame times fall a hair short of exact multiples of the delay;
// without this slack a frame change could slip to the next step.
constexpr float kFrameSlack = 1e-3f;
}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate::create: no animation to play");
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->duration() * static_cast<float>(animation->loops())), m_animation(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_originalFrame.reset(sprite && m_animation->restoreOriginalFrame() ? sprite->displayFrame() : nullptr);
    m_shownIndex = 0;
    showFrame(0);
}

void Animate::update(float time) {
    const std::size_t frameCount = m_animation->frames().size();
    if (frameCount == 0) return;
    const std::size_t total = frameCount * m_animation->loops();
    const auto step = static_cast<std::size_t>(std::floor(time * static_cast<float>(total) + kFrameSlack));
    // With 4 frames and 2 loops total is 8: time 0.625 gives step 5, so index 1. At time 1 step 8
    // is capped to 7, so the last frame stays instead of wrapping to the first.
    const std::size_t index = std::min(step, total - 1) % frameCount;
    if (index != m_shownIndex) showFrame(index);
}

void Animate::stop() {
    // The base stop() clears the target, so the sprite has to be fetched before it; on a second
    // stop the cast gives null and nothing is restored.
    if (auto* sprite = dynamic_cast<Sprite*>(target()); sprite && m_originalFrame) {
        sprite->setSpriteFrame(m_originalFrame.get());
    }
    m_originalFrame.reset();
    ActionInterval::stop();
}

void Animate::showFrame(std::size_t index) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite || index >= m_animation->frames().size()) return;
    sprite->setSpriteFrame(m_animation->frames()[index].get());
    m_shownIndex = index;
}

}  // namespace eng
