#pragma once

#include "engine/actions/TintBy.h"
#include "engine/base/Types.h"

namespace eng {

// Changes the target's colour tint to `color`; the change is measured on start.
class TintTo : public TintBy {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;

private:
    TintTo(float duration, const Color3B& color);

    Color3B m_end;
};

}  // namespace eng
