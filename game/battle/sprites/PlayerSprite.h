#pragma once

#include "game/battle/sprites/BaseSprite.h"

class Weapon;

namespace eng {
class Animation;
}  // namespace eng

// The gunner on the wall. The world turns it towards the touch, holds and
// releases its trigger and swaps its guns; it fires bursts of bullets at the
// equipped weapon's cadence and reports each bullet and each fire cycle.
class PlayerSprite : public BaseSprite {
public:
    static constexpr int kEventBullet = 0;
    static constexpr int kEventFireStart = 1;
    static constexpr int kEventFireCycle = 2;
    static constexpr int kEventFireEnd = 3;

    static constexpr int kBodyCount = 5;
    static constexpr int kWeaponTypes = 10;

    // Shared by every gunner until the battle ends.
    static eng::Animation* s_cachedGunAnims[kWeaponTypes];
    static eng::Animation* s_cachedGunFireAnims[kWeaponTypes];
    static eng::Animation* s_cachedChangeGunAnim;
    static void releaseAllAnim();

    static PlayerSprite* create();

    // True when the angle changed.
    bool setAngle(int degrees);
    void startFire();
    void stopFire();
    void changeWeapon(Weapon* weapon);

    // Which body drawing faces an aiming angle.
    static int bodyIndexFor(int degrees);

    // The drawing for each band of aiming angles; one shows at a time.
    eng::Sprite* getBodySprite(int index) const { return bodySprites[index]; }

    // What it holds, for its owner, the tests and the players to read.
    int getAngle() const { return angle; }
    Weapon* getWeapon() const { return weapon; }
    int getBodyIndex() const { return bodyIndex; }
    eng::Sprite* getChangeGunSprite() const { return changeGunSprite; }
    eng::Sprite* getFireSprite() const { return fireSprite; }
    bool isFiring() const { return firing; }
    eng::Sprite* getGunSprite() const { return gunSprite; }
    bool isReadyToFire() const { return readyToFire; }

protected:
    friend class eng::MakeAccess;
    PlayerSprite() = default;
    bool init() override;

private:
    eng::Sprite* bodySprites[kBodyCount] = {};
    int angle = 90;
    int bodyIndex = 2;
    Weapon* weapon = nullptr;
    eng::Sprite* gunSprite = nullptr;
    eng::Sprite* fireSprite = nullptr;
    eng::Sprite* changeGunSprite = nullptr;
    bool firing = false;
    bool readyToFire = true;
    int bulletCount = 0;

    void onBulletInit();
    // Two identical callbacks that schedule each other, so that a new burst
    // can schedule one while the other is running.
    void onNextBullet1(float dt);
    void onNextBullet2(float dt);
    // Answers whether the burst has more bullets to come.
    bool nextBullet();
    void onNextFire(float dt);
    void sendNewBullet();
    // The body in sight is thrown back by each shot and settles again, and
    // glides from where the last drawing showed him into a new drawing's
    // place; both ease off frame by frame.
    float kickLeft = 0.0f;
    float glideLeft = 0.0f;
    eng::Vec2 glideFrom;
    float glideTurn = 0.0f;
    void kick();
    void glideInto(int next, float turnedBy);
    void update(float dt) override;
    void placeBody();
    eng::Animation* gunAnim() const;
    eng::Animation* gunFireAnim() const;
};
