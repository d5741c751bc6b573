#pragma once

#include <memory>
#include <vector>

#include "game/core/IEventListener.h"
#include "engine/base/Ref.h"
#include "tests/support/FakeGameWorld.h"
#include "tests/support/CoreFixture.h"
#include "host/headless/HeadlessDriver.h"

class BaseSprite;

namespace eng {
class Scene;
}  // namespace eng

// Every event a sprite sent, with the virtual time it came at.
class TimedEvents : public IEventListener {
public:
    struct Entry {
        double at;
        Event event;
    };

    explicit TimedEvents(const HeadlessDriver* clock) : m_clock(clock) {}

    template <class Sender>
    void listenTo(Sender* sender) {
        sender->setListener(this, handlerOf(&TimedEvents::onEvent));
    }

    void onEvent(const Event& event) { entries.push_back({m_clock->seconds(), event}); }
    std::vector<int> ids() const;
    std::vector<double> timesOf(int id) const;
    int countOf(int id) const;

    std::vector<Entry> entries;

private:
    const HeadlessDriver* m_clock;
};

// The built content's sprite sheets and battle tables, a running scene on
// the headless driver's virtual clock and a world of the battle's bounds
// that drives the sprites put on the stage once per frame.
class SpriteStage : public CoreFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // Adds the sprite to the scene; it is driven every frame until it may
    // be removed, then taken out of the scene.
    template <class Sprite>
    Sprite* stage(Sprite* sprite) {
        addToStage(sprite);
        return sprite;
    }
    void runSeconds(double seconds);
    void runFrames(int frames);
    double now() const { return driver->seconds(); }
    int effectPlays(const std::string& file) const;

    eng::Scene* scene = nullptr;
    std::unique_ptr<HeadlessDriver> driver;
    std::unique_ptr<TimedEvents> events;
    FakeGameWorld world;

private:
    void addToStage(BaseSprite* sprite);
    std::vector<eng::Ref<BaseSprite>> m_driven;
};
