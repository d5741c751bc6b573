#pragma once

#include "game/battle/content/Enemy.h"
#include "engine/base/Object.h"

// One spawn: a zombie of a type on a route of the battlefield, `delay`
// seconds after its sub starts.
class WaveOrder : public eng::Object {
public:
    static WaveOrder* create(Enemy::Type enemyType, int routeId, float delay);

    WaveOrder(Enemy::Type type, int route, float after) : enemyType(type), routeId(route), delay(after) {}

    Enemy::Type getEnemyType() const { return enemyType; }
    int getRouteId() const { return routeId; }
    float getDelay() const { return delay; }

private:
    Enemy::Type enemyType;
    int routeId;  // index in the battlefield's routes file
    float delay;
};
