/*
 * Builds corners; create returns an autoreleased object, so code that keeps one holds it through
 * eng::Ref, as Route's dictionaries do.
 */
#include "game/battle/content/Corner.h"

Corner* Corner::create(int id, const eng::Vec2& pos, Distance::EnemyAction action, bool canBeAttack) {
    return eng::autoreleased(new Corner(id, pos, action, canBeAttack));
}

Corner::Corner(int cornerId, const eng::Vec2& position, Distance::EnemyAction cornerAction, bool attackable)
    : id(cornerId), pos(position), action(cornerAction), canBeAttack(attackable) {}
