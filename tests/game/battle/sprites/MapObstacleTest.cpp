/*
 * Moves one bullet around the field and asks DefaultMapObstacle whether it collides, having chosen
 * the obstacle's rectangles by level type. The tests think in terms of the bullet's collision box,
 * and hits turns the box's corner into a sprite position, so the numbers can be compared directly
 * with the rectangles in the table.
 */
#include <gtest/gtest.h>

#include "game/battle/content/Bullet.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/DefaultMapObstacle.h"
#include "engine/base/Ref.h"
#include "tests/support/SpriteFixture.h"

namespace {

class MapObstacleTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // The picture's size matters here: the collision box, and with it the offset of 4 used in
        // hits, belongs to a bullet of 8 by 16.
        addFrames({record.getPicture()}, 8, 16);
        bullet = BulletSprite::create(&record);
    }
    // The bullet's box is 8 x 8 from (x + 4, y + 4).
    bool hits(DefaultMapObstacle& obstacle, float boxX, float boxY) {
        // To put the box's corner at (396, 20) the sprite has to stand at (392, 16).
        bullet->setPosition({boxX - 4, boxY - 4});
        return obstacle.bulletCollide(bullet.get());
    }

    // Declared before the bullet so that it is destroyed after it, as the sprite refers to this
    // record.
    Bullet record{0, Bullet::Tuning(), "bullet_test.png"};
    eng::Ref<BulletSprite> bullet;
};

// Each picture with a level type played on it, its number of rectangles and
// its first and last rectangle.
struct ObstacleCase {
    int picture;
    int levelType;
    std::size_t count;
    eng::Rect first, last;
};

const ObstacleCase kPictures[] = {
    {1, 15, 21, {266, 251, 24, 13}, {756, 361, 44, 10}}, {2, 1, 19, {221, 312, 25, 13}, {751, 113, 42, 15}},
    {3, 96, 12, {131, 93, 52, 16}, {328, 342, 28, 13}},  {4, 30, 9, {0, 135, 50, 15}, {243, 200, 21, 14}},
    {5, 4, 7, {302, 248, 19, 11}, {426, 266, 10, 35}},   {6, 91, 4, {341, 339, 9, 28}, {430, 327, 11, 46}},
    {10, 55, 6, {192, 192, 20, 40}, {389, 142, 18, 44}},
};

TEST_F(MapObstacleTest, EachPictureStopsBulletsOnItsRectangles) {
    for (const ObstacleCase& c : kPictures) {
        SCOPED_TRACE(c.picture);
        DefaultMapObstacle obstacle(c.levelType);
        ASSERT_EQ(obstacle.rects().size(), c.count);
        EXPECT_EQ(obstacle.rects().front(), c.first);
        EXPECT_EQ(obstacle.rects().back(), c.last);
        for (const eng::Rect& rect : {c.first, c.last}) {
            // Half the box's size is taken off the middle of the rectangle, which centres the box
            // on it.
            EXPECT_TRUE(hits(obstacle, rect.midX() - 4, rect.midY() - 4));
            // Touching an edge is a hit.
            EXPECT_TRUE(hits(obstacle, rect.minX() - 8, rect.minY()));
        }
        // The middle of the field's bottom edge is clear of every obstacle.
        EXPECT_FALSE(hits(obstacle, 396, 20));
    }
}

TEST_F(MapObstacleTest, LevelsOnTheSamePictureShareItsObstacles) {
    // Ten level types share picture 1, recognised by its 21 rectangles, a count no other picture
    // in the table has.
    const int picture1[] = {0, 15, 25, 32, 45, 59, 68, 73, 87, 95};
    for (int levelType : picture1) {
        SCOPED_TRACE(levelType);
        EXPECT_EQ(DefaultMapObstacle(levelType).rects().size(), 21u);
    }
}

TEST_F(MapObstacleTest, BoxOnePointShortOfARectangleMisses) {
    DefaultMapObstacle obstacle(5);  // picture 6: (430, 327, 11, 46) stands alone on its right
    // The rectangle's right edge is 430 + 11 = 441. A box starting there touches it and hits,
    // while one starting at 442 misses by a point.
    EXPECT_TRUE(hits(obstacle, 441, 340));
    EXPECT_FALSE(hits(obstacle, 442, 340));
    EXPECT_TRUE(hits(obstacle, 432, 330));  // wholly inside
}

TEST_F(MapObstacleTest, ThreePicturesAndUnknownLevelsLetBulletsThroughEverywhere) {
    // The last two values lie outside the known level types and behave like a picture without
    // obstacles.
    for (int levelType : {6, 7, 8, 18, 64, 94, -1, 100}) {
        SCOPED_TRACE(levelType);
        DefaultMapObstacle obstacle(levelType);
        EXPECT_TRUE(obstacle.rects().empty());
        bool any = false;
        // Covers the whole area in which bullets live. The step of 4 is half the box's width, so
        // neighbouring boxes overlap and leave no gap. After a first hit the remaining positions
        // are skipped.
        for (float x = -20; x <= 820; x += 4) {
            for (float y = -20; y <= 500; y += 4) any = any || hits(obstacle, x, y);
        }
        EXPECT_FALSE(any);
    }
}

}  // namespace
