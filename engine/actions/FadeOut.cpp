/*
 * Builds a fade whose end opacity the constructor fixes at 0.
 */
#include "engine/actions/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

}  // namespace eng
