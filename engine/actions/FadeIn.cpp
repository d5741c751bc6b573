/*
 * Builds a fade whose end opacity the constructor fixes at 255.
 */
#include "engine/actions/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

}  // namespace eng
