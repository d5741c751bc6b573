#pragma once

#include <optional>

#include "engine/base/Types.h"

class PlayerSprite;

// What a battle offers the sprites it drives. The four bounds frame the
// 800 x 480 battlefield with a margin; a sprite strictly outside them has
// left the field.
class IGameWorld {
public:
    virtual ~IGameWorld() = default;

    virtual float getLeft() const = 0;
    virtual float getTop() const = 0;
    virtual float getRight() const = 0;
    virtual float getBottom() const = 0;
    // The gunner, where the battle has one to offer.
    virtual PlayerSprite* getPlayer() const = 0;
    // Where the gunner's bullets start, where the battle says.
    virtual std::optional<eng::Vec2> getBulletPos() const = 0;
};
