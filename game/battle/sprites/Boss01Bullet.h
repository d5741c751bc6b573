#pragma once

#include "game/battle/sprites/BaseSprite.h"

class Boss01;

// A spinning bullet of the gunship, falling straight at the wall. The
// endless battle marks it removable when it hits the wall or is shot down.
class Boss01Bullet : public BaseSprite {
public:
    static Boss01Bullet* createWithBoss01(Boss01* boss);

    virtual bool initWithBoss01(Boss01* boss);

    void updateFrame(float dt, IGameWorld* world) override;
    bool canRemove(IGameWorld* world) override;

    // What it holds, for its owner, the tests and the players to read.
    Boss01* getBoss() const { return boss; }
    bool isRemovable() const { return removable; }
    void setRemovable(bool value) { removable = value; }

protected:
    friend class eng::MakeAccess;
    Boss01Bullet();

private:
    Boss01* boss = nullptr;
    bool removable = false;
    eng::Sprite* picture = nullptr;
};
