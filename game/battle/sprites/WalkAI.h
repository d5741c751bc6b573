#pragma once

#include "engine/base/Object.h"

class EnemySprite;
class IGameWorld;

// How a zombie moves: placed once when it is made, then asked every frame
// while it has hit points.
class WalkAI : public eng::Object {
public:
    virtual void beforeWalk(EnemySprite* sprite) = 0;
    virtual void thinkAndWalk(float dt, EnemySprite* sprite, IGameWorld* world) = 0;

protected:
    WalkAI() = default;
};
