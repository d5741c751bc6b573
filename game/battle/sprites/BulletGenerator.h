#pragma once

#include "engine/base/Object.h"

class BulletSprite;
class Weapon;

// Makes the bullets a gun fires; the world places and aims them.
class BulletGenerator : public eng::Object {
public:
    // A new autoreleased bullet, or null when the weapon has no bullet.
    virtual BulletSprite* createBulletSprite(Weapon* weapon) = 0;
};
