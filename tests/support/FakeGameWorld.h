#pragma once

#include "game/battle/sprites/IGameWorld.h"

// The bounds every battle world gives its sprites, and nothing else.
class FakeGameWorld : public IGameWorld {
public:
    float getLeft() override { return -20; }
    float getTop() override { return 500; }
    float getRight() override { return 820; }
    float getBottom() override { return -20; }
    PlayerSprite* getPlayer() override { return nullptr; }
    eng::Vec2* getBulletPos() override { return nullptr; }
};
