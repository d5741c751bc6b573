#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// Frames shown one after the other, each for `delayPerUnit` seconds, the
// whole list `loops` times. With restoreOriginalFrame the sprite gets back
// the frame it showed before, once the animation stops.
class Animation : public Object {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& frames() const { return m_frames; }
    float delayPerUnit() const { return m_delayPerUnit; }
    unsigned loops() const { return m_loops; }
    // One pass over the frames.
    float duration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }

    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool restoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    Animation() = default;

    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace eng
