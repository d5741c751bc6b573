/*
 * Creates an autoreleased interval whose updates do nothing, so only its elapsed time matters.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

}  // namespace eng
