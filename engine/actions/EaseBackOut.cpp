#include "engine/actions/EaseBackOut.h"

#include "engine/base/Log.h"

namespace eng {

namespace {
// The usual overshoot of a back easing: about 10 % past the end.
constexpr float kOvershoot = 1.70158f;
}  // namespace

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    if (!action) {
        log("EaseBackOut::create: no action to ease");
        return nullptr;
    }
    return autoreleased(new EaseBackOut(action));
}

float EaseBackOut::ease(float time) const {
    const float t = time - 1.0f;
    return t * t * ((kOvershoot + 1.0f) * t + kOvershoot) + 1.0f;
}

}  // namespace eng
