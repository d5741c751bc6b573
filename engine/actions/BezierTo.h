#pragma once

#include "engine/actions/BezierBy.h"

namespace eng {

// Moves the target along a cubic Bézier curve given in its parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;

private:
    BezierTo(float duration, const BezierConfig& config);

    BezierConfig m_absolute;
};

}  // namespace eng
