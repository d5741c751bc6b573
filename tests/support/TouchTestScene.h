#pragma once

#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

// A running scene stepped at 60 frames per second, with input queued the
// way a host queues it: delivered at the start of the next step.
class TouchTestScene : public ::testing::Test {
protected:
    using Kind = eng::InputEvent::Kind;

    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override { eng::Director::instance().reset(); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoopStep(1.0f / 60.0f);
    }
    void send(Kind kind, const eng::Vec2& at = {}, int id = 0) {
        eng::Director::instance().queueInput({kind, id, at});
        frames();
    }
    void down(const eng::Vec2& at, int id = 0) { send(Kind::TouchBegan, at, id); }
    void move(const eng::Vec2& at, int id = 0) { send(Kind::TouchMoved, at, id); }
    void up(const eng::Vec2& at, int id = 0) { send(Kind::TouchEnded, at, id); }
    void tap(const eng::Vec2& at, int id = 0) {
        down(at, id);
        up(at, id);
    }
    void back() { send(Kind::BackKey); }

    eng::Scene* scene = nullptr;
};
