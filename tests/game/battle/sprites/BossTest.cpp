/*
 * Runs the two boss sprites through their attacks, hits, death and removal, and checks what shows
 * from outside. A test gets a boss that is already on the stage and tied to the event log, starts
 * an attack or a hit, advances time by seconds or frames, then reads event times, tagged children,
 * tints and positions. The stage and the log outlive one loop round, so a loop that counts events
 * clears the log before making its boss and takes that boss off the stage before the next round.
 * Timing checks allow for events landing on frame steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/sprites/Boss01Bullet.h"
#include "game/battle/sprites/Boss01Sprite.h"
#include "game/battle/sprites/Boss02Bullet.h"
#include "game/battle/sprites/Boss02Sprite.h"
#include "game/battle/sprites/HitFlash.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/backends/sdl/SoftwareRenderer.h"
#include "tests/support/ScreenInk.h"
#include "tests/support/SpriteStage.h"

namespace {

// Tints multiply the picture, so white leaves it as drawn and red keeps only its red channel. The
// flash colour is added on top instead, and its falling channels (255, 170, 90) keep the added
// light warm.
const eng::Color3B kTintRed{255, 0, 0};
const eng::Color3B kNoTint{255, 255, 255};
const eng::Color3B kHotFlash{255, 170, 90};

enum class Kind { Gunship, Carrier };

// One boss to test, with the two times that differ by kind: redSeconds is how long the red tint
// outlasts a hit, and fadeSeconds is the last stretch between death and removal.
struct KindCase {
    Kind kind;
    int variant;
    double redSeconds;
    double fadeSeconds;
};

// The order matters: tests pick entry 0 as the first gunship and entry 2 as the first carrier, and
// cast entry 0 to Boss01Sprite without a check.
const KindCase kKinds[] = {
    {Kind::Gunship, 0, 0.05, 2.0},
    {Kind::Gunship, 1, 0.05, 2.0},
    {Kind::Carrier, 0, 0.1, 2.5},
    {Kind::Carrier, 1, 0.1, 2.5},
};

// Labels a case for failure messages, for example "Boss01/1" for the second gunship.
std::string kindName(const KindCase& c) {
    return std::string(c.kind == Kind::Gunship ? "Boss01" : "Boss02") + "/" + std::to_string(c.variant);
}

class BossTest : public SpriteStage {
protected:
    // Places, stages and hooks up the boss before handing it back, so the log catches events from
    // the first attack on. The record is not checked for null, so the variant must be 0 or 1. The
    // result is a plain pointer: a test that looks at the boss after the stage has dropped it
    // needs its own Ref.
    BossSprite* bossOf(const KindCase& c, const eng::Vec2& at = {400, 300}) {
        BossSprite* boss = nullptr;
        if (c.kind == Kind::Gunship) {
            boss = Boss01Sprite::createWithBoss01(Boss01::get(c.variant));
        } else {
            boss = Boss02Sprite::createWithBoss02(Boss02::get(c.variant));
        }
        boss->setPosition(at);
        stage(boss);
        events->listenTo(boss);
        return boss;
    }

    // Reads full health from the record, so the hit tests keep working when a boss's health is
    // changed.
    static int hpOf(const KindCase& c) {
        return c.kind == Kind::Gunship ? Boss01::get(c.variant)->getHp() : Boss02::get(c.variant)->getHp();
    }

    // The attack kinds in the order they started: a beam starts with event
    // 1; a first attack sends event 0 (the gunship once per volley, 0.22 s
    // apart), and two of them are at least a float (3.2 s) apart.
    std::vector<int> attackOrder() const {
        std::vector<int> order;
        // Far enough in the past that a volley at time 0 still counts as a new attack: 0 - (-10)
        // is more than 1.
        double lastVolley = -10.0;
        for (const auto& entry : events->entries) {
            const int id = entry.event.id;
            if (id == BossSprite::kEventBeamStart) {
                order.push_back(2);
                // A beam closes the run of volleys, so the next volley opens a new first attack
                // however soon it comes.
                lastVolley = -10.0;
            }
            if (id != BossSprite::kEventAttack) continue;
            // The limit of 1 s lies between the two spacings. Volleys at 0.42, 0.64 and 0.86 are
            // 0.22 apart and add a single 1, while one that comes 3.2 s or more after the last
            // adds another.
            if (entry.at - lastVolley > 1.0) order.push_back(1);
            // Moved on at each volley, so the gap is measured between neighbours and the length of
            // the attack does not matter.
            lastVolley = entry.at;
        }
        return order;
    }
};

}  // namespace

// An index outside the records gives null, below zero as well as past the end. The lists are
// compared by address, so copyAll must hand out the same record objects as get, in variant order.
TEST_F(BossTest, RecordsHoldBothVariantsOfEachKind) {
    EXPECT_EQ(Boss01::get(0)->getHp(), 22000);
    EXPECT_EQ(Boss01::get(1)->getHp(), 38000);
    EXPECT_EQ(Boss01::get(1)->getBulletHarm(), 12);
    EXPECT_EQ(Boss01::get(0)->getGolden(), 500);
    EXPECT_EQ(Boss01::get(0)->getCollideArea(), eng::Rect(-55, -65, 110, 130));
    EXPECT_EQ(Boss01::get(0)->getBulletSpeedY(), -100);
    EXPECT_EQ(Boss01::get(1)->getBodyFrame(), "boss_03_body.png");
    EXPECT_EQ(Boss02::get(1)->getHp(), 30000);
    EXPECT_EQ(Boss02::get(1)->getGolden(), 700);
    EXPECT_EQ(Boss02::get(0)->getMissileCollideArea(), eng::Rect(-8, -8, 16, 16));
    EXPECT_EQ(Boss02::get(1)->getMainPattern(), "boss_04_main_%02d.png");
    EXPECT_EQ(Boss01::get(2), nullptr);
    EXPECT_EQ(Boss02::get(-1), nullptr);
    std::vector<Boss01*> gunships;
    std::vector<Boss02*> carriers;
    Boss01::copyAll(gunships);
    Boss02::copyAll(carriers);
    EXPECT_EQ(gunships, (std::vector<Boss01*>{Boss01::get(0), Boss01::get(1)}));
    EXPECT_EQ(carriers, (std::vector<Boss02*>{Boss02::get(0), Boss02::get(1)}));
}

TEST_F(BossTest, NeverOpensWithTheFirstAttackTwiceInARow) {
    for (const KindCase& c : kKinds) {
        for (long seed : {3L, 11L, 2024L}) {
            SCOPED_TRACE(kindName(c) + " seed " + std::to_string(seed));
            // Seeded before the boss is made, so that random draws from the drand48 family repeat
            // from run to run and a failure can be reproduced.
            srand48(seed);
            events->entries.clear();
            BossSprite* boss = bossOf(c);
            // Only the opening attack is started by hand; the boss has to choose the later ones
            // itself during the two minutes that follow.
            boss->attack2();
            runSeconds(120.0);
            const std::vector<int> order = attackOrder();
            // More than ten attacks, at least one of them a first attack, are required. Without
            // that the neighbour check below would also pass on an empty list or on nothing but
            // beams.
            ASSERT_GT(order.size(), 10u);
            EXPECT_NE(std::count(order.begin(), order.end(), 1), 0);
            for (std::size_t i = 1; i < order.size(); ++i) {
                EXPECT_FALSE(order[i] == 1 && order[i - 1] == 1) << "attack " << i;
            }
            boss->removeFromParent();
        }
    }
}

TEST_F(BossTest, BeamTicksForOnePointTwoSecondsThenFloats) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        events->entries.clear();
        BossSprite* boss = bossOf(c);
        const eng::Vec2 home = boss->position();
        if (c.kind == Kind::Gunship) {
            boss->attack2();
            // The two charges play their five frames of 0.05 s first.
            runSeconds(0.3);
        } else {
            boss->attack2();
            runFrames(1);
        }
        // Has to stop the test on failure, because the next line takes the first time from the
        // list.
        ASSERT_EQ(events->countOf(BossSprite::kEventBeamStart), 1);
        const double start = events->timesOf(BossSprite::kEventBeamStart)[0];
        // Outlasts the 1.2 s beam by about 0.3 s, which gives the float time to lift the boss
        // before its height is compared.
        runSeconds(1.5);
        const std::vector<double> ends = events->timesOf(BossSprite::kEventBeamEnd);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0] - start, 1.2, kFrame + 1e-6);
        const std::vector<double> ticks = events->timesOf(BossSprite::kEventBeamTick);
        // Twelve ticks in 1.2 s is about one every 0.1 s. Eleven is accepted too, since the last
        // one falls close to the beam's end.
        EXPECT_GE(ticks.size(), 11u);
        EXPECT_LE(ticks.size(), 12u);
        for (double tick : ticks) EXPECT_LE(tick, ends[0] + 1e-6);
        EXPECT_EQ(boss->getLastAttack(), 2);
        // Floating now: away from home and above it.
        EXPECT_FLOAT_EQ(boss->position().x, home.x);
        EXPECT_GT(boss->position().y, home.y);
        boss->removeFromParent();
    }
}

TEST_F(BossTest, GunshipFiresVolleysForOnePointOneSeconds) {
    events->entries.clear();
    auto* boss = static_cast<Boss01Sprite*>(bossOf(kKinds[0]));
    const double start = now();
    boss->attack1();
    // Stops between two steps: the guns are down after 0.2 s, but the first volley is not due
    // until 0.42 s. The gun fire must already be showing by then.
    runSeconds(0.25);
    EXPECT_FLOAT_EQ(boss->getLeftGun()->position().x, -45.0f);
    EXPECT_NE(boss->getLeftGun()->getChildByTag(Boss01Sprite::kTagGunFire), nullptr);
    EXPECT_NE(boss->getRightGun()->getChildByTag(Boss01Sprite::kTagGunFire), nullptr);
    runSeconds(1.5);
    const std::vector<double> volleys = events->timesOf(BossSprite::kEventAttack);
    // 1.1 s holds five steps of 0.22 s, at 0.42, 0.64, 0.86, 1.08 and 1.30 s from the start. The
    // fifth falls right on the end of the attack, so it may or may not be sent.
    ASSERT_GE(volleys.size(), 4u);
    ASSERT_LE(volleys.size(), 5u);
    for (std::size_t i = 0; i < volleys.size(); ++i) {
        // The guns take 0.2 s to come down; then a volley every 0.22 s.
        EXPECT_NEAR(volleys[i] - start, 0.2 + 0.22 * static_cast<double>(i + 1), 2 * kFrame) << i;
    }
    EXPECT_EQ(boss->getLeftGun()->getChildByTag(Boss01Sprite::kTagGunFire), nullptr);
    // The fire has gone by now, but the guns are still lowered.
    EXPECT_EQ(boss->getRightGun()->position(), eng::Vec2(45, -90));
    EXPECT_EQ(boss->getLastAttack(), 1);
}

TEST_F(BossTest, CarrierLaunchesMissilesOnOneOfThreeRoutes) {
    for (long seed : {1L, 5L, 77L, 4242L}) {
        srand48(seed);
        events->entries.clear();
        BossSprite* boss = bossOf(kKinds[2]);
        const double start = now();
        boss->attack1();
        // Checked before any time passes, so attack1 itself must add the launch pictures.
        EXPECT_NE(boss->getChildByTag(Boss02Sprite::kTagLeftLaunch), nullptr);
        // The launch is due at 1.6 s; the extra 0.1 s also covers the removal of the launch
        // pictures checked below.
        runSeconds(1.7);
        ASSERT_EQ(events->countOf(BossSprite::kEventAttack), 1) << seed;
        const auto& launch = events->entries[0];
        EXPECT_NEAR(launch.at - start, 1.6, 2 * kFrame);
        // The event's value carries the chosen route, 0, 1 or 2. Four seeds vary the choice, but
        // the test does not ask for each route to turn up.
        EXPECT_GE(launch.event.value, 0);
        EXPECT_LE(launch.event.value, 2);
        EXPECT_EQ(boss->getChildByTag(Boss02Sprite::kTagLeftLaunch), nullptr);
        EXPECT_EQ(boss->getChildByTag(Boss02Sprite::kTagRightLaunch), nullptr);
        boss->removeFromParent();
    }
}

TEST_F(BossTest, HitsKeepTheBossRedUntilTheFlashAfterTheLastHit) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        BossSprite* boss = bossOf(c);
        // The red state reads 2 before any hit, 0 while the tint is on and 1 once it has worn off.
        EXPECT_EQ(boss->getRedState(), 2);
        boss->hurt(100);
        EXPECT_EQ(boss->getBody()->color(), kTintRed);
        EXPECT_EQ(boss->getRedState(), 0);
        // For a gunship the hits land at 0 and 0.03 s with 0.05 s of red each. The look at 0.07 s
        // is past the first hit's end (0.05) but before the second's (0.08), and the one at 0.10 s
        // is past both. A second hit that failed to restart the time would show here as a lost
        // tint.
        runSeconds(0.03);
        boss->hurt(100);
        // Past the first hit's flash, inside the second's.
        runSeconds(c.redSeconds - 0.01);
        EXPECT_EQ(boss->getBody()->color(), kTintRed);
        runSeconds(0.03);
        EXPECT_EQ(boss->getBody()->color(), kNoTint);
        EXPECT_EQ(boss->getRedState(), 1);
        EXPECT_EQ(boss->getHpLeft(), hpOf(c) - 200);
        runSeconds(0.5);
        // The bar shows health as a percentage: 21800 of 22000 is about 99.09. It is read half a
        // second later, so it need not jump there at the moment of the hit.
        EXPECT_NEAR(boss->getBloodBar()->percentage(), (hpOf(c) - 200) * 100.0f / hpOf(c), 0.01f);
        boss->removeFromParent();
    }
}

// The red tint multiplies, so it can only darken: a hit also lays the body's
// own picture over it additively, following the body's animation, and lets
// it fade out soon after the last hit.
TEST_F(BossTest, EachHitFlashesTheBodyWhiteOverItsRedTint) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        BossSprite* boss = bossOf(c);
        // There is no flash until the first hit makes one. The pointer taken after that hit is
        // used to the end of the round, so later hits must light the same flash again and not
        // replace it.
        EXPECT_EQ(boss->hitFlash(), nullptr);
        boss->hurt(100);
        EXPECT_EQ(boss->getBody()->color(), kTintRed);
        const HitFlash* flash = boss->hitFlash();
        ASSERT_NE(flash, nullptr);
        // As a child of the body, with position and anchor both at zero, the flash covers the body
        // exactly and moves along with it.
        EXPECT_EQ(flash->parent(), boss->getBody());
        EXPECT_EQ(flash->color(), kHotFlash);
        EXPECT_EQ(flash->blendMode(), eng::BlendMode::Additive);
        EXPECT_EQ(flash->position(), eng::Vec2(0.0f, 0.0f));
        EXPECT_EQ(flash->anchorPoint(), eng::Vec2(0.0f, 0.0f));
        // Under steady fire the flash stays up and keeps to the carrier's
        // animated body frame by frame.
        const eng::Rect firstFrame = boss->getBody()->textureRect();
        bool bodyMoved = false;
        for (int frame = 0; frame < 24; ++frame) {
            // Hits land on frames 0, 4, 8 and so on up to 20, so the flash has at most a few
            // frames to fade before it is lit again and must stay above 50.
            if (frame % 4 == 0) boss->hurt(1);
            runFrames(1);
            EXPECT_TRUE(flash->isVisible());
            EXPECT_GT(flash->opacity(), 50);
            EXPECT_EQ(flash->texture(), boss->getBody()->texture());
            // The flash must switch to the body's new frame within the same step; one frame of lag
            // would lay the wrong picture over it.
            EXPECT_EQ(flash->textureRect(), boss->getBody()->textureRect());
            bodyMoved = bodyMoved || !(boss->getBody()->textureRect() == firstFrame);
        }
        // Guards the comparison above: the carrier's body must really have changed frames, while
        // the gunship's keeps a single one.
        EXPECT_EQ(bodyMoved, c.kind == Kind::Carrier);
        // It fades out soon after the last hit, and goes when the boss dies.
        const std::uint8_t fading = flash->opacity();
        runFrames(2);
        EXPECT_LT(flash->opacity(), fading);
        runSeconds(0.2);
        EXPECT_FALSE(flash->isVisible());
        // Lights the flash again first, so that the killing hit has something to put out.
        boss->hurt(100);
        boss->hurt(hpOf(c));
        EXPECT_FALSE(flash->isVisible());
        boss->removeFromParent();
    }
}

TEST_F(BossTest, UnderFireTheRedTintNeverShowsWithoutTheFlashsGlow) {
    // The red multiplies the picture down to its red channel; the boss's own
    // colours must keep showing over it for as long as it lasts, and go with it.
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        BossSprite* boss = bossOf(c);
        int redFrames = 0;
        for (int frame = 0; frame < 36; ++frame) {
            if (frame % 7 == 0) boss->hurt(1);
            runFrames(1);
            // The tint may run out between hits seven frames apart. Such frames are skipped, and
            // the count of red ones afterwards shows that enough were really checked.
            if (!(boss->getBody()->color() == kTintRed)) continue;
            ++redFrames;
            SCOPED_TRACE(frame);
            ASSERT_NE(boss->hitFlash(), nullptr);
            EXPECT_TRUE(boss->hitFlash()->isVisible());
            EXPECT_GE(boss->hitFlash()->opacity(), 100);
        }
        EXPECT_GT(redFrames, 10);
        runSeconds(0.25);
        EXPECT_EQ(boss->getBody()->color(), kNoTint);
        EXPECT_FALSE(boss->hitFlash()->isVisible());
        boss->removeFromParent();
    }
}

// Under the red tint the hit's glow gives back the steel's own channels; lit
// white, the cool hulls' blue came back over the red as pink. Every body
// pixel the boss draws while red must be warm: red over green over blue, a
// hue between red and yellow.
TEST_F(BossTest, UnderFireEveryBossGlowsRedHotNotPink) {
    std::unique_ptr<eng::SoftwareRenderer> renderer = screen_ink::screenRenderer();
    ASSERT_NE(renderer, nullptr);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        BossSprite* boss = bossOf(c, {400, 240});
        runSeconds(0.5);
        int redFrames = 0;
        for (int frame = 0; frame < 12; ++frame) {
            if (frame % 3 == 0) boss->hurt(1);
            runFrames(1);
            if (!(boss->getBody()->color() == kTintRed)) continue;
            ++redFrames;
            // Draws the same moment twice, with and without the body. Pixels that differ belong to
            // the body and to the flash, which is its child and vanishes with it; no time passes
            // between the two, so nothing else changes.
            screen_ink::Frame with(*renderer), without(*renderer);
            with.draw();
            boss->getBody()->setVisible(false);
            without.draw();
            boss->getBody()->setVisible(true);
            int pixels = 0, pink = 0;
            for (int y = 0; y < screen_ink::kScreenHeight; ++y) {
                for (int x = 0; x < screen_ink::kScreenWidth; ++x) {
                    const eng::Color4B& lit = with.at(x, y);
                    const eng::Color4B& behind = without.at(x, y);
                    // Adds up the difference over the three colour channels; a pixel at or under
                    // the threshold counts as background.
                    if (std::abs(lit.r - behind.r) + std::abs(lit.g - behind.g) + std::abs(lit.b - behind.b) <=
                        screen_ink::kInkThreshold) {
                        continue;
                    }
                    // Only the lit plates: the outline and shadows stay dark.
                    if (lit.r < 96) continue;
                    ++pixels;
                    // Counts a pixel as pink when blue is more than 8 above green: green 120 with
                    // blue 129 counts, with blue 128 it does not.
                    pink += lit.b > lit.g + 8;
                }
            }
            SCOPED_TRACE(frame);
            // Makes sure the body was drawn at a useful size; otherwise a nearly empty picture
            // would tell nothing about its colours.
            EXPECT_GT(pixels, 2000);
            // Fewer than one lit pixel in fifty may be pink, so 2500 lit pixels allow at most 49.
            EXPECT_LT(pink, pixels / 50) << pink << " of " << pixels << " lit pixels are pink";
        }
        EXPECT_GT(redFrames, 4);
        boss->removeFromParent();
    }
}

TEST_F(BossTest, AimedBombTintsTheBossUntilItLeaves) {
    auto* gunship = static_cast<Boss01Sprite*>(bossOf(kKinds[0]));
    // No time is run between the calls and the checks: the tint has to change at once, on the guns
    // as well as the body, and without any damage.
    gunship->setInAttackArea(true);
    EXPECT_EQ(gunship->getBody()->color(), kTintRed);
    EXPECT_EQ(gunship->getLeftGun()->color(), kTintRed);
    gunship->setInAttackArea(false);
    EXPECT_EQ(gunship->getBody()->color(), kNoTint);
    EXPECT_EQ(gunship->getRightGun()->color(), kNoTint);
}

TEST_F(BossTest, KillingHitMidVolleyStopsTheAttackAtOnce) {
    events->entries.clear();
    auto* boss = static_cast<Boss01Sprite*>(bossOf(kKinds[0]));
    boss->attack1();
    // The first volley comes at 0.42 s and the next is due at 0.64 s, so the hit lands between two
    // volleys with the attack still going.
    runSeconds(0.5);
    ASSERT_GE(events->countOf(BossSprite::kEventAttack), 1);
    const int volleys = events->countOf(BossSprite::kEventAttack);
    boss->hurt(Boss01::get(0)->getHp());
    EXPECT_TRUE(boss->isSpent());
    EXPECT_EQ(boss->getHpLeft(), 0);
    EXPECT_EQ(boss->getBloodBar(), nullptr);
    EXPECT_EQ(boss->getChildByTag(BossSprite::kTagBloodBarFrame), nullptr);
    EXPECT_EQ(boss->getLeftGun()->getChildByTag(Boss01Sprite::kTagGunFire), nullptr);
    // Death sends the beam's end even though only the volley attack was running, so a listener
    // must accept an end without a start.
    EXPECT_EQ(events->entries.back().event.id, BossSprite::kEventBeamEnd);
    runSeconds(1.0);
    EXPECT_EQ(events->countOf(BossSprite::kEventAttack), volleys);
    // A hit on a dead boss must change nothing; health stays at 0 and does not go negative.
    boss->hurt(1000);
    EXPECT_EQ(boss->getHpLeft(), 0);
}

TEST_F(BossTest, KillingHitDuringTheBeamRemovesItAndItsTicks) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        events->entries.clear();
        BossSprite* boss = bossOf(c);
        boss->attack2();
        // Half a second is inside the beam for both kinds, even after the gunship's 0.25 s of
        // charging.
        runSeconds(0.5);
        ASSERT_EQ(events->countOf(BossSprite::kEventBeamStart), 1);
        boss->hurt(hpOf(c) + 5);
        // Counted after the killing hit, so any later tick makes the comparison below fail.
        const int ticks = events->countOf(BossSprite::kEventBeamTick);
        for (int tag = 3; tag <= 6; ++tag) EXPECT_EQ(boss->getChildByTag(tag), nullptr) << tag;
        runSeconds(1.0);
        EXPECT_EQ(events->countOf(BossSprite::kEventBeamTick), ticks);
        // The second that has passed reaches beyond the beam's normal end. One event in total
        // means death ended the beam and the planned end did not send another.
        EXPECT_EQ(events->countOf(BossSprite::kEventBeamEnd), 1);
        boss->removeFromParent();
    }
}

TEST_F(BossTest, RemovableOnlyAfterTheSmokeAndTheFade) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindName(c));
        BossSprite* boss = bossOf(c);
        // The stage lets go of the boss within this test, so this reference keeps it alive for the
        // checks that follow.
        eng::Ref<BossSprite> keep(boss);
        boss->hurt(hpOf(c));
        // Removal is due 4.975 s after death for a gunship and 5.475 s for a carrier. It is
        // checked 0.05 s before and 0.05 s after that moment.
        const double removableAt = 2.975 + c.fadeSeconds;
        runSeconds(removableAt - 0.05);
        EXPECT_FALSE(boss->isRemovable());
        EXPECT_FALSE(boss->canRemove(&world));
        runSeconds(0.1);
        EXPECT_TRUE(boss->isRemovable());
        // The test does not remove the boss itself; the stage must have taken it off once it
        // became removable.
        EXPECT_EQ(boss->parent(), nullptr);
        if (c.kind == Kind::Gunship) {
            EXPECT_EQ(boss->getChildByTag(Boss01Sprite::kTagShadow), nullptr);
            EXPECT_EQ(static_cast<Boss01Sprite*>(boss)->getLeftGun(), nullptr);
        }
    }
}

TEST_F(BossTest, MuzzlesAreGivenInFieldCoordinates) {
    struct Case {
        KindCase kind;
        eng::Vec2 left;
        eng::Vec2 right;
    };
    // With the boss at (400, 300), the gunship's muzzles lie 45 to either side and 150 below. The
    // carrier's are 75 left and 59 right, 15 above, so one side cannot be worked out by mirroring
    // the other.
    const Case cases[] = {{kKinds[0], {355, 150}, {445, 150}}, {kKinds[2], {325, 315}, {459, 315}}};
    for (const Case& c : cases) {
        BossSprite* boss = bossOf(c.kind, {400, 300});
        eng::Vec2 left;
        eng::Vec2 right;
        boss->getLeftBulletPos(left);
        boss->getRightBulletPos(right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(BossTest, GunshipBulletsFallStraightDownAndMissilesStay) {
    // Held, so that they can be looked at after the stage let them go.
    const eng::Ref<Boss01Bullet> bullet(stage(Boss01Bullet::createWithBoss01(Boss01::get(0))));
    const eng::Ref<Boss02Bullet> missile(stage(Boss02Bullet::createWithBoss02(Boss02::get(1))));
    EXPECT_STREQ(bullet->getName(), "Boss01Bullet");
    EXPECT_STREQ(missile->getName(), "Boss02Bullet");
    bullet->setPosition({300, 400});
    missile->setPosition({200, 200});
    runSeconds(1.0);
    EXPECT_NEAR(bullet->position().x, 300.0f, 1e-3f);
    // The bullet drops 100 points in one second, from 400 to 300, which matches the vertical speed
    // of -100 in its record.
    EXPECT_NEAR(bullet->position().y, 300.0f, 0.5f);
    EXPECT_EQ(missile->position(), eng::Vec2(200, 200));
    // The missile keeps its place, but its picture still has one action running.
    EXPECT_EQ(missile->getPicture()->numberOfRunningActions(), 1u);
    EXPECT_FALSE(bullet->canRemove(&world));
    bullet->setRemovable(true);
    missile->setRemovable(true);
    // One frame is enough for the stage to drop whatever is marked removable.
    runFrames(1);
    EXPECT_EQ(bullet->parent(), nullptr);
    EXPECT_EQ(missile->parent(), nullptr);
}

// The shake and the float both come back to the height the gunship arrived
// at, so however long it lives it stays within its band: at most 7 points
// below its station (the deepest dip of a shake) and 40 above it (the
// highest float).
TEST_F(BossTest, LongLivedGunshipKeepsToItsStation) {
    constexpr float kStation = 360.0f;
    for (long seed : {3L, 11L, 2024L}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        srand48(seed);
        auto* boss = static_cast<Boss01Sprite*>(bossOf(kKinds[0], {400, kStation}));
        // One attack is started by hand; from there the boss goes on by itself for the whole run.
        boss->attack1();
        float lowest = kStation;
        float highest = kStation;
        // 36,000 frames, so that even a tiny error left over from each shake or float would add up
        // and push the boss out of its band.
        for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
            runFrames(1);
            lowest = std::min(lowest, boss->position().y);
            highest = std::max(highest, boss->position().y);
        }
        // With the station at 360 the band runs from 353 to 400, and x must not move at all.
        EXPECT_GE(lowest, kStation - 7.0f);
        EXPECT_LE(highest, kStation + 40.0f);
        EXPECT_FLOAT_EQ(boss->position().x, 400.0f);
        boss->removeFromParent();
    }
}
