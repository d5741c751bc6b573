/*
 * Builds the root node, reading its content size from the director during init().
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Director.h"

namespace eng {

Scene* Scene::create() { return make<Scene>(); }

bool Scene::init() {
    setContentSize(Director::instance().designSize());
    return true;
}

}  // namespace eng
