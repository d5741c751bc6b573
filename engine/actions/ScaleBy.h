#pragma once

#include "engine/actions/ScaleTo.h"

namespace eng {

// Multiplies the target's x and y scales by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float factorX, float factorY);

    float m_factorX;
    float m_factorY;
};

}  // namespace eng
