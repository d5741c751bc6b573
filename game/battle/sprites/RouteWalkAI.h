#pragma once

#include "game/battle/sprites/WalkAI.h"

class Corner;
class Route;

// Walks a zombie along a route corner by corner with left, right and down
// steps, spreads it a little at the last corner and sets it on the wall.
class RouteWalkAI : public WalkAI {
public:
    // Phases at the route's end.
    enum { BeforeEnd = 0, Spreading = 1, Finished = 2 };

    static RouteWalkAI* create(Route* route);

    virtual bool init(Route* walked);

    void beforeWalk(EnemySprite* sprite) override;
    void thinkAndWalk(float dt, EnemySprite* sprite, IGameWorld* world) override;

    // What it holds, for its owner, the tests and the players to read.
    int getCornerIndex() const { return cornerIndex; }
    int getEndState() const { return endState; }
    bool isFinished() const { return finished; }

private:
    Route* route = nullptr;
    int cornerIndex = 0;
    bool finished = false;
    int endState = BeforeEnd;

    friend class eng::MakeAccess;
    RouteWalkAI() = default;

    void onCornerReached(EnemySprite* sprite);
    void onLastCornerReached(EnemySprite* sprite);
    void startAttack(EnemySprite* sprite);
    static void walkToward(float dt, EnemySprite* sprite);
    static void aimAt(EnemySprite* sprite, const Corner* corner);
};
