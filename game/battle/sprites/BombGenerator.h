#pragma once

#include "engine/base/Object.h"

class Bomb;
class BombButton;
class BombSprite;

// Makes the falling bombs of a button's salvo, already on their way down.
class BombGenerator : public eng::Object {
public:
    // Null when the bomb's type has no falling sprite.
    virtual BombSprite* createBombSprite(BombButton* button, Bomb* bomb) = 0;
};
