/*
 * Pins the defaults that battle sprites inherit from BaseSprite: updateFrame() moves nothing,
 * canRemove() says no, and sendEvent() is silent until both a listener and a handler are set. Once
 * wired, an event carries the sender, its tag and name, and the values passed to sendEvent().
 */
#include <gtest/gtest.h>

#include "game/battle/sprites/BaseSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeGameWorld.h"

namespace {

// With no running scene nothing drains the autorelease pool; the test does.
class BaseSpriteTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

}  // namespace

TEST_F(BaseSpriteTest, BaseStaysAndDoesNothingPerFrame) {
    FakeGameWorld world;
    eng::Ref<BaseSprite> sprite(BaseSprite::create());
    sprite->setPosition({10, 20});
    // A full second is passed instead of one frame, so that any movement would show in the
    // position.
    sprite->updateFrame(1.0f, &world);
    EXPECT_FALSE(sprite->canRemove(&world));
    EXPECT_EQ(sprite->position(), eng::Vec2(10, 20));
    EXPECT_FALSE(sprite->isSpent());
    EXPECT_STREQ(sprite->getName(), "BaseSprite");
}

TEST_F(BaseSpriteTest, UnwiredSpriteSendsNothing) {
    eng::Ref<BaseSprite> sprite(BaseSprite::create());
    EventLog log;
    sprite->sendEvent(3, nullptr, 1, 2);
    sprite->setListener(&log, nullptr);  // a listener without a handler is still silent
    sprite->sendEvent(3, nullptr, 1, 2);
    EXPECT_TRUE(log.events.empty());
}

// A kind of battle sprite names itself when it is made.
class NamedSprite : public BaseSprite {
public:
    NamedSprite() : BaseSprite("NamedSprite") {}
};

TEST_F(BaseSpriteTest, EventCarriesSenderTagNameAndValues) {
    // The name comes from the constructor argument of the derived class, and the event must report
    // it instead of "BaseSprite".
    eng::Ref<BaseSprite> sprite(eng::make<NamedSprite>());
    sprite->setTag(77);
    EventLog log;
    log.listenTo(sprite.get());
    int payload = 5;
    sprite->sendEvent(2, &payload, 11, -4);
    ASSERT_EQ(log.events.size(), 1u);
    const IEventListener::Event& event = log.events[0];
    EXPECT_EQ(event.sender, sprite.get());
    EXPECT_EQ(event.tag, 77);
    EXPECT_STREQ(event.name, "NamedSprite");
    EXPECT_EQ(event.id, 2);
    // The address is compared, not the 5: the payload travels as a plain pointer, so it has to
    // stay alive while the event is handled.
    EXPECT_EQ(event.data, &payload);
    EXPECT_EQ(event.value, 11);
    EXPECT_EQ(event.value2, -4);
}
