#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace eng {

// Changes the target's opacity to `opacity` (0 transparent, 255 opaque).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    FadeTo(float duration, uint8_t opacity);

private:
    uint8_t m_end;
    uint8_t m_start = 255;
};

}  // namespace eng
