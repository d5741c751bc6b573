#pragma once

#include "game/battle/sprites/BaseSprite.h"

class Wall;

// The wall that takes the zombies' blows; it shows its red picture for a
// moment after each blow, shows its damage more and more as its hit points
// run low, and is spent when they run out.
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
    void setHpLeft(int value) {
        hpLeft = value;
        showDamage();
    }
    // The damage laid over the wall; null when its picture is missing.
    eng::Sprite* getDamageSprite() const { return damageSprite; }
    int getRedState() const { return redState; }

private:
    Wall* wall = nullptr;
    int hpLeft = 0;
    int redState = NeverHit;
    eng::Sprite* damageSprite = nullptr;

    friend class eng::MakeAccess;
    // Only the initialiser with its record makes a wall; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    WallSprite() = default;

    void onRedEnd(float dt);
    void showPicture(const std::string& frame);
    void showDamage();
};
