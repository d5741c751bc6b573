/*
 * Gathers corners by id and publishes the dictionary only when the list closes, so a file that
 * breaks earlier caches nothing and is read again by the next Route::initRoutes.
 */
#include "game/battle/content/CornerConfigParser.h"

CornerConfigParser::CornerConfigParser(std::string fileName)
    : TableConfigParser("Corners", "Corner"), m_fileName(std::move(fileName)) {
    setFields({
        {"Id", &m_id},
        {"Pos", &m_pos},
        {"Action", &m_action, Distance::WalkLeft, Distance::AttackFront},
        {"CanBeAttack", &m_canBeAttack},
        {"AttackTime", &m_attackTime, INT_MIN, INT_MAX, false},
    });
}

void CornerConfigParser::listStarted() { m_corners.clear(); }

void CornerConfigParser::listEnded() { Route::s_fileCornersDict[m_fileName] = m_corners; }

void CornerConfigParser::commitItem() {
    // The cast stays within the enum because setFields limits Action.
    m_corners[m_id] = Corner::create(m_id, m_pos, static_cast<Distance::EnemyAction>(m_action), m_canBeAttack);
}
