#pragma once

#include <optional>

#include "game/battle/sprites/IGameWorld.h"

// The bounds every battle world gives its sprites, and nothing else.
class FakeGameWorld : public IGameWorld {
public:
    float getLeft() const override { return -20; }
    float getTop() const override { return 500; }
    float getRight() const override { return 820; }
    float getBottom() const override { return -20; }
    PlayerSprite* getPlayer() const override { return nullptr; }
    std::optional<eng::Vec2> getBulletPos() const override { return std::nullopt; }
};
