#pragma once

#include "game/battle/sprites/BaseSprite.h"

class Boss02;

// A missile of the carrier. It does not move by itself: the endless battle
// flies it along a curve and marks it removable when it arrives or is shot
// down.
class Boss02Bullet : public BaseSprite {
public:
    static Boss02Bullet* createWithBoss02(Boss02* boss);

    virtual bool initWithBoss02(Boss02* boss);

    bool canRemove(IGameWorld* world) override;

    // What it holds, for its owner, the tests and the players to read.
    Boss02* getBoss() const { return boss; }
    bool isRemovable() const { return removable; }
    void setRemovable(bool value) { removable = value; }
    eng::Sprite* getPicture() const { return picture; }

protected:
    friend class eng::MakeAccess;
    Boss02Bullet();

private:
    void onTrail(float dt);

    Boss02* boss = nullptr;
    bool removable = false;
    eng::Sprite* picture = nullptr;
};
