#pragma once

#include <memory>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/IEventListener.h"
#include "tests/support/CoreFixture.h"
#include "host/headless/HeadlessDriver.h"

namespace eng {
class MenuItem;
class Node;
class Scene;
class Sprite;
}  // namespace eng

// Records what a screen or dialog reports.
class EventRecorder : public IEventListener {
public:
    void onEvent(const Event& event) { events.push_back(event); }
    IEventListener::Handler handler() const { return handlerOf(&EventRecorder::onEvent); }
    std::vector<int> ids() const;
    int count(int id) const;

    std::vector<Event> events;
};

// The core world (in-memory store, recording audio, fixed clock at noon
// UTC) with the built content, a running scene, the headless driver's
// 60 frames a second and the sound and music switches on.
class UiFixture : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void runSeconds(double seconds) { driver->runSeconds(seconds); }
    void runFrames(int frames) { driver->runFrames(static_cast<uint64_t>(frames)); }
    // Down and up one frame apart, then one more frame.
    void tap(const eng::Vec2& at);
    void tapItem(const eng::MenuItem* item);
    // A finger put down at one point, moved to another and lifted there,
    // a frame for each.
    void gesture(const eng::Vec2& from, const eng::Vec2& to);
    // How often the audio backend played the effect.
    int effectPlays(const char* file) const;
    bool touchesOn() const;
    // Whether the sprite shows the whole picture of the file.
    static bool shows(const eng::Sprite* sprite, const char* file);
    static std::vector<eng::MenuItem*> menuItemsUnder(const eng::Node* node);
    // The node's own box in the screen's space.
    static eng::Rect worldBox(const eng::Node* node);

    template <class Layer>
    Layer* listenTo(Layer* layer, EventRecorder& recorder) {
        layer->setListener(&recorder, recorder.handler());
        return layer;
    }

    eng::Scene* scene = nullptr;
    std::unique_ptr<HeadlessDriver> driver;
};

inline GameManager* manager() { return GameManager::sharedInstance(); }
