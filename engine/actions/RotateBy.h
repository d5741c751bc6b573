#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Turns the target by `degrees` (clockwise when positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    RotateBy(float duration, float degrees);

    float m_delta;
    float m_start = 0.0f;
};

}  // namespace eng
