#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of a scene graph; the director runs one scene at a time. It
// covers the whole design space.
class Scene : public Node {
public:
    static Scene* create();

protected:
    friend class MakeAccess;
    bool init() override;
};

}  // namespace eng
