/*
 * Builds a frame list with its timing; null frames are dropped, a negative delay becomes 0 and
 * zero loops become 1, so only an empty list leaves Animate without a frame to show.
 */
#include "engine/actions/Animation.h"

#include <algorithm>

namespace eng {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = autoreleased(new Animation());
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = std::max(delayPerUnit, 0.0f);
    animation->m_loops = std::max(loops, 1u);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

}  // namespace eng
