/*
 * Binds the fields of a bullet item to pending values and writes each complete item into the
 * static bullet table.
 */
#include "game/battle/content/BulletConfigParser.h"

BulletConfigParser::BulletConfigParser() : TableConfigParser("Bullets", "Bullet") {
    setFields({
        {"Type", &m_type, 0, Bullet::kCount - 1},
        {"Speed", &m_pending.speed},
        {"Harm", &m_pending.harm},
        {"CollideArea", &m_pending.collideArea},
        {"Through", &m_pending.through},
        {"Critical", &m_pending.critical, 0, 100},
    });
}

void BulletConfigParser::commitItem() {
    Bullet& record = Bullet::s_bullets[m_type];
    // The old picture is read before the assignment replaces the record.
    record = Bullet(m_type, m_pending, record.getPicture());
}
