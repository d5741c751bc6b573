#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Moves the target by `delta` in `jumps` parabolic hops of `height`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps);

    Vec2 m_delta;

private:
    Vec2 m_start;
    float m_height;
    int m_jumps;
};

}  // namespace eng
