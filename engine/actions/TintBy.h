#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Adds the given amounts to the target's colour channels, each kept within
// 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    int16_t m_deltaRed;
    int16_t m_deltaGreen;
    int16_t m_deltaBlue;

private:
    Color3B m_start;
};

}  // namespace eng
