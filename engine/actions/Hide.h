#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Makes the target invisible; its actions and timers keep running.
class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float time) override;

private:
    Hide() = default;
};

}  // namespace eng
