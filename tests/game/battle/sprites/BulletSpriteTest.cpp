/*
 * Puts one bullet at a time into the fixture's scene and checks its flight, its removal and its
 * explosion. Flight is driven by hand through updateFrame, while the explosion's animation runs on
 * the scene's clock, moved by seconds and frames. canRemove reads the explode state, the spent
 * mark and the position against the world's bounds, so the tests set these up in different
 * combinations and then ask it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/content/Bullet.h"
#include "game/battle/sprites/BulletSprite.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/support/FakeGameWorld.h"
#include "tests/support/SpriteFixture.h"

namespace {

class BulletSpriteTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // The record's own picture and both explosion pictures have to be known as frames before a
        // bullet is made or exploded, since the tests compare the shown frame by these names.
        addFrames({record.getPicture(), "bullet_explosion_0.png", "bullet_explosion_1.png"}, 8, 16);
    }

    BulletSprite* addBullet(const eng::Vec2& at) {
        BulletSprite* bullet = BulletSprite::create(&record);
        bullet->setPosition(at);
        scene->addChild(bullet);
        return bullet;
    }

    Bullet record{0, Bullet::Tuning(), "bullet_test.png"};
    FakeGameWorld world;
};

TEST_F(BulletSpriteTest, StartsFlyingUpShowingItsPicture) {
    BulletSprite* bullet = addBullet({0, 0});
    EXPECT_EQ(bullet->getAngle(), 90);
    EXPECT_EQ(bullet->getExplodeState(), BulletSprite::Flying);
    // The sprite hands back the address of the very record it was made from, not of a copy.
    EXPECT_EQ(bullet->getBullet(), &record);
    EXPECT_STREQ(bullet->getName(), "BaseSprite");
    ASSERT_EQ(bullet->getChildByTag(BulletSprite::kBodyTag), bullet->getBody());
    EXPECT_TRUE(shows(bullet->getBody(), record.getPicture()));
    EXPECT_EQ(BulletSprite::create(nullptr), nullptr);
}

TEST_F(BulletSpriteTest, FliesStraightAlongItsAngle) {
    struct Case {
        int angle;
        float dx, dy;
        float rotation;
    };
    // Speed 100 for half a second: 50 points.
    const Case cases[] = {{90, 0, 50, 0}, {0, 50, 0, 90}, {180, -50, 0, -90}, {45, 35.3553f, 35.3553f, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        BulletSprite* bullet = addBullet({400, 100});
        bullet->setAngle(c.angle);
        // The picture points up, so the turn is 90 less the angle: 0 degrees gives 90, 180 gives
        // -90.
        EXPECT_FLOAT_EQ(bullet->getBody()->rotation(), c.rotation);
        // Two quarter-second steps must add up to the same way as one of half a second. At 45
        // degrees that is 50 * 0.7071 = 35.3553 on both axes.
        bullet->updateFrame(0.25f, &world);
        bullet->updateFrame(0.25f, &world);
        EXPECT_NEAR(bullet->position().x, 400 + c.dx, 1e-3);
        EXPECT_NEAR(bullet->position().y, 100 + c.dy, 1e-3);
    }
}

TEST_F(BulletSpriteTest, StraightUpHasNoDriftAndLeftGetsTheTinySineOfPi) {
    // Starting at x = 0 matters: a drift of a few millionths of a point would be rounded away next
    // to 400, but shows up against zero in an exact comparison.
    BulletSprite* up = addBullet({0, 100});
    up->updateFrame(0.5f, &world);
    EXPECT_EQ(up->position().x, 0.0f);

    BulletSprite* left = addBullet({400, 0});
    left->setAngle(180);
    left->updateFrame(0.5f, &world);
    // The sine of the game's single-precision half turn is not quite zero.
    EXPECT_NE(left->position().y, 0.0f);
    EXPECT_LT(std::fabs(left->position().y), 1e-4f);
    EXPECT_NEAR(left->position().x, 350.0f, 1e-3);
}

TEST_F(BulletSpriteTest, RemovedOnlyStrictlyOutsideTheBounds) {
    struct Case {
        eng::Vec2 at;
        bool removed;
    };
    // The bounds run from -20 to 820 across and from -20 to 500 up, and a bullet exactly on a
    // bound still counts as inside.
    const Case cases[] = {{{-20, 240}, false},  {{-20.5f, 240}, true}, {{820, 240}, false}, {{820.5f, 240}, true},
                          {{400, 500}, false},  {{400, 500.5f}, true}, {{400, -20}, false}, {{400, -20.5f}, true},
                          {{400, 240}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(addBullet(c.at)->canRemove(&world), c.removed);
    }
}

TEST_F(BulletSpriteTest, FliesOutOfTheFieldAndIsRemoved) {
    BulletSprite* bullet = addBullet({400, 470});
    int steps = 0;
    // The limit of 100 steps ends the loop with a failed count if the bullet never leaves, instead
    // of hanging the test.
    while (!bullet->canRemove(&world) && steps < 100) {
        bullet->updateFrame(kFrame, &world);
        ++steps;
    }
    // 30 points at 100 per second are 18 frames; the next one is outside.
    EXPECT_EQ(steps, 19);
}

TEST_F(BulletSpriteTest, SpentBulletGoesAtOnceUnlessItIsExploding) {
    BulletSprite* hit = addBullet({400, 240});
    hit->markSpent();
    EXPECT_TRUE(hit->canRemove(&world));

    BulletSprite* stopped = addBullet({400, 240});
    stopped->explodeEffect();
    // Being spent removes a flying bullet, but the running explosion takes precedence, or it would
    // vanish before it was seen.
    stopped->markSpent();
    EXPECT_FALSE(stopped->canRemove(&world));
}

TEST_F(BulletSpriteTest, ExplosionHoldsTheBulletForTwoFramesOfATenthThenFinishes) {
    BulletSprite* bullet = addBullet({400, 240});
    // A slanted angle would make any movement during the explosion show in both coordinates.
    bullet->setAngle(30);
    bullet->explodeEffect();
    bullet->markSpent();
    EXPECT_EQ(bullet->getExplodeState(), BulletSprite::Exploding);
    // The body leaves as the explosion starts, so the explosion is the sole child and can be taken
    // by index 0 below.
    EXPECT_EQ(bullet->getChildByTag(BulletSprite::kBodyTag), nullptr);
    ASSERT_EQ(bullet->children().size(), 1u);
    const auto* explosion = static_cast<const eng::Sprite*>(bullet->children()[0]);
    EXPECT_TRUE(shows(explosion, "bullet_explosion_0.png"));

    // A flying bullet would cover 50 points here. The call does not move the explosion's animation
    // on either, as the timing below still starts from its first picture.
    bullet->updateFrame(0.5f, &world);
    EXPECT_EQ(bullet->position(), eng::Vec2(400, 240));

    seconds(0.15f);
    EXPECT_TRUE(shows(explosion, "bullet_explosion_1.png"));
    EXPECT_FALSE(bullet->canRemove(&world));
    // This completes the 0.2 s of two pictures, and one more frame lets the end take effect. The
    // explosion sprite has left the bullet by then, so its pointer is not used any more.
    seconds(0.05f);
    frames(1);
    EXPECT_EQ(bullet->getExplodeState(), BulletSprite::ExplodeFinished);
    EXPECT_TRUE(bullet->children().empty());
    EXPECT_TRUE(bullet->canRemove(&world));
}

TEST_F(BulletSpriteTest, ExplodingOutsideTheFieldIsRemovedAtOnce) {
    // One point above the upper bound of 500: out there an explosion does not hold the bullet
    // back.
    BulletSprite* bullet = addBullet({400, 501});
    bullet->explodeEffect();
    EXPECT_TRUE(bullet->canRemove(&world));
}

}  // namespace
