#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Starts slowly and speeds up along a quarter sine wave.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

protected:
    float ease(float time) const override;

private:
    explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace eng
