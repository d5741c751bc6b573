#pragma once

#include "game/battle/content/Bullet.h"
#include "game/battle/content/TableConfigParser.h"

// Reads "misc/Bullet.xml": <Bullets><Bullet> with Type, Speed, Harm,
// CollideArea, Through and Critical, all required. A complete item
// replaces the record of its Type, except the picture.
class BulletConfigParser : public TableConfigParser {
public:
    BulletConfigParser();

private:
    void commitItem() override;

    int m_type = 0;
    Bullet::Tuning m_pending;
};
