#pragma once

#include "engine/actions/Action.h"

namespace eng {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();

    void update(float time) override;

private:
    Show() = default;
};

}  // namespace eng
