#pragma once

#include <string>

#include "engine/base/Types.h"

// What one kind of bullet does. The ten records are built in and then
// overridden item by item from "misc/Bullet.xml"; the picture is never
// taken from the file.
class Bullet {
public:
    using Type = int;
    static constexpr int kCount = 10;

    static Bullet s_bullets[kCount];

    // Built-in values, then the content file.
    static void initAllBullets();
    // Null for a type outside 0..9.
    static Bullet* getBullet(Type type);

    bool operator==(const Bullet& other) const = default;

    int type = 0;
    float speed = 100.0f;  // points per second
    int harm = 10;
    int critical = 0;  // percent chance of a critical hit
    bool through = false;  // a hit does not use the bullet up
    eng::Rect collideArea{4.0f, 4.0f, 8.0f, 8.0f};  // relative to the sprite's position
    std::string picture;  // sprite-frame name of the flying bullet
};
