#pragma once

#include "game/battle/content/Enemy.h"
#include "game/battle/content/TableConfigParser.h"

// Reads "misc/Enemy.xml": <Enemys><Enemy> with Type, speeds, Hp,
// CollideArea, the attack cadence and damage, Golden and the delay of each
// of the six animations, all fourteen required. A complete item replaces
// those values of the record of its Type.
class EnemyConfigParser : public TableConfigParser {
public:
    EnemyConfigParser();

private:
    void commitItem() override;

    int m_type = 0;
    Enemy::Tuning m_pending;
};
