#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Moves a ProgressTimer's percentage from one value to another over the
// duration. On any other kind of node it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void update(float time) override;

protected:
    ProgressFromTo(float duration, float fromPercentage, float toPercentage);
    void setFrom(float fromPercentage) { m_from = fromPercentage; }

private:
    float m_from = 0.0f;
    float m_to = 0.0f;
};

}  // namespace eng
