#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

// Fades the target from its current opacity to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace eng
