/*
 * Turns a touched point into the gunner's angle and the muzzle position, places bullets there, and
 * keeps the list of usable guns. aimAt sets the angle and muzzle that aimBullet later reads.
 * takeUpWeapons, switchBy and addWon change only the list, the current index and the used flags;
 * the gun in the gunner's hands changes through hold, so the caller must pass the chosen gun on.
 * build must come first, since the other methods use the player sprite it creates.
 */
#include "game/battle/world/BattleGunner.h"

#include <algorithm>
#include <cmath>

#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/world/BattleState.h"
#include "game/core/RandomDraw.h"
#include "game/core/Utils.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"

namespace {

constexpr float kPlayerPivotY = -30.0f;
constexpr float kFirstMuzzleY = 130.0f;

// Scatter of a weapon that fires several bullets a burst.
constexpr float kScatterHeight = 2.0f;
constexpr float kScatterDegrees = 3.5f;

}  // namespace

void BattleGunner::build(eng::Layer* layer, IEventListener* listener, IEventListener::Handler handler) {
    const float halfWidth = eng::Director::instance().designSize().width / 2.0f;
    playerPos = {halfWidth, kPlayerPivotY};
    bulletPos = {halfWidth, kFirstMuzzleY};
    player = PlayerSprite::create();
    player->setPosition(playerPos);
    player->setListener(listener, handler);
    layer->addChild(player, 0);
}

int BattleGunner::aimAngle(float dx, float dy) {
    int angle = 0;
    // Caught before atan2, which gives negative angles down here: (-10, -10) would be -135 and
    // would end up at the right limit instead of the left side.
    if (dy < 0.0f && dx < 0.0f) {
        angle = kAngleLeftBelow;
    } else if (dy == 0.0f) {
        angle = 0;
    } else if (dx == 0.0f) {
        angle = 90;
    } else {
        // The cast drops the fraction: dx 100 and dy 50 give 26.57 degrees, so 26.
        angle = static_cast<int>(std::atan2(dy, dx) * 180.0f / Utils::kPi);
    }
    if (angle > kAngleLeftBelow) return kAngleLeftLimit;
    if (angle < kAngleRightThreshold) return kAngleRightLimit;
    return angle;
}

void BattleGunner::aimAt(const eng::Vec2& point) {
    const int angle = aimAngle(point.x - player->position().x, point.y - player->position().y);
    // The muzzle moves only when the sprite takes the angle, which keeps the two in step.
    if (!player->setAngle(angle)) return;
    const float r = static_cast<float>(angle) * Utils::kPi / 180.0f;
    // A point on a circle around the gunner's pivot; at 90 degrees it lies straight above.
    bulletPos = {std::cos(r) * kMuzzleDistance + playerPos.x, std::sin(r) * kMuzzleDistance + playerPos.y};
}

void BattleGunner::aimBullet(BulletSprite* bullet) const {
    eng::Vec2 at = bulletPos;
    int angle = player->getAngle();
    // Each bullet of a burst draws its own scatter, while single shots leave exactly at the
    // muzzle. At 90 degrees a draw of 0.5 turns the bullet by 1.75, giving 88 or 91 after the
    // cast.
    if (player->getWeapon() != nullptr && player->getWeapon()->getBulletNumOnce() > 1) {
        const float height = kScatterHeight * randomFloat();
        at.y = randomFloat() >= 0.5f ? at.y - height : at.y + height;
        const float turn = kScatterDegrees * randomFloat();
        const float a = static_cast<float>(angle);
        angle = static_cast<int>(randomFloat() >= 0.5f ? a - turn : a + turn);
    }
    bullet->setPosition(at);
    bullet->setAngle(angle);
}

void BattleGunner::startGunfireSound() {
    Weapon* weapon = player->getWeapon();
    if (weapon == nullptr || !weapon->getSoundPlayer()) return;
    weapon->getSoundPlayer()->startPlay();
    // Remembered so that the stop reaches the gun that started the sound, even if another is in
    // hand by then. It is set only for a gun with a sound player, so stopGunfireSound need not
    // check for one.
    soundWeapon = weapon;
}

void BattleGunner::stopGunfireSound() {
    if (soundWeapon != nullptr) soundWeapon->getSoundPlayer()->stop();
}

void BattleGunner::endGunfireSound() {
    stopGunfireSound();
    soundWeapon = nullptr;
}

Weapon* BattleGunner::takeUpWeapons() {
    usable.clear();
    Weapon::copyCanUseWeapons(usable);
    if (usable.empty()) return nullptr;
    // The first gun flagged as used is taken up, or the first in the list when none is flagged.
    const auto inHand = std::find_if(usable.begin(), usable.end(), [](const Weapon* w) { return w->isUsed(); });
    current = inHand != usable.end() ? static_cast<int>(inHand - usable.begin()) : 0;
    return usable[static_cast<std::size_t>(current)];
}

Weapon* BattleGunner::switchBy(int step) {
    if (usable.size() < 2) return nullptr;
    Weapon* before = usable[static_cast<std::size_t>(current)];
    // The flag moves from the old gun to the new and both are saved, so takeUpWeapons can find the
    // choice again.
    before->setUsed(false);
    before->save();
    const int count = static_cast<int>(usable.size());
    // Adding count keeps the remainder from going negative: step -1 from index 0 of 3 guns gives
    // 2.
    current = (current + step + count) % count;
    Weapon* next = usable[static_cast<std::size_t>(current)];
    next->setUsed(true);
    next->save();
    return next;
}

void BattleGunner::addWon(Weapon* won) {
    // Keeps the list in rising order of type, which it must already have: a won type 4 among 1, 3,
    // 5 lands at index 2. With no higher type it goes to the end.
    const auto after = std::find_if(usable.begin(), usable.end(), [won](const Weapon* w) { return w->getType() > won->getType(); });
    // The insertion may move the list, so its start is read after it.
    const auto placed = usable.insert(after, won);
    current = static_cast<int>(placed - usable.begin());
}

void BattleGunner::hold(Weapon* weapon) { player->changeWeapon(weapon); }

Weapon* BattleGunner::weaponInHand() const { return player->getWeapon(); }

void BattleGunner::describe(BattleState& state) const {
    state.weapon = player->getWeapon() != nullptr ? player->getWeapon()->getType() : -1;
    // Appends without clearing, so the state must arrive with an empty weapon list.
    for (const Weapon* weapon : usable) state.weapons.push_back(weapon->getType());
    state.gunner = player->position();
    state.gunnerAngle = player->getAngle();
    state.muzzle = bulletPos;
}
