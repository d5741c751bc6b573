#pragma once

#include "engine/actions/ProgressFromTo.h"

namespace eng {

// Moves a ProgressTimer's percentage from wherever it is when the action
// starts to the given value.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);

    void startWithTarget(Node* target) override;

private:
    ProgressTo(float duration, float toPercentage);
};

}  // namespace eng
