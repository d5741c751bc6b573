#pragma once

#include "engine/actions/MoveBy.h"

namespace eng {

// Moves the target to `destination`; the distance is measured on start.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& destination);

    void startWithTarget(Node* target) override;

private:
    MoveTo(float duration, const Vec2& destination);

    Vec2 m_destination;
};

}  // namespace eng
