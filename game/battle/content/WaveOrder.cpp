/*
 * Makes spawn records autoreleased, so a holder keeps one through a Ref.
 */
#include "game/battle/content/WaveOrder.h"

WaveOrder* WaveOrder::create(Enemy::Type enemyType, int routeId, float delay) {
    return eng::autoreleased(new WaveOrder(enemyType, routeId, delay));
}
