#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

// Fades the target from its current opacity to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace eng
