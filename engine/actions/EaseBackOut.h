#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Overshoots the end a little and settles back onto it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float time) const override;

private:
    explicit EaseBackOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
