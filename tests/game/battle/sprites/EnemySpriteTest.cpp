/*
 * Follows a zombie from its first step on a route through hits, blows on the wall and death, with
 * the fixture's clock moved in frames or seconds between checks. Several timers run side by side
 * on one sprite: the body's animation, the red flash that pauses it, the blood bar that runs down
 * and fades, the attack that sends blow events to the log, and the death effect. The tests place
 * their checks just before and just after the moment one of these should change. Record values
 * such as the red time or hit points are set before the zombie is made or hit.
 */
#include <gtest/gtest.h>

#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/HitFlash.h"
#include "game/battle/sprites/RouteWalkAI.h"
#include "engine/actions/Animation.h"
#include "engine/scene/ProgressTimer.h"
#include "host/headless/HeadlessDriver.h"
#include "tests/support/ZombieFixture.h"

namespace {

constexpr eng::Color3B kRed{255, 0, 0};
// White is the neutral tint: it multiplies the picture by one and so shows it unchanged.
constexpr eng::Color3B kWhite{255, 255, 255};

class EnemySpriteTest : public ZombieFixture {
protected:
    // A zombie walking down a long way from (400, 400).
    EnemySprite* addWalker() { return addZombie({{{400, 400}, Distance::WalkDown}, {{400, 100}, Distance::AttackFront}}); }

    // Looks at the body's colour, since the tint lies on the body sprite and not on the zombie
    // node around it.
    static void expectTint(const EnemySprite* zombie, const eng::Color3B& color) {
        EXPECT_EQ(zombie->getBody()->color(), color);
    }
};

TEST_F(EnemySpriteTest, StartsOnItsRouteWithItsBodyShownAndNoBar) {
    EnemySprite* zombie = addWalker();
    EXPECT_STREQ(zombie->getName(), "EnemySprite");
    EXPECT_EQ(zombie->getHpLeft(), record.getHp());
    EXPECT_EQ(zombie->position(), eng::Vec2(400, 400));
    EXPECT_EQ(zombie->zOrder(), 80);
    // The action comes from the first point of the route, not from the second one, which asks for
    // AttackFront.
    EXPECT_EQ(zombie->getCurrentAction(), Distance::WalkDown);
    EXPECT_TRUE(zombie->getBody()->isVisible());
    EXPECT_TRUE(shows(zombie->getBody(), "z_walk_front_00.png"));
    EXPECT_EQ(zombie->getBody()->anchorPoint(), eng::Vec2(0.5f, 0.0f));
    // The body is the zombie's only child until a hit.
    EXPECT_EQ(zombie->children().size(), 1u);
    // The bar's two nodes are made at the first hit, so both getters return null until then and
    // callers have to expect that.
    EXPECT_EQ(zombie->getBloodBackground(), nullptr);
    EXPECT_EQ(zombie->getBloodBar(), nullptr);
    // One argument is valid in either call, so a null record alone and a null AI alone are both
    // shown to make create return null.
    EXPECT_EQ(EnemySprite::create(nullptr, RouteWalkAI::create(routes.back().get())), nullptr);
    EXPECT_EQ(EnemySprite::create(&record, nullptr), nullptr);
}

TEST_F(EnemySpriteTest, ShownActionPicksBodyMirrorAndAnimation) {
    struct Case {
        Distance::EnemyAction action;
        bool mirrored;
        const char* firstFrame;
        const char* secondFrame;
        float delay;
    };
    // The side pictures face right, and the left-hand actions mirror them instead of having
    // pictures of their own. A walk picture stays for 0.2 s, an attack picture for 0.4 s.
    const Case cases[] = {
        {Distance::WalkLeft, true, "z_walk_side_00.png", "z_walk_side_01.png", 0.2f},
        {Distance::WalkRight, false, "z_walk_side_00.png", "z_walk_side_01.png", 0.2f},
        {Distance::WalkDown, false, "z_walk_front_00.png", "z_walk_front_01.png", 0.2f},
        {Distance::AttackLeft, true, "z_attack_side_00.png", "z_attack_side_01.png", 0.4f},
        {Distance::AttackRight, false, "z_attack_side_00.png", "z_attack_side_01.png", 0.4f},
        {Distance::AttackFront, false, "z_attack_front_00.png", "z_attack_front_01.png", 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A route of a single point makes its action the current one from the start.
        EnemySprite* zombie = addZombie({{{400, 400}, c.action}});
        eng::Sprite* body = zombie->getBody();
        EXPECT_TRUE(body->isVisible());
        EXPECT_EQ(body->isFlipX(), c.mirrored);
        EXPECT_TRUE(shows(body, c.firstFrame));
        // Exactly one action may run on the body; a second animation would fight with it over the
        // shown frame.
        EXPECT_EQ(body->numberOfRunningActions(), 1u);
        // Stops one frame short of the change and then goes one frame past it: for a walk 0.2 s
        // less a frame, then 0.2 s plus a frame. A delay that is off by more than a frame fails on
        // one side or the other.
        seconds(c.delay - kFrame);
        EXPECT_TRUE(shows(body, c.firstFrame));
        frames(2);
        EXPECT_TRUE(shows(body, c.secondFrame));
    }
}

TEST_F(EnemySpriteTest, ChangingActionShowsTheNewAnimationInPlaceOfTheOld) {
    EnemySprite* zombie = addWalker();
    frames(15);  // the walk is on its second frame
    zombie->changeAnimByAction(Distance::AttackLeft);
    const eng::Sprite* body = zombie->getBody();
    EXPECT_EQ(zombie->getCurrentAction(), Distance::AttackLeft);
    EXPECT_TRUE(body->isVisible());
    EXPECT_TRUE(body->isFlipX());
    EXPECT_TRUE(shows(body, "z_attack_side_00.png"));
    EXPECT_EQ(body->numberOfRunningActions(), 1u);
    // The walk's frames come no more.
    seconds(0.3f);
    // After 0.3 s a walk still running would have changed the picture, as its pictures last 0.2 s,
    // while the attack's first picture has 0.1 s left.
    EXPECT_TRUE(shows(body, "z_attack_side_00.png"));
    // Now 0.45 s after the change, past the 0.4 s of the attack's first picture, counted from the
    // change of action and not from the start of the walk.
    seconds(0.15f);
    EXPECT_TRUE(shows(body, "z_attack_side_01.png"));
}

TEST_F(EnemySpriteTest, HitFlashesRedAndPausesTheAnimationForTheRedTime) {
    // A tenth of a second is six frames, so the red is still on after five frames and gone after
    // seven.
    record.setRedTime(0.1f);
    EnemySprite* zombie = addWalker();
    frames(5);
    zombie->beAttacked(10);
    EXPECT_EQ(zombie->getRedState(), EnemySprite::Running);
    expectTint(zombie, kRed);
    // Remembers what the body shows at the moment of the hit, to be compared with the picture near
    // the end of the pause.
    const bool wasShowing = shows(zombie->getBody(), "z_walk_front_00.png");
    frames(5);
    EXPECT_EQ(shows(zombie->getBody(), "z_walk_front_00.png"), wasShowing);
    frames(2);
    EXPECT_EQ(zombie->getRedState(), EnemySprite::Ended);
    expectTint(zombie, kWhite);
}

TEST_F(EnemySpriteTest, AnActionTakenDuringTheFlashStandsStillUntilItEnds) {
    // The red has to outlast the 0.4 s of the attack's first picture, or the check at 0.45 s could
    // not tell a paused animation from a running one.
    record.setRedTime(0.5f);
    EnemySprite* zombie = addWalker();
    zombie->beAttacked(10);
    zombie->changeAnimByAction(Distance::AttackFront);
    expectTint(zombie, kRed);
    seconds(0.45f);  // past the attack's first frame, still red
    EXPECT_TRUE(shows(zombie->getBody(), "z_attack_front_00.png"));
    // 0.9 s since the hit, less 0.5 s of red, leaves the attack about 0.4 s of its own running
    // time, enough for its first picture to end.
    seconds(0.45f);
    EXPECT_EQ(zombie->getRedState(), EnemySprite::Ended);
    EXPECT_TRUE(shows(zombie->getBody(), "z_attack_front_01.png"));
}

TEST_F(EnemySpriteTest, SecondHitWithinTheFlashRestartsItsTime) {
    record.setRedTime(0.1f);
    EnemySprite* zombie = addWalker();
    zombie->beAttacked(10);
    frames(3);
    zombie->beAttacked(10);
    // Eight frames after the first hit but five after the second: red here means that the six
    // frames are counted anew from the later hit, neither kept from the first nor added up.
    frames(5);  // past the end of the first flash
    EXPECT_EQ(zombie->getRedState(), EnemySprite::Running);
    expectTint(zombie, kRed);
    frames(2);
    EXPECT_EQ(zombie->getRedState(), EnemySprite::Ended);
    expectTint(zombie, kWhite);
}

TEST_F(EnemySpriteTest, UnderFireTheRedTintAlwaysShowsTheCostumeThroughTheHitsFlash) {
    // The red multiplies the body down to its red channel; over it the
    // flash draws the body's own frame, as it is mirrored, bright at each hit
    // and then as a glow while the red lasts, and it goes with the red.
    record.setRedTime(0.06f);
    const HeadlessDriver drawing;  // the flash takes its body's frame when drawn
    // One action without mirroring and one with it, so that the flash is seen to copy both states
    // of its body.
    for (const Distance::EnemyAction action : {Distance::WalkDown, Distance::WalkLeft}) {
        SCOPED_TRACE(action);
        EnemySprite* zombie = addZombie({{{400, 400}, action}, {{100, 100}, Distance::AttackFront}});
        const eng::Sprite* body = zombie->getBody();
        // The flash is made by the first hit; before that the getter returns null.
        EXPECT_EQ(zombie->getHitFlash(), nullptr);
        int redFrames = 0;
        for (int frame = 0; frame < 40; ++frame) {
            // A hit on every fifth frame makes eight hits of one point, which leaves the zombie
            // alive with 92 of its 100 hit points.
            if (frame % 5 == 0) zombie->beAttacked(1);
            frames(1);
            // The red lasts 0.06 s, about three and a half frames, so the body is white again
            // before the next hit and those frames have nothing to check.
            if (!(body->color() == kRed)) continue;
            ++redFrames;
            SCOPED_TRACE(frame);
            const HitFlash* flash = zombie->getHitFlash();
            ASSERT_NE(flash, nullptr);
            EXPECT_EQ(flash->parent(), body);
            EXPECT_TRUE(flash->isVisible());
            EXPECT_GE(flash->opacity(), 100);
            if (frame % 5 == 0) {
                EXPECT_GT(flash->opacity(), 200) << "a hit is a bright flash";
            }
            EXPECT_EQ(flash->textureRect(), body->textureRect());
            EXPECT_EQ(flash->isFlipX(), body->isFlipX());
        }
        // Keeps the loop from passing with hardly anything checked: eight hits with three red
        // frames give 24.
        EXPECT_GT(redFrames, 20);
        // Well past the red time. The flash sprite stays with the zombie after its first use and
        // is merely hidden, so the getter no longer returns null.
        seconds(0.2f);
        EXPECT_EQ(body->color(), kWhite);
        EXPECT_FALSE(zombie->getHitFlash()->isVisible());
        // Lights the flash once more, so that it is deadEffect, and not the end of the red time,
        // that has to hide it. No frame passes between the two calls.
        zombie->beAttacked(1);
        zombie->deadEffect(false);
        EXPECT_FALSE(zombie->getHitFlash()->isVisible()) << "the dead show the shared death alone";
    }
}

TEST_F(EnemySpriteTest, HitPointsAndBarAfterOneHit) {
    struct Case {
        int damage;
        int hpLeft;
        float percentage;
    };
    // 100 hit points; no damage at all kills outright.
    const Case cases[] = {{30, 70, 70}, {1, 99, 99}, {100, 0, 0}, {250, 0, 0}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // A new zombie for each case, since both the hit points and the bar carry over from one
        // hit to the next.
        EnemySprite* zombie = addWalker();
        zombie->beAttacked(c.damage);
        EXPECT_EQ(zombie->getHpLeft(), c.hpLeft);
        ASSERT_NE(zombie->getBloodBar(), nullptr);
        ASSERT_NE(zombie->getBloodBackground(), nullptr);
        EXPECT_TRUE(zombie->getBloodBar()->isVisible());
        EXPECT_TRUE(zombie->getBloodBackground()->isVisible());
        // The bar's height is reckoned from the side-walk picture even though this zombie walks
        // down, so it does not jump when the action changes the picture.
        const eng::Vec2 above{0, kWalkSideHeight + record.getBloodBarOffset()};
        EXPECT_EQ(zombie->getBloodBar()->position(), above);
        EXPECT_EQ(zombie->getBloodBackground()->position(), above);
        // Body, bar's back, bar, then the hit's spurt on top.
        ASSERT_EQ(zombie->children().size(), 4u);
        EXPECT_EQ(zombie->children()[1], zombie->getBloodBackground());
        EXPECT_EQ(zombie->children()[2], zombie->getBloodBar());
        // The bar starts from the old value and runs down at 150 % a second.
        EXPECT_FLOAT_EQ(zombie->getBloodBar()->percentage(), 100.0f);
        // The wait follows from the drop: 30 points of damage take 30 / 150 = 0.2 s, a deadly hit
        // 100 / 150 = 0.67 s, with two frames to spare.
        seconds((100 - c.percentage) / 150.0f + 2 * kFrame);
        EXPECT_FLOAT_EQ(zombie->getBloodBar()->percentage(), c.percentage);
    }
}

TEST_F(EnemySpriteTest, BarFadesAwayAfterTheLastHitAndASecondHitContinuesFromWhereItIs) {
    EnemySprite* zombie = addWalker();
    zombie->beAttacked(30);
    seconds(0.1f);
    // After 0.1 s the bar has run down by some 15 points and stands near 85, still on its way to
    // 70.
    const float midway = zombie->getBloodBar()->percentage();
    EXPECT_GT(midway, 70.0f);
    EXPECT_LT(midway, 100.0f);
    zombie->beAttacked(30);
    // The second hit sets a new goal of 40 without moving the bar, so it neither jumps back to 100
    // nor ahead to 70.
    EXPECT_FLOAT_EQ(zombie->getBloodBar()->percentage(), midway);
    // From 85 to 40 this is 45 / 150 = 0.3 s plus two frames. It is kept in a variable because the
    // next wait needs the rest of the second.
    const float runDown = (midway - 40) / 150.0f + 2 * kFrame;
    seconds(runDown);
    EXPECT_FLOAT_EQ(zombie->getBloodBar()->percentage(), 40.0f);

    seconds(1.0f - runDown);  // 1.0 s after the second hit: fading
    ASSERT_NE(zombie->getBloodBackground(), nullptr);
    EXPECT_LT(zombie->getBloodBackground()->opacity(), 255);
    EXPECT_LT(zombie->getBloodBar()->opacity(), 255);
    seconds(0.15f);
    EXPECT_EQ(zombie->getBloodBackground(), nullptr);
    EXPECT_EQ(zombie->getBloodBar(), nullptr);
    // The bar's nodes are taken out, not just hidden, and the spurts of the hits are gone too,
    // which leaves the body alone.
    EXPECT_EQ(zombie->children().size(), 1u);

    zombie->beAttacked(10);  // a fresh bar shows the current hit points first
    ASSERT_NE(zombie->getBloodBar(), nullptr);
    EXPECT_TRUE(zombie->getBloodBar()->isVisible());
    EXPECT_EQ(zombie->getBloodBackground()->opacity(), 255);
    EXPECT_EQ(zombie->getBloodBar()->opacity(), 255);
    // The zombie is down to 30 now, but the new bar begins at 40, where the hit points stood
    // before this hit, and runs down from there.
    EXPECT_FLOAT_EQ(zombie->getBloodBar()->percentage(), 40.0f);
}

TEST_F(EnemySpriteTest, RecordWithoutHitPointsShowsAnEmptyBarInsteadOfFailing) {
    // The tuning is changed as a copy and put back whole, before the zombie is made from the
    // record.
    Enemy::Tuning noHitPoints = record.getTuning();
    noHitPoints.hp = 0;
    record.setTuning(noHitPoints);
    EnemySprite* zombie = addWalker();
    zombie->beAttacked(5);
    EXPECT_EQ(zombie->getHpLeft(), 0);
    seconds(0.1f);
    // A share worked out as 0 / 0 would be NaN, which equals nothing, so this check fails for that
    // as well as for a bar that is not empty.
    EXPECT_FLOAT_EQ(zombie->getBloodBar()->percentage(), 0.0f);
}

TEST_F(EnemySpriteTest, BlowsOnTheWallComeEveryAttackInterval) {
    EnemySprite* zombie = addWalker();
    // A negative time means an attack without an end; it goes on until the zombie dies.
    zombie->attack(-1);
    EXPECT_EQ(zombie->getAttackState(), EnemySprite::Running);
    // The first blow falls after a full interval of 0.4 s, not at the start: none a frame before,
    // one a frame after.
    seconds(0.4f - kFrame);
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 0);
    frames(2);
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 1);
    // Brings the time to a little over 1.2 s, which adds the blows due at 0.8 s and 1.2 s.
    seconds(0.8f);
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 3);
    // A blow tells the listener no more than who struck: the sender is the zombie, and the data
    // and both values stay empty.
    for (const auto& event : log.events) {
        EXPECT_EQ(event.sender, zombie);
        EXPECT_EQ(event.id, EnemySprite::kEventBlow);
        EXPECT_EQ(event.data, nullptr);
        EXPECT_EQ(event.value, 0);
        EXPECT_EQ(event.value2, 0);
    }
}

TEST_F(EnemySpriteTest, TimedAttackStrikesOneMoreBlowAfterItEnds) {
    EnemySprite* zombie = addWalker();
    // Blows fall at 0.4 s and 0.8 s within the second. The attack's state ends at 1.0 s, but the
    // blow already due at 1.2 s is still struck.
    zombie->attack(1.0f);
    seconds(1.0f + kFrame);
    EXPECT_EQ(zombie->getAttackState(), EnemySprite::Ended);
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 2);
    // Long enough for seven more intervals, of which just the one already begun brings a blow.
    seconds(3.0f);
    EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 3);
}

TEST_F(EnemySpriteTest, KilledZombieStrikesNoMore) {
    for (const bool deathEffect : {true, false}) {
        SCOPED_TRACE(deathEffect);
        // Both rounds write to the same log, so it is emptied to let each count start from zero.
        log.events.clear();
        EnemySprite* zombie = addWalker();
        zombie->attack(-1);
        // Two blows have fallen and the third is due at 1.2 s, so the zombie dies in the middle of
        // an interval.
        seconds(0.9f);
        ASSERT_EQ(log.countOf(EnemySprite::kEventBlow), 2);
        // Zero damage kills outright. Without deadEffect the zombie is dead all the same, and its
        // blows have to stop in that case too.
        zombie->beAttacked(0);
        if (deathEffect) zombie->deadEffect(false);
        seconds(2.0f);
        EXPECT_EQ(log.countOf(EnemySprite::kEventBlow), 2);
    }
}

TEST_F(EnemySpriteTest, DeathEffectPlaysThenLiesTwoSecondsAndFadesBeforeRemoval) {
    EnemySprite* zombie = addWalker();
    zombie->beAttacked(500);
    // Death alone makes a zombie removable. Starting the effect holds this back until the effect
    // has ended, so deadEffect has to be called before the next removal check for the death to be
    // seen.
    EXPECT_TRUE(zombie->canRemove(&world));  // dead with no effect started
    const std::size_t childrenBefore = zombie->children().size();
    zombie->deadEffect(false);
    EXPECT_EQ(zombie->getDeadState(), EnemySprite::Running);
    // Drops from the 80 of a zombie standing here to the lowest depth used in these tests, so the
    // corpse does not cover the living.
    EXPECT_EQ(zombie->zOrder(), 0);
    EXPECT_FALSE(zombie->getBody()->isVisible());
    EXPECT_EQ(zombie->getBody()->numberOfRunningActions(), 0u);
    // The bar's two nodes go, the corpse comes.
    EXPECT_EQ(zombie->getBloodBackground(), nullptr);
    EXPECT_EQ(zombie->getBloodBar(), nullptr);
    // Four children before, namely body, two bar nodes and spurt, become three. The hidden body
    // stays a child.
    ASSERT_EQ(zombie->children().size(), childrenBefore - 1);
    const auto* corpse = static_cast<const eng::Sprite*>(zombie->children().back());
    EXPECT_EQ(corpse->anchorPoint(), record.getDeathAnchor());
    EXPECT_TRUE(shows(corpse, "z_dead_00.png"));

    // Eight frames of 0.2 s, 2 s lying, 0.2 s fading.
    seconds(1.6f + kFrame);
    EXPECT_TRUE(shows(corpse, "z_dead_07.png"));
    // Some 3.7 s after death: the pictures end at 1.6 s, the lying at 3.6 s and the fading at 3.8
    // s, so the corpse is about half faded and must not be removed yet.
    seconds(2.1f);
    EXPECT_FALSE(zombie->canRemove(&world));
    EXPECT_LT(corpse->opacity(), 255);
    seconds(0.1f + kFrame);
    EXPECT_EQ(zombie->getDeadState(), EnemySprite::Ended);
    EXPECT_TRUE(zombie->canRemove(&world));
}

TEST_F(EnemySpriteTest, BurnedZombieShowsFlamesThatHideWhenBurntOut) {
    EnemySprite* zombie = addWalker();
    zombie->beAttacked(0);
    const std::size_t childrenBefore = zombie->children().size();
    zombie->deadEffect(true);
    // Less the bar's two nodes, the corpse and the two flames.
    ASSERT_EQ(zombie->children().size(), childrenBefore + 1);
    // Counted from four children before: the corpse takes index 2, the burning body 3 and the fire
    // 4. The corpse comes first, so the flames are drawn over it.
    const auto* burn = static_cast<const eng::Sprite*>(zombie->children()[childrenBefore - 1]);
    const auto* fire = static_cast<const eng::Sprite*>(zombie->children()[childrenBefore]);
    EXPECT_TRUE(shows(burn, "gurad_fire_enemy_00.png"));
    EXPECT_TRUE(shows(fire, "gurad_fire_00.png"));
    EXPECT_EQ(burn->anchorPoint(), eng::Vec2(0.5f, 0.0f));
    // Eight and nine frames of 0.3 s.
    seconds(2.4f - 2 * kFrame);
    EXPECT_TRUE(burn->isVisible());
    // From two frames before 8 * 0.3 = 2.4 s to two frames after it. The fire has one picture more
    // and burns until 2.7 s.
    seconds(4 * kFrame);
    EXPECT_FALSE(burn->isVisible());
    EXPECT_TRUE(fire->isVisible());
    seconds(0.3f);
    EXPECT_FALSE(fire->isVisible());
}

TEST_F(EnemySpriteTest, CanBeHitOnlyInsideTheFieldAndNotWhenUntouchable) {
    struct Case {
        eng::Vec2 at;
        bool untouchable;
        bool hittable;
    };
    // The field is the same as for bullets, with its edges included: -20 and 820 across, -20 and
    // 500 up. The last case stands in the middle and is refused for being untouchable alone.
    const Case cases[] = {{{400, 240}, false, true},  {{-20, 240}, false, true},  {{-21, 240}, false, false},
                          {{820, -20}, false, true},  {{821, 240}, false, false}, {{400, 501}, false, false},
                          {{400, -20.5f}, false, false}, {{400, 240}, true, false}};
    // One zombie serves all cases because position and untouchable are both set anew each time.
    EnemySprite* zombie = addWalker();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " " << c.untouchable);
        zombie->setPosition(c.at);
        zombie->setUntouchable(c.untouchable);
        EXPECT_EQ(zombie->canBeattack(&world), c.hittable);
    }
}

TEST_F(EnemySpriteTest, InsideARocketsAreaItIsTintedRed) {
    EnemySprite* zombie = addWalker();
    // The same red as a hit's, but switched on and off by the caller and not ended by a timer.
    zombie->setInAttackArea(true);
    expectTint(zombie, kRed);
    zombie->setInAttackArea(false);
    expectTint(zombie, kWhite);
}

TEST_F(EnemySpriteTest, AnimationsAreSharedPerTypeUntilReleased) {
    EnemySprite* first = addWalker();
    // The cache is static and indexed by the record's type and then by the animation, so it
    // outlives single zombies.
    EXPECT_TRUE(EnemySprite::s_cachedEnemyAnims[record.getType()][Enemy::WalkFront]);
    // A plain pointer, good for comparing identities while the cache holds the animation; it is
    // not used after the release below.
    const eng::Animation* cached = EnemySprite::s_cachedEnemyAnims[record.getType()][Enemy::WalkFront].get();
    EXPECT_EQ(cached->frames().size(), 7u);
    addWalker();
    EXPECT_EQ(EnemySprite::s_cachedEnemyAnims[record.getType()][Enemy::WalkFront].get(), cached);
    // The burning animations are made on demand, so a zombie has to die in flames before they can
    // be found in the cache.
    first->beAttacked(0);
    first->deadEffect(true);
    EXPECT_TRUE(EnemySprite::s_bombAnim[0]);
    EXPECT_TRUE(EnemySprite::s_bombAnim[1]);
    // Empties the cached walk and the burning animations alike, while both zombies are still in
    // the scene.
    EnemySprite::releaseAllAnim();
    EXPECT_FALSE(EnemySprite::s_cachedEnemyAnims[record.getType()][Enemy::WalkFront]);
    EXPECT_FALSE(EnemySprite::s_bombAnim[0]);
}

}  // namespace
