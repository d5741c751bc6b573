#pragma once

#include <string>
#include <utility>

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

    // What "misc/Bullet.xml" tunes for a bullet besides its type; the
    // file's reader hands a complete item over whole.
    struct Tuning {
        float speed = 100.0f;  // points per second
        int harm = 10;
        eng::Rect collideArea{4.0f, 4.0f, 8.0f, 8.0f};  // relative to the sprite's position
        bool through = false;  // a hit does not use the bullet up
        int critical = 0;  // percent chance of a critical hit
        bool operator==(const Tuning& other) const = default;
    };

    Bullet() = default;
    Bullet(Type bulletType, const Tuning& values, std::string framePicture)
        : type(bulletType), tuning(values), picture(std::move(framePicture)) {}

    bool operator==(const Bullet& other) const = default;

    int getType() const { return type; }
    const Tuning& getTuning() const { return tuning; }
    void setTuning(const Tuning& values) { tuning = values; }
    float getSpeed() const { return tuning.speed; }
    int getHarm() const { return tuning.harm; }
    int getCritical() const { return tuning.critical; }
    bool isThrough() const { return tuning.through; }
    const eng::Rect& getCollideArea() const { return tuning.collideArea; }
    // The sprite-frame name of the flying bullet.
    const std::string& getPicture() const { return picture; }

private:
    int type = 0;
    Tuning tuning;
    std::string picture;
};
