#pragma once

#include "engine/actions/RotateBy.h"

namespace eng {

// Turns the target to the angle `degrees` the short way round, at most half
// a turn; a half turn goes clockwise. The start angle is first brought into
// (-360, 360), so "to 180, then to 360" repeated spins on clockwise.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;

private:
    RotateTo(float duration, float degrees);

    float m_destination;
};

}  // namespace eng
