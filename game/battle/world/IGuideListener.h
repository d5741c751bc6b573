#pragma once

#include "engine/base/Types.h"

class GuideLayer;

namespace eng {
class Node;
}

// What draws a guide: the battle that shows it.
class IGuideListener {
public:
    virtual ~IGuideListener() = default;
    // Draws step `step` of the guide tagged `tag` into `content` and sets
    // `touchArea`, the screen rectangle where the next tap counts. Answers
    // true when the guide is finished.
    virtual bool onGuideStep(GuideLayer* guide, int tag, int step, eng::Rect& touchArea, eng::Node* content) = 0;
};
