#include "game/battle/content/BulletConfigParser.h"

BulletConfigParser::BulletConfigParser() : TableConfigParser("Bullets", "Bullet") {
    setFields({
        {"Type", &m_pending.type, 0, Bullet::kCount - 1},
        {"Speed", &m_pending.speed},
        {"Harm", &m_pending.harm},
        {"CollideArea", &m_pending.collideArea},
        {"Through", &m_pending.through},
        {"Critical", &m_pending.critical, 0, 100},
    });
}

void BulletConfigParser::commitItem() {
    Bullet& record = Bullet::s_bullets[m_pending.type];
    record.type = m_pending.type;
    record.speed = m_pending.speed;
    record.harm = m_pending.harm;
    record.collideArea = m_pending.collideArea;
    record.through = m_pending.through;
    record.critical = m_pending.critical;
}
