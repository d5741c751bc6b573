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

    // What it holds, for its owner, the tests and the players to read.
    int getHpLeft() const { return hpLeft; }
    Wall* getWall() const { return wall; }
    void setHpLeft(int value) { hpLeft = value; }
    int getRedState() const { return redState; }

private:
    Wall* wall = nullptr;
    int hpLeft = 0;
    int redState = NeverHit;

    friend class eng::MakeAccess;
    // Only the initialiser with its record makes a wall; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    WallSprite() = default;

    void onRedEnd(float dt);
    void showPicture(const std::string& frame);
};
