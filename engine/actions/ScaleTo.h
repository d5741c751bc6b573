#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Scales the target to the given x and y scales.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY);

    float m_endX;
    float m_endY;
    float m_startX = 1.0f;
    float m_startY = 1.0f;
};

}  // namespace eng
