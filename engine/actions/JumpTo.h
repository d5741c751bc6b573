#pragma once

#include "engine/actions/JumpBy.h"

namespace eng {

// Jumps the target to `destination`; the distance is measured on start.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& destination, float height, int jumps);

    void startWithTarget(Node* target) override;

private:
    JumpTo(float duration, const Vec2& destination, float height, int jumps);

    Vec2 m_destination;
};

}  // namespace eng
