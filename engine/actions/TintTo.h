#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Changes the target's colour tint to `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float time) override;

private:
    TintTo(float duration, const Color3B& color);

    Color3B m_end;
    Color3B m_start;
};

}  // namespace eng
