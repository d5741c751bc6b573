#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Does nothing for `duration` seconds; a pause inside sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
