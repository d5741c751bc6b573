/*
 * Wraps an action, refusing null, so that it gains speed gradually.
 */
#include "engine/actions/EaseSineIn.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace eng {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!action) {
        log("EaseSineIn::create: no action to ease");
        return nullptr;
    }
    return autoreleased(new EaseSineIn(action));
}

// Time 0 gives 0, 0.5 about 0.29 and 1 about 1.
float EaseSineIn::ease(float time) const {
    return 1.0f - std::cos(time * std::numbers::pi_v<float> * 0.5f);
}

}  // namespace eng
