/*
 * Checks the wall's records and the sprite that takes blows for it: hit points, the red flash, the
 * hit event and the damage picture laid over it. The fixture puts a wall of type 0 into the scene
 * with an event log attached, and tests strike it with beattack and let time pass with seconds and
 * frames. Tests that need several fresh walls make their own, each with its own log.
 */
#include <gtest/gtest.h>

#include "game/battle/sprites/Wall.h"
#include "game/battle/sprites/WallSprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/EventLog.h"
#include "tests/support/SpriteFixture.h"

namespace {

class WallSpriteTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        // Frames for all three types are registered before the wall is made, each type with a
        // normal, a red and a damage picture.
        addFrames({"wall_01.png", "wall_01_red.png", "wall_02.png", "wall_02_red.png", "wall_03.png",
                   "wall_03_red.png", "wall_01_damage.png", "wall_02_damage.png", "wall_03_damage.png"},
                  200, 40);
        wall = WallSprite::create(Wall::getWall(0));
        // Listening starts before any blow, so the counts in the tests cover every hit event of
        // this wall.
        log.listenTo(wall);
        scene->addChild(wall);
    }
    // Knows only the red picture of type 0, the type SetUp creates.
    bool isRed() const { return shows(wall, "wall_01_red.png"); }

    WallSprite* wall = nullptr;
    EventLog log;
};

TEST_F(WallSpriteTest, ThreeWallsOfFifteenHundredWithTheirPictures) {
    struct Case {
        int type;
        const char* picture;
        const char* redPicture;
        const char* damagePicture;
    };
    const Case cases[] = {{0, "wall_01.png", "wall_01_red.png", "wall_01_damage.png"},
                          {1, "wall_02.png", "wall_02_red.png", "wall_02_damage.png"},
                          {2, "wall_03.png", "wall_03_red.png", "wall_03_damage.png"}};
    for (const Case& c : cases) {
        const Wall* record = Wall::getWall(c.type);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getHp(), 1500);
        EXPECT_FLOAT_EQ(record->getRedTime(), 0.5f);
        EXPECT_EQ(record->getPicture(), c.picture);
        EXPECT_EQ(record->getRedPicture(), c.redPicture);
        EXPECT_EQ(record->getDamagePicture(), c.damagePicture);
    }
    // Types run from 0 to 2; a number on either side gives null, and create passes a null record
    // on as a null sprite.
    EXPECT_EQ(Wall::getWall(-1), nullptr);
    EXPECT_EQ(Wall::getWall(3), nullptr);
    EXPECT_EQ(WallSprite::create(nullptr), nullptr);
}

TEST_F(WallSpriteTest, StartsWholeShowingItsPicture) {
    EXPECT_EQ(wall->getHpLeft(), 1500);
    // NeverHit is a state of its own: after a flash the wall shows the same picture again, but its
    // state is RedEnded.
    EXPECT_EQ(wall->getRedState(), WallSprite::NeverHit);
    EXPECT_TRUE(shows(wall, "wall_01.png"));
    EXPECT_STREQ(wall->getName(), "BaseSprite");
}

TEST_F(WallSpriteTest, BlowTakesHitPointsAndFlashesRedForHalfASecond) {
    wall->beattack(40);
    EXPECT_EQ(wall->getHpLeft(), 1460);
    EXPECT_TRUE(isRed());
    EXPECT_EQ(wall->getRedState(), WallSprite::Red);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].id, WallSprite::kEventHit);
    EXPECT_EQ(log.events[0].data, nullptr);
    // Stops one frame short of the end, and the two frames after it go just past, which pins the
    // flash to half a second within a frame.
    seconds(0.5f - kFrame);
    EXPECT_TRUE(isRed());
    frames(2);
    EXPECT_FALSE(isRed());
    EXPECT_TRUE(shows(wall, "wall_01.png"));
    EXPECT_EQ(wall->getRedState(), WallSprite::RedEnded);
}

TEST_F(WallSpriteTest, SecondBlowKeepsItRedUntilHalfASecondAfterIt) {
    wall->beattack(10);
    seconds(0.3f);
    wall->beattack(10);
    // The first blow's half second ended at 0.5 s. The wall is still red because the second blow,
    // at 0.3 s, moved the end to 0.8 s.
    seconds(0.4f);  // 0.7 s after the first blow
    EXPECT_TRUE(isRed());
    seconds(0.1f + kFrame);
    EXPECT_FALSE(isRed());
    // A blow on a wall that is already red still counts and still sends its event.
    EXPECT_EQ(log.countOf(WallSprite::kEventHit), 2);
}

TEST_F(WallSpriteTest, LastHitPointsGoneMakeTheWallSpentAndDeaf) {
    struct Case {
        int firstBlow;
        int hpLeft;
        bool spent;
    };
    // A blow that leaves exactly nothing destroys the wall as well.
    const Case cases[] = {{1499, 1, false}, {1500, 0, true}, {4000, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstBlow);
        // Each case needs an undamaged wall and an empty log.
        WallSprite* fresh = WallSprite::create(Wall::getWall(0));
        EventLog heard;
        heard.listenTo(fresh);
        fresh->beattack(c.firstBlow);
        // 4000 on 1500 hit points leaves 0, not a negative number.
        EXPECT_EQ(fresh->getHpLeft(), c.hpLeft);
        EXPECT_EQ(fresh->isSpent(), c.spent);
        fresh->beattack(1);
        EXPECT_EQ(fresh->getHpLeft(), 0);
        // After 1499 this second blow takes the last point and is heard, which makes two events. A
        // wall that was already spent sends nothing more, so its count stays at one.
        EXPECT_EQ(heard.countOf(WallSprite::kEventHit), c.spent ? 1 : 2);
        fresh->beattack(1);
        EXPECT_EQ(fresh->getHpLeft(), 0);
        EXPECT_TRUE(fresh->isSpent());
    }
}

}  // namespace

TEST_F(WallSpriteTest, ItsDamageShowsMoreAndMoreAsItsBloodRunsOut) {
    const eng::Sprite* damage = wall->getDamageSprite();
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(shows(damage, "wall_01_damage.png"));
    EXPECT_EQ(damage->anchorPoint(), (eng::Vec2{0.0f, 0.0f})) << "laid over the whole wall";
    // Blood left -> how much of the damage shows (opacity): none down to
    // 70 %, all of it from 15 % down, in between in proportion.
    struct Case {
        int hpLeft;
        int opacity;
    };
    // Between the limits the opacity is (70 % - share left) / 55 % of 255. 1000 of 1500 is 66.7 %,
    // which gives 3.3 / 55 x 255, about 15; 600 is 40 % and gives 139. 225 is exactly 15 % and
    // already full.
    const Case cases[] = {{1500, 0}, {1050, 0}, {1000, 15}, {600, 139}, {400, 201}, {225, 255}, {40, 255}};
    int blood = 1500;
    for (const Case& c : cases) {
        // Each blow is the difference to the next amount, so the amounts must fall from case to
        // case. The first blow is 0 and leaves the wall whole.
        wall->beattack(blood - c.hpLeft);
        blood = c.hpLeft;
        ASSERT_EQ(wall->getHpLeft(), c.hpLeft);
        EXPECT_EQ(damage->isVisible(), c.opacity > 0) << c.hpLeft;
        // At opacity 0 the sprite is hidden, and its stored opacity no longer matters.
        if (c.opacity > 0) {
            EXPECT_NEAR(damage->opacity(), c.opacity, 1) << c.hpLeft;
        }
    }
    // A wall given back its blood (the long-running players do) is whole again.
    wall->setHpLeft(1500);
    // Setting the hit points directly has to update the damage picture too, not only a blow.
    EXPECT_FALSE(damage->isVisible());
}
