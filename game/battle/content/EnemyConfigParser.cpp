/*
 * Parses zombie items into one pending tuning and copies it whole into the static record of the
 * item's type. The pending values are not reset between items; since every field is required, an
 * item that commits has overwritten all of its predecessor's.
 */
#include "game/battle/content/EnemyConfigParser.h"

EnemyConfigParser::EnemyConfigParser() : TableConfigParser("Enemys", "Enemy") {
    float* delays = m_pending.animDelay;
    setFields({
        {"Type", &m_type, 0, Enemy::kCount - 1},
        {"SpeedX", &m_pending.speedX},
        {"SpeedY", &m_pending.speedY},
        {"Hp", &m_pending.hp},
        {"CollideArea", &m_pending.collideArea},
        {"AttackInterval", &m_pending.attackInterval},
        {"Hurt", &m_pending.hurt},
        {"Golden", &m_pending.golden},
        {"AnimAttackFront", &delays[Enemy::AttackFront]},
        {"AnimAttackSide", &delays[Enemy::AttackSide]},
        {"AnimWalkFront", &delays[Enemy::WalkFront]},
        {"AnimWalkSide", &delays[Enemy::WalkSide]},
        {"AnimBlood", &delays[Enemy::Blood]},
        {"AnimDead", &delays[Enemy::Dead]},
    });
}

void EnemyConfigParser::commitItem() {
    // The index is in bounds because a Type outside 0..10 is never accepted.
    Enemy& record = Enemy::s_enemys[m_type];
    record.type = m_type;
    record.setTuning(m_pending);
}
