#pragma once

#include "engine/base/Object.h"

namespace eng {
class Node;
}  // namespace eng

// Cut-outs of a battlefield picture drawn above the zombies, so that they
// walk behind trees and buildings.
class MapMask : public eng::Object {
public:
    virtual void addMask(eng::Node* parent, int zOrder) = 0;

protected:
    MapMask() = default;
};
