/*
 * Drives the gunner by trigger, angle and weapon and reads the result from the events he sends and
 * from his sprites. Firing goes in cycles: a touch starts one, its bullets come at the gun's
 * bullet interval, and at the end of the fire interval a held trigger begins the next cycle while
 * a released one ends the firing. In the recorded ids 1 is the start, 0 a bullet, 2 a further
 * cycle and 3 the end. The guns are shared objects, so a test that changes their cadence does it
 * through GunWithCadence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/core/Utils.h"
#include "engine/actions/Action.h"
#include "tests/support/SpriteStage.h"

namespace {

// Times are in seconds: fireInterval from one cycle's start to the next, bulletInterval between
// the bullets of a burst, and bulletNumOnce the number of bullets in it.
struct Cadence {
    float fireInterval;
    float bulletInterval;
    int bulletNumOnce;
};

// One of the shipped guns with a cadence of the test's own; the gun fires
// as shipped again once the test is over.
class GunWithCadence {
public:
    // The shipped tuning is read through m_gun, which works because m_gun is declared, and
    // therefore set, before m_shipped. The copy is taken before setTuning overwrites the gun's
    // values.
    GunWithCadence(int type, const Cadence& cadence) : m_gun(Weapon::getWeapon(type)), m_shipped(m_gun->getTuning()) {
        Weapon::Tuning firing = m_shipped;
        firing.fireInterval = cadence.fireInterval;
        firing.bulletInterval = cadence.bulletInterval;
        firing.bulletNumOnce = cadence.bulletNumOnce;
        m_gun->setTuning(firing);
    }
    ~GunWithCadence() { m_gun->setTuning(m_shipped); }
    // A copy would put the shipped tuning back when it is destroyed, while the first object still
    // counts on its own cadence.
    GunWithCadence(const GunWithCadence&) = delete;
    GunWithCadence& operator=(const GunWithCadence&) = delete;

    Weapon* get() const { return m_gun; }
    Weapon* operator->() const { return m_gun; }

private:
    Weapon* m_gun;
    const Weapon::Tuning m_shipped;
};

class PlayerSpriteTest : public SpriteStage {
protected:
    // The recorder is connected after the gun is in hand, so the log begins with what the trigger
    // causes.
    PlayerSprite* armedGunner(Weapon* gun) {
        PlayerSprite* gunner = stage(PlayerSprite::create());
        gunner->changeWeapon(gun);
        events->listenTo(gunner);
        return gunner;
    }
};

// Counts the visible bodies, because checking the expected one alone would miss a second left
// visible beside it.
int visibleBodies(const PlayerSprite* gunner) {
    int visible = 0;
    for (int body = 0; body < PlayerSprite::kBodyCount; ++body) {
        visible += gunner->getBodySprite(body)->isVisible() ? 1 : 0;
    }
    return visible;
}

}  // namespace

TEST_F(PlayerSpriteTest, StartsUprightWithTheMiddleBody) {
    PlayerSprite* gunner = stage(PlayerSprite::create());
    EXPECT_EQ(gunner->getAngle(), 90);
    EXPECT_EQ(gunner->getBodyIndex(), 2);
    EXPECT_TRUE(gunner->getBodySprite(2)->isVisible());
    EXPECT_EQ(visibleBodies(gunner), 1);
    EXPECT_EQ(gunner->anchorPoint(), eng::Vec2(0.5f, 0.0f));
    EXPECT_TRUE(gunner->isReadyToFire());
    EXPECT_FALSE(gunner->isFiring());
    // setAngle tells whether anything changed, and he already stands at 90.
    EXPECT_FALSE(gunner->setAngle(90));
}

TEST_F(PlayerSpriteTest, AngleBandsPickTheBodyAndTurnTheGunner) {
    struct Case {
        int angle;
        int body;
    };
    // The cases sit on both sides of every border: body 0 up to 50, 1 up to 76, 2 up to 102, 3 up
    // to 128, and 4 beyond.
    const Case cases[] = {{20, 0},  {50, 0},  {51, 1},  {76, 1},  {77, 2},
                          {102, 2}, {103, 3}, {128, 3}, {129, 4}, {170, 4}};
    PlayerSprite* gunner = stage(PlayerSprite::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_TRUE(gunner->setAngle(c.angle));
        EXPECT_EQ(gunner->getBodyIndex(), c.body);
        EXPECT_TRUE(gunner->getBodySprite(c.body)->isVisible());
        EXPECT_EQ(visibleBodies(gunner), 1);
        // Upright is 90, so an angle of 20 turns him by 70 and one of 170 by -80.
        EXPECT_FLOAT_EQ(gunner->rotation(), static_cast<float>(90 - c.angle));
        EXPECT_FALSE(gunner->setAngle(c.angle));
    }
}

TEST_F(PlayerSpriteTest, TapShorterThanACycleFiresOneFullCycle) {
    GunWithCadence gun(0, {0.5f, 0.1f, 3});
    PlayerSprite* gunner = armedGunner(gun.get());
    const double start = now();
    gunner->startFire();
    // Three frames are 0.05 s, so the trigger is released before the second bullet at 0.1 s; the
    // other two bullets still have to come.
    runFrames(3);
    gunner->stopFire();
    runSeconds(1.5);

    EXPECT_EQ(events->ids(), (std::vector<int>{1, 0, 0, 0, 3}));
    const std::vector<double> bullets = events->timesOf(0);
    ASSERT_EQ(bullets.size(), 3u);
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        // Events come on whole frames, so each may be up to one frame off; the tiny addition
        // absorbs rounding.
        EXPECT_NEAR(bullets[i] - start, 0.1 * static_cast<double>(i), kFrame + 1e-6) << i;
    }
    ASSERT_EQ(events->countOf(3), 1);
    EXPECT_NEAR(events->timesOf(3)[0] - start, 0.5, kFrame + 1e-6);
    // The closing event carries the weapon that was fired.
    EXPECT_EQ(events->entries.back().event.data, gun.get());
    EXPECT_TRUE(gunner->isReadyToFire());
    EXPECT_EQ(gunner->getGunSprite()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(gunner->getFireSprite()->isVisible());
}

TEST_F(PlayerSpriteTest, HeldTriggerStartsACycleEveryInterval) {
    GunWithCadence gun(0, {0.4f, 0.1f, 2});
    PlayerSprite* gunner = armedGunner(gun.get());
    const double start = now();
    gunner->startFire();
    runSeconds(1.25);

    EXPECT_EQ(events->countOf(1), 1);
    const std::vector<double> cycles = events->timesOf(2);
    // The first cycle is announced by the start event, so the three further ones begin at 0.4, 0.8
    // and 1.2 s, hence i + 1.
    ASSERT_EQ(cycles.size(), 3u);
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        EXPECT_NEAR(cycles[i] - start, 0.4 * static_cast<double>(i + 1), kFrame + 1e-6) << i;
    }
    // Bursts of two at 0, 0.4 and 0.8 s, and the first bullet of the one at 1.2 s.
    EXPECT_EQ(events->countOf(0), 7);
    EXPECT_EQ(events->countOf(3), 0);
    EXPECT_FALSE(gunner->isReadyToFire());

    gunner->stopFire();
    // Reaches 1.75 s, past the end at 1.6 s of the cycle running when the trigger was released. It
    // ends the firing and adds no fourth further cycle.
    runSeconds(0.5);
    EXPECT_EQ(events->countOf(3), 1);
    EXPECT_EQ(events->countOf(2), 3);
}

TEST_F(PlayerSpriteTest, BulletsAreTheWeaponsBulletType) {
    // Holds the bullets the gunner hands over, as the world does.
    class BulletKeeper : public IEventListener {
    public:
        void listenTo(PlayerSprite* gunner) {
            gunner->setListener(this, handlerOf(&BulletKeeper::onEvent));
        }
        void onEvent(const Event& event) {
            // The Ref takes a share in the bullet, which keeps it alive after the callback returns
            // so that it can be examined later.
            if (event.id == PlayerSprite::kEventBullet) bullets.emplace_back(static_cast<BulletSprite*>(event.data));
        }
        std::vector<eng::Ref<BulletSprite>> bullets;
    };
    GunWithCadence gun(2, {0.5f, 0.1f, 2});
    PlayerSprite* gunner = armedGunner(gun.get());
    BulletKeeper keeper;
    keeper.listenTo(gunner);
    gunner->startFire();
    // Both bullets of the burst, at 0 and 0.1 s, are out, and the next cycle is not due before 0.5
    // s.
    runSeconds(0.2);
    ASSERT_EQ(keeper.bullets.size(), 2u);
    for (const eng::Ref<BulletSprite>& bullet : keeper.bullets) {
        ASSERT_TRUE(bullet);
        EXPECT_EQ(bullet->getBullet(), Bullet::getBullet(gun->getBulletType()));
    }
}

TEST_F(PlayerSpriteTest, ReleasingAndTouchingAgainWithinACycleKeepsTheCycle) {
    GunWithCadence gun(0, {0.5f, 0.1f, 1});
    PlayerSprite* gunner = armedGunner(gun.get());
    gunner->startFire();
    runSeconds(0.1);
    // Looks up the gun's untagged animation and keeps its address, so that a restarted animation
    // can be told from the one that simply went on.
    const eng::Action* gunAnimation = gunner->getGunSprite()->getActionByTag(eng::Action::kInvalidTag);
    const std::size_t running = gunner->getGunSprite()->numberOfRunningActions();
    gunner->stopFire();
    runSeconds(0.1);
    gunner->startFire();
    runSeconds(0.1);

    // At 0.3 s the second touch has brought neither a new start nor an extra bullet.
    EXPECT_EQ(events->ids(), (std::vector<int>{1, 0}));
    EXPECT_EQ(gunner->getGunSprite()->numberOfRunningActions(), running);
    EXPECT_EQ(gunner->getGunSprite()->getActionByTag(eng::Action::kInvalidTag), gunAnimation);
    runSeconds(0.25);
    // Still held at the tick: the cycle goes on instead of ending.
    EXPECT_EQ(events->ids(), (std::vector<int>{1, 0, 2, 0}));
}

TEST_F(PlayerSpriteTest, OneBulletBurstsFireOnePerCycle) {
    // With one bullet per burst the bullet interval of 0.05 s must have no effect.
    GunWithCadence gun(0, {0.3f, 0.05f, 1});
    PlayerSprite* gunner = armedGunner(gun.get());
    gunner->startFire();
    runSeconds(1.0);
    // Bursts at 0, 0.3, 0.6 and 0.9 s; nothing between them.
    EXPECT_EQ(events->ids(), (std::vector<int>{1, 0, 2, 0, 2, 0, 2, 0}));
}

TEST_F(PlayerSpriteTest, ChangingWeaponsSwapsGunAndShowsTheEffectAfterTheFirst) {
    GunWithCadence first(0, {0.5f, 0.1f, 1});
    GunWithCadence second(3, {0.5f, 0.1f, 1});
    PlayerSprite* gunner = stage(PlayerSprite::create());
    EXPECT_EQ(gunner->getWeapon(), nullptr);
    // Taking no weapon is allowed and leaves him without a gun sprite.
    gunner->changeWeapon(nullptr);
    EXPECT_EQ(gunner->getGunSprite(), nullptr);

    gunner->changeWeapon(first.get());
    ASSERT_NE(gunner->getGunSprite(), nullptr);
    EXPECT_EQ(gunner->getGunSprite()->position(), first->getGunPos());
    EXPECT_TRUE(gunner->getGunSprite()->isVisible());
    EXPECT_EQ(gunner->getFireSprite()->position(), first->getGunFirePos());
    EXPECT_FALSE(gunner->getFireSprite()->isVisible());
    ASSERT_NE(gunner->getChangeGunSprite(), nullptr);
    // The effect's sprite exists from the first gun on but stays hidden, as there was no gun to
    // change from.
    EXPECT_FALSE(gunner->getChangeGunSprite()->isVisible());
    EXPECT_EQ(gunner->getChangeGunSprite()->position(), eng::Vec2(-5.0f, 90.0f));

    eng::Sprite* firstGun = gunner->getGunSprite();
    // Taking the gun he already holds keeps the sprite instead of building a new one.
    gunner->changeWeapon(first.get());
    EXPECT_EQ(gunner->getGunSprite(), firstGun);

    gunner->changeWeapon(second.get());
    EXPECT_EQ(gunner->getWeapon(), second.get());
    EXPECT_NE(gunner->getGunSprite(), firstGun);
    EXPECT_EQ(firstGun->parent(), nullptr);
    EXPECT_EQ(gunner->getGunSprite()->position(), second->getGunPos());
    EXPECT_TRUE(gunner->getChangeGunSprite()->isVisible());
    // The effect is seen at 0.2 s and has hidden itself by 0.35 s.
    runSeconds(0.2);
    EXPECT_TRUE(gunner->getChangeGunSprite()->isVisible());
    runSeconds(0.15);
    EXPECT_FALSE(gunner->getChangeGunSprite()->isVisible());
}

TEST_F(PlayerSpriteTest, UnarmedGunnerIgnoresTheTriggerAndUnwiredOneStillCycles) {
    PlayerSprite* unarmed = stage(PlayerSprite::create());
    events->listenTo(unarmed);
    unarmed->startFire();
    runSeconds(0.5);
    EXPECT_TRUE(events->entries.empty());

    GunWithCadence gun(0, {0.2f, 0.05f, 2});
    PlayerSprite* unwired = stage(PlayerSprite::create());
    unwired->changeWeapon(gun.get());
    unwired->startFire();
    // Without a listener the cycle still has to run: busy at 0.1 s, and ready at 0.3 s, after the
    // 0.2 s cycle has ended with the trigger released.
    runSeconds(0.1);
    EXPECT_FALSE(unwired->isReadyToFire());
    unwired->stopFire();
    runSeconds(0.2);
    EXPECT_TRUE(unwired->isReadyToFire());
    EXPECT_EQ(unwired->getGunSprite()->numberOfRunningActions(), 0u);
}

TEST_F(PlayerSpriteTest, EachShotKicksTheBodyBackAlongTheAimAndItSettles) {
    // Shots at 0, 0.4 and 0.8 s; the gunner is followed frame by frame.
    GunWithCadence gun(0, {0.4f, 0.1f, 1});
    PlayerSprite* gunner = armedGunner(gun.get());
    const eng::Sprite* body = gunner->getBodySprite(gunner->getBodyIndex());
    const eng::Vec2 rest = body->position();
    gunner->startFire();
    int kicks = 0;
    // Gathers the checks made before the second and third shot; one miss keeps it false to the
    // end.
    bool settledBeforeTheNext = true;
    for (int frame = 0; frame < 60; ++frame) {
        const int shotsBefore = events->countOf(0);
        runFrames(1);
        SCOPED_TRACE(frame);
        const eng::Vec2 at = body->position();
        // The position is in the gunner's own coordinates, which turn with him, so a kick against
        // the aim changes y alone, and downwards.
        EXPECT_FLOAT_EQ(at.x, rest.x);
        EXPECT_LE(at.y, rest.y);
        // The first shot may already be counted by startFire, before shotsBefore is read, so frame
        // 0 is named separately.
        if (events->countOf(0) > shotsBefore || frame == 0) {
            // Just after a shot: thrown back by a few points.
            EXPECT_LT(at.y, rest.y - 2.0f);
            ++kicks;
        }
        // A frame before each following shot he stands where he stood.
        if (frame == 22 || frame == 46) settledBeforeTheNext = settledBeforeTheNext && at == rest;
    }
    // Sixty frames are one second, which holds the shots at frames 0, 24 and 48.
    EXPECT_EQ(kicks, 3);
    EXPECT_TRUE(settledBeforeTheNext);

    // Turned while thrown back, the body he leaves is back at rest at once.
    gunner->stopFire();
    // Longer than the 0.4 s cycle, so the firing has ended and the next touch shoots at once.
    runSeconds(0.5);
    gunner->startFire();
    runFrames(1);
    ASSERT_LT(body->position().y, rest.y - 2.0f);
    // Goes from body 2 to body 4 in the middle of a kick. The old body would otherwise stay
    // displaced and show it when he turns back.
    gunner->setAngle(140);
    EXPECT_EQ(body->position(), rest);
    runSeconds(0.3);
    EXPECT_EQ(gunner->getBodySprite(gunner->getBodyIndex())->position(), rest);
}
