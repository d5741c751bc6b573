#include "game/battle/content/EnemyConfigParser.h"

#include <algorithm>

EnemyConfigParser::EnemyConfigParser() : TableConfigParser("Enemys", "Enemy") {
    float* delays = m_pending.animDelay;
    setFields({
        {"Type", &m_pending.type, 0, Enemy::kCount - 1},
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
    Enemy& record = Enemy::s_enemys[m_pending.type];
    record.type = m_pending.type;
    record.speedX = m_pending.speedX;
    record.speedY = m_pending.speedY;
    record.hp = m_pending.hp;
    record.collideArea = m_pending.collideArea;
    record.attackInterval = m_pending.attackInterval;
    record.hurt = m_pending.hurt;
    record.golden = m_pending.golden;
    std::copy(std::begin(m_pending.animDelay), std::end(m_pending.animDelay), std::begin(record.animDelay));
}
