/*
 * Creates the root node, copying its size from the director's design size once, during init.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Director.h"

namespace eng {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setContentSize(Director::instance().designSize());
    return true;
}

}  // namespace eng
