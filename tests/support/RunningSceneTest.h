#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

// A running scene stepped at a fixed frame time (60 frames per second unless
// a test says otherwise); the director is reset after each test.
class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override { eng::Director::instance().reset(); }

    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoopStep(dt);
    }

    eng::Scene* scene = nullptr;
};
