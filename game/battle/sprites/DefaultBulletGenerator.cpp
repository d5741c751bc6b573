/*
 * Looks up the bullet record for a weapon's bullet type and wraps it in a new sprite, through one
 * shared instance made on first use.
 */
#include "game/battle/sprites/DefaultBulletGenerator.h"

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BulletSprite.h"

DefaultBulletGenerator* DefaultBulletGenerator::s_instance = nullptr;

DefaultBulletGenerator* DefaultBulletGenerator::getInstance(int) {
    if (s_instance == nullptr) s_instance = new DefaultBulletGenerator();
    return s_instance;
}

BulletSprite* DefaultBulletGenerator::createBulletSprite(Weapon* weapon) {
    if (weapon == nullptr) return nullptr;
    Bullet* bullet = Bullet::getBullet(weapon->getBulletType());
    // A bullet type without a record gives null, so callers must check.
    return bullet != nullptr ? BulletSprite::create(bullet) : nullptr;
}
