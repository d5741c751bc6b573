#pragma once

#include <vector>

#include "game/battle/content/Corner.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Route.h"
#include "engine/base/Ref.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeGameWorld.h"
#include "tests/support/SpriteFixture.h"

class EnemySprite;
class RouteWalkAI;

// A zombie type with made-up frames (walk side 30 x 40) and zombies on
// routes built in the test.
class ZombieFixture : public SpriteFixture {
protected:
    struct Stop {
        eng::Vec2 pos;
        Distance::EnemyAction action;
        bool canBeAttack = true;
    };

    static constexpr int kWalkSideHeight = 40;

    void SetUp() override;

    // A zombie on a route through the stops, added to the scene and heard by
    // `log`.
    EnemySprite* addZombie(const std::vector<Stop>& stops);
    static RouteWalkAI* aiOf(const EnemySprite* zombie);
    // Walks one frame: the zombie's logic and the main loop.
    void step(EnemySprite* zombie, int count = 1);

    std::vector<eng::Ref<Route>> routes;
    Enemy record;
    FakeGameWorld world;
    EventLog log;
};
