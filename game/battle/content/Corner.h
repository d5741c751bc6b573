#pragma once

#include "game/battle/content/Distance.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"

// A numbered point of a battlefield that routes pass through. Its action is
// what a zombie does from here on: the way of the next leg, or the attack
// at a route's end; canBeAttack says whether it can be hit on that leg.
class Corner : public eng::Object {
public:
    static Corner* create(int id, const eng::Vec2& pos, Distance::EnemyAction action, bool canBeAttack);

    Corner(int cornerId, const eng::Vec2& position, Distance::EnemyAction cornerAction, bool attackable);

    int getId() const { return id; }
    const eng::Vec2& getPos() const { return pos; }
    const eng::Vec2& getSpreadRange() const { return spreadRange; }
    Distance::EnemyAction getAction() const { return action; }
    bool canBeAttacked() const { return canBeAttack; }

private:
    int id;
    eng::Vec2 pos;
    // Zombies spread a little to the right and down at a route's end.
    eng::Vec2 spreadRange{10.0f, -10.0f};
    Distance::EnemyAction action;
    bool canBeAttack;
};
