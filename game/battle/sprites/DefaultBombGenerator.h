#pragma once

#include "game/battle/sprites/BombGenerator.h"

// Rockets fall diagonally from the top edge onto the release point and its
// spread; the nuclear bomb always falls onto the centre of the field.
class DefaultBombGenerator : public BombGenerator {
public:
    static DefaultBombGenerator* s_instance;

    static DefaultBombGenerator* getInstance();

    BombSprite* createBombSprite(BombButton* button, Bomb* bomb) override;

private:
    DefaultBombGenerator() = default;
};
