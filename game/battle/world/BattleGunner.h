#pragma once

#include <vector>

#include "game/core/IEventListener.h"
#include "engine/base/Types.h"

class BulletSprite;
class PlayerSprite;
class Weapon;
struct BattleState;

namespace eng {
class Layer;
}  // namespace eng

// The battle's gunner as the player steers it: where it turns for a touch,
// where its bullets leave the muzzle and how a burst scatters, the gunfire
// sound of the gun that fires, and the guns it may switch between in this
// battle with the one in hand. The gunner sprite lives on its layer, which
// owns it; the battle decides when to fire and what a clip costs.
class BattleGunner {
public:
    static constexpr float kMuzzleDistance = 130.0f;
    // The gunner turns between these, and a touch below it on the left
    // gives the left limit.
    static constexpr int kAngleLeftBelow = 155;
    static constexpr int kAngleLeftLimit = 160;
    static constexpr int kAngleRightThreshold = 25;
    static constexpr int kAngleRightLimit = 20;

    // The gunner at its pivot, half the window across and a little below
    // the screen, reporting to `listener`.
    void build(eng::Layer* layer, IEventListener* listener, IEventListener::Handler handler);

    // The angle the gunner takes for a point relative to its pivot.
    static int aimAngle(float dx, float dy);
    // Turns towards the point; the muzzle moves only when the angle changes.
    void aimAt(const eng::Vec2& point);
    // Sets the bullet at the muzzle along the gunner's angle; the bullets
    // of a gun that fires several a burst scatter a little.
    void aimBullet(BulletSprite* bullet) const;

    // The gun in hand starts its gunfire sound; it is the one stopped
    // later even if another gun is taken up meanwhile.
    void startGunfireSound();
    void stopGunfireSound();
    // Forgets the gunfire sound once the fire cycle has ended.
    void endGunfireSound();

    // Reads the guns that may be used in this battle; the one marked in
    // hand (else the first) is the current one, null when there are none.
    Weapon* takeUpWeapons();
    // The gun `step` places along the list (wrapping), now marked in hand
    // and saved; null when there is no other gun to switch to.
    Weapon* switchBy(int step);
    // A gun just won joins the list in type order and is the current one.
    void addWon(Weapon* won);
    // Puts the gun in the gunner's hands.
    void hold(Weapon* weapon);

    PlayerSprite* sprite() const { return player; }
    // The gun in the gunner's hands, null before the first.
    Weapon* weaponInHand() const;
    eng::Vec2 muzzle() const { return bulletPos; }
    const std::vector<Weapon*>& weapons() const { return usable; }
    int weaponIndex() const { return current; }
    void describe(BattleState& state) const;

private:
    PlayerSprite* player = nullptr;
    eng::Vec2 playerPos;
    eng::Vec2 bulletPos;
    std::vector<Weapon*> usable;
    int current = 0;
    // The weapon whose gunfire sound runs: a gun switched in the moment
    // between releasing the trigger and the end of the fire cycle must
    // still have its own sound stopped.
    Weapon* soundWeapon = nullptr;
};
