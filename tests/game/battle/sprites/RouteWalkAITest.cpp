/*
 * Walks zombies along short routes frame by frame and checks where they stand, which action they
 * show and how the walk ends. Each test gives addZombie a list of corners, advances the zombie
 * with step or updateFrame, then reads the state from the sprite and from its RouteWalkAI. The
 * first frame only reaches the corner the zombie already stands on and aims at the next one, so
 * tests that look at a single step run one frame beforehand. The end of a route depends on the
 * global lrand48 sequence, so tests that care about it call srand48 first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/RouteWalkAI.h"
#include "tests/support/ZombieFixture.h"

namespace {

// Fixes the walking speeds, so that the frame counts and distances expected below can be worked
// out by hand.
class RouteWalkAITest : public ZombieFixture {
protected:
    void SetUp() override {
        ZombieFixture::SetUp();
        // The whole tuning is read, changed and set back, so values other than the two speeds stay
        // as the base fixture made them.
        Enemy::Tuning tuning = record.getTuning();
        // At 60 frames a second this is one point a frame sideways, and speedY is half a point a
        // frame down.
        tuning.speedX = 60;
        tuning.speedY = 30;
        record.setTuning(tuning);
    }

    // Walks until the AI aims at another corner or finishes; the number of
    // frames it took.
    int walkToNextCorner(EnemySprite* zombie) {
        RouteWalkAI* ai = aiOf(zombie);
        const int corner = ai->getCornerIndex();
        int count = 0;
        // The limit of 10000 frames turns a walk that never arrives into a failed expectation
        // instead of an endless loop.
        while (ai->getCornerIndex() == corner && !ai->isFinished() && count < 10000) {
            step(zombie);
            ++count;
        }
        return count;
    }
    // Arrived means less than one point away on each axis.
    static void expectArrived(const eng::Vec2& at, const eng::Vec2& corner) {
        EXPECT_LT(std::fabs(at.x - corner.x), 1) << at.x << " for " << corner.x;
        EXPECT_LT(std::fabs(at.y - corner.y), 1) << at.y << " for " << corner.y;
    }
    // Draws as the walk does: a 31-bit value times 2^-31.
    static double draw() { return static_cast<double>(lrand48()) / 2147483648.0; }
};

TEST_F(RouteWalkAITest, WalksCornerByCornerWithEachLegsActionAndAttackability) {
    // The action and the attackable flag of a corner apply to the leg that starts there. The flag
    // is the opposite of isUntouchable: the second corner's false makes the zombie untouchable
    // while it walks down.
    EnemySprite* zombie = addZombie({{{400, 300}, Distance::WalkLeft, true},
                                     {{300, 300}, Distance::WalkDown, false},
                                     {{300, 200}, Distance::WalkRight, true},
                                     {{350, 200}, Distance::AttackFront, true}});
    RouteWalkAI* ai = aiOf(zombie);
    // Corner 0 is both the place it stands on and its first destination, which is why the first
    // leg below takes one frame and covers no distance.
    EXPECT_EQ(ai->getCornerIndex(), 0);
    EXPECT_EQ(zombie->getDestination(), eng::Vec2(400, 300));

    struct Leg {
        int frames;  // to reach the corner, plus the frame that turns at it
        eng::Vec2 corner;
        Distance::EnemyAction action;
        bool untouchable;
    };
    // 100 points left at 60/s, 100 down at 30/s, 50 right at 60/s.
    const Leg legs[] = {{1, {400, 300}, Distance::WalkLeft, false},
                        {101, {300, 300}, Distance::WalkDown, true},
                        {201, {300, 200}, Distance::WalkRight, false}};
    // The frames follow from the speeds: 100 points at one a frame plus the turning frame give
    // 101, and 100 points at half a point a frame plus one give 201.
    for (const Leg& leg : legs) {
        SCOPED_TRACE(testing::Message() << leg.corner.x << "," << leg.corner.y);
        const int took = walkToNextCorner(zombie);
        // Adding up many small float steps can bring the arrival one frame earlier or later.
        EXPECT_NEAR(took, leg.frames, 1);
        expectArrived(zombie->position(), leg.corner);
        // The loop stops on the frame that turns, so the action and the flag are already those of
        // the next leg while the position is still the corner's.
        EXPECT_EQ(zombie->getCurrentAction(), leg.action);
        EXPECT_EQ(zombie->isUntouchable(), leg.untouchable);
    }
    EXPECT_EQ(ai->getCornerIndex(), 3);
    EXPECT_EQ(zombie->getDestination(), eng::Vec2(350, 200));
    // The zombie is still walking right here; the attack waits as the action of the corner it is
    // heading for.
    EXPECT_EQ(zombie->getCornerAction(), Distance::AttackFront);
    EXPECT_EQ(ai->getEndState(), RouteWalkAI::BeforeEnd);
}

TEST_F(RouteWalkAITest, WalkingDownBringsTheZombieForward) {
    EnemySprite* zombie = addZombie({{{400, 300}, Distance::WalkDown}, {{400, 100}, Distance::AttackFront}});
    // The order is 480 minus the height: 480 - 300 = 180. A lower zombie gets a higher order and
    // is drawn in front.
    EXPECT_EQ(zombie->zOrder(), 180);
    zombie->updateFrame(kFrame, &world);  // aims at the second corner
    // Each step sets the depth from the height it starts at.
    zombie->updateFrame(0.5f, &world);
    // Half a second at 30 a second takes 15 points off 300.
    EXPECT_EQ(zombie->position().y, 285.0f);
    EXPECT_EQ(zombie->zOrder(), 180);
    zombie->updateFrame(0.5f, &world);
    EXPECT_EQ(zombie->position().y, 270.0f);
    // 195 is 480 - 285, the height before this step, although the zombie already stands at 270.
    EXPECT_EQ(zombie->zOrder(), 195);
}

TEST_F(RouteWalkAITest, StepsSnapOntoTheDestinationAndTurnOnTheSameFrame) {
    // The zombie stands at from and walks towards to; at and then are its position and action
    // after one step of dt seconds.
    struct Case {
        const char* what;
        Distance::EnemyAction action;
        eng::Vec2 from, to;
        float dt;
        eng::Vec2 at;
        Distance::EnemyAction then;
    };
    // One second is worth 60 points sideways or 30 down, more than the short distances here, so
    // the step stops at the destination on the walking axis only. From (400, 300) to (390, 250) it
    // ends at (390, 300), and the 50 points still to go down choose the new action. With nothing
    // left on the other axis the old action stays. A walk to the left with its corner on the right
    // counts as past it and jumps there, and an attack does not move at all.
    const Case cases[] = {
        {"left past a lower corner", Distance::WalkLeft, {400, 300}, {390, 250}, 1, {390, 300}, Distance::WalkDown},
        {"left onto a level corner", Distance::WalkLeft, {400, 300}, {390, 300}, 1, {390, 300}, Distance::WalkLeft},
        {"left, not there yet", Distance::WalkLeft, {400, 300}, {300, 300}, 0.5f, {370, 300}, Distance::WalkLeft},
        {"left to a corner on the right", Distance::WalkLeft, {400, 300}, {420, 300}, kFrame, {420, 300},
         Distance::WalkLeft},
        {"right past a lower corner", Distance::WalkRight, {400, 300}, {420, 250}, 1, {420, 300}, Distance::WalkDown},
        {"down past a corner on the right", Distance::WalkDown, {400, 300}, {450, 280}, 1, {400, 280},
         Distance::WalkRight},
        {"down past a corner on the left", Distance::WalkDown, {400, 300}, {350, 280}, 1, {400, 280},
         Distance::WalkLeft},
        {"down onto a corner below", Distance::WalkDown, {400, 300}, {400, 280}, 1, {400, 280}, Distance::WalkDown},
        {"attacking midway", Distance::AttackRight, {400, 300}, {300, 300}, 1, {400, 300}, Distance::AttackRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new zombie for each case, since a step leaves the previous one turned or moved.
        EnemySprite* zombie = addZombie({{c.from, c.action}, {c.to, Distance::AttackFront}});
        zombie->updateFrame(kFrame, &world);  // aims at the second corner
        zombie->updateFrame(c.dt, &world);
        EXPECT_EQ(zombie->position(), c.at);
        EXPECT_EQ(zombie->getCurrentAction(), c.then);
    }
}

TEST_F(RouteWalkAITest, RedFlashFreezesTheWalkThenItGoesOnFromWhereItStood) {
    record.setRedTime(0.1f);
    EnemySprite* zombie = addZombie({{{400, 300}, Distance::WalkLeft}, {{200, 300}, Distance::AttackFront}});
    // One frame to aim and ten of one point each: 400 - 10 = 390.
    step(zombie, 11);
    const float x = zombie->position().x;
    EXPECT_NEAR(x, 390, 0.01);
    zombie->beAttacked(1);
    // Five frames are about 0.083 s, still inside the 0.1 s flash.
    step(zombie, 5);
    EXPECT_EQ(zombie->position().x, x);
    step(zombie, 3);  // the flash ends within these frames
    EXPECT_LT(zombie->position().x, x);
    // At most three frames of walking can follow the flash. A larger jump would mean that the
    // frozen time was made up for.
    EXPECT_GE(zombie->position().x, x - 3 * record.getSpeedX() * kFrame - 0.01f);
}

TEST_F(RouteWalkAITest, EndsSpreadOrAttackingOnTheWall) {
    // Collected over all seeds, so that the last check can tell whether each kind of ending
    // occurred.
    std::set<int> outcomes;  // -1 no spread, else the spread step's action
    for (long seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        srand48(seed);
        EnemySprite* zombie = addZombie({{{300, 120}, Distance::WalkDown, false}, {{300, 100}, Distance::AttackFront, true}});
        RouteWalkAI* ai = aiOf(zombie);
        eng::Vec2 arrived;
        while (ai->getEndState() == RouteWalkAI::BeforeEnd) {
            // Taken before each step, so after the loop it holds the place from which the ending
            // frame started, before a spread can move the zombie.
            arrived = zombie->position();
            step(zombie);
        }
        expectArrived(arrived, {300, 100});
        if (ai->isFinished()) {
            outcomes.insert(-1);
            EXPECT_EQ(zombie->position(), arrived);
        } else {
            EXPECT_EQ(ai->getEndState(), RouteWalkAI::Spreading);
            const eng::Vec2 spread = zombie->getDestination();
            // The sideways offset is a whole number from 5 to 14, and the offset down is from 0 to
            // 4.
            EXPECT_GE(spread.x - arrived.x, 5);
            EXPECT_LE(spread.x - arrived.x, 14);
            EXPECT_GE(spread.y - arrived.y, -4);
            EXPECT_LE(spread.y - arrived.y, 0);
            outcomes.insert(zombie->getCurrentAction());
            walkToNextCorner(zombie);
            expectArrived(zombie->position(), spread);
        }
        EXPECT_TRUE(ai->isFinished());
        EXPECT_EQ(ai->getEndState(), RouteWalkAI::Finished);
        EXPECT_EQ(zombie->getCurrentAction(), Distance::AttackFront);
        // The leg down was not attackable, so this shows that the last corner's own flag has taken
        // over.
        EXPECT_FALSE(zombie->isUntouchable());
        EXPECT_EQ(zombie->getAttackState(), EnemySprite::Running);
    }
    // Sixty seeds must produce all three endings and no other action.
    EXPECT_EQ(outcomes, (std::set<int>{-1, Distance::WalkRight, Distance::WalkDown}));
}

TEST_F(RouteWalkAITest, SpreadFollowsTheDrawsInOrder) {
    // Find a seed whose first draw spreads and check the point it gives.
    for (long seed = 1;; ++seed) {
        // The loop has no end condition; it leaves through the break after the first seed that
        // spreads.
        srand48(seed);
        if (draw() >= 0.5) continue;
        // The second draw gives the sideways offset, cut to a whole number: 0.37 gives 8.7 and so
        // 8.
        const int dx = static_cast<int>(draw() * 10 + 5);
        // The third draw gives the height offset, cut towards zero: 0.83 gives -3.3 and so -3. A
        // draw of 0.2 gives 3, which the min below turns into 0, so a spread never goes up.
        const int dy = static_cast<int>(draw() * -10 + 5);
        // The draws above used up three numbers; setting the seed again lets the zombie meet the
        // same three.
        srand48(seed);
        EnemySprite* zombie = addZombie({{{300, 100}, Distance::AttackFront}});
        step(zombie);
        EXPECT_EQ(zombie->getDestination(), eng::Vec2(300.0f + dx, 100.0f + std::min(dy, 0)));
        break;
    }
}

TEST_F(RouteWalkAITest, OneCornerRouteEndsOnItsFirstFrame) {
    srand48(7);
    EnemySprite* zombie = addZombie({{{250, 90}, Distance::AttackLeft}});
    EXPECT_EQ(zombie->position(), eng::Vec2(250, 90));
    EXPECT_EQ(zombie->getCurrentAction(), Distance::AttackLeft);
    step(zombie);
    // Whether it spreads or finishes at once is up to the draw, so only the end of the walk itself
    // is checked.
    EXPECT_NE(aiOf(zombie)->getEndState(), RouteWalkAI::BeforeEnd);
}

TEST_F(RouteWalkAITest, AttackingZombieStrikesUntilItDies) {
    srand48(3);
    EnemySprite* zombie = addZombie({{{250, 90}, Distance::AttackFront}});
    // Leaves a possible spread up to 600 frames, or ten seconds, to finish.
    int count = 0;
    while (!aiOf(zombie)->isFinished() && count++ < 600) step(zombie);
    step(zombie, 61);  // a little over 1.0 s at 0.4 s a blow
    // Blows fall at 0.4 s and 0.8 s; the third would come at 1.2 s, after the 1.02 s run so far.
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 2);
    zombie->beAttacked(0);
    zombie->deadEffect(false);
    // A living zombie would strike again within this second, since the third blow was due 0.2 s
    // into it.
    step(zombie, 60);
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 2);
}

TEST_F(RouteWalkAITest, NoRouteOrAnEmptyOneGivesNoWalk) {
    // Both a null route and a route without corners are refused with null, so a caller has to
    // check the result.
    EXPECT_EQ(RouteWalkAI::create(nullptr), nullptr);
    EXPECT_EQ(RouteWalkAI::create(Route::create({})), nullptr);
}

}  // namespace
