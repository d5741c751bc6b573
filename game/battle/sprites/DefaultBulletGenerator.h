#pragma once

#include "game/battle/sprites/BulletGenerator.h"

// Each gun fires the bullet of its weapon's bullet type.
class DefaultBulletGenerator : public BulletGenerator {
public:
    static DefaultBulletGenerator* s_instance;

    // The single instance; the argument is not used.
    static DefaultBulletGenerator* getInstance(int unused);

    BulletSprite* createBulletSprite(Weapon* weapon) override;

private:
    DefaultBulletGenerator() = default;
};
