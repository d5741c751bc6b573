#pragma once

#include "engine/base/Object.h"

// Something the player is given.
class Award : public eng::Object {
public:
    virtual void award() = 0;
};
