#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Moves the target by `delta` from wherever it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    MoveBy(float duration, const Vec2& delta);

    Vec2 m_delta;

private:
    Vec2 m_start;
};

}  // namespace eng
