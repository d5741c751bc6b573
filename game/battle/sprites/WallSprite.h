#pragma once

#include "game/battle/sprites/BaseSprite.h"

class Wall;

// The wall that takes the zombies' blows; it shows its red picture for a
// moment after each blow and is spent when its hit points run out.
class WallSprite : public BaseSprite {
public:
    enum { Red = 0, RedEnded = 1, NeverHit = 2 };
    // Event: the wall took a blow.
    static constexpr int kEventHit = 0;

    static WallSprite* create(Wall* wall);

    virtual bool init(Wall* record);

    void beattack(int damage);

    Wall* wall = nullptr;
    int hpLeft = 0;
    int redState = NeverHit;

private:
    friend class eng::MakeAccess;
    // Only the initialiser with its record makes a wall; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    WallSprite() = default;

    void onRedEnd(float dt);
    void showPicture(const std::string& frame);
};
