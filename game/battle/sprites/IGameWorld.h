#pragma once

#include "engine/base/Types.h"

class PlayerSprite;

// What a battle offers the sprites it drives. The four bounds frame the
// 800 x 480 battlefield with a margin; a sprite strictly outside them has
// left the field.
class IGameWorld {
public:
    virtual ~IGameWorld() = default;

    virtual float getLeft() = 0;
    virtual float getTop() = 0;
    virtual float getRight() = 0;
    virtual float getBottom() = 0;
    virtual PlayerSprite* getPlayer() = 0;
    virtual eng::Vec2* getBulletPos() = 0;
};
