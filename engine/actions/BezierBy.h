#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// The two control points and the end of a cubic Bézier curve.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the target along a cubic Bézier curve whose points are given
// relative to the target's position on start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    BezierBy(float duration, const BezierConfig& config);

    BezierConfig m_config;

private:
    Vec2 m_start;
};

}  // namespace eng
