/*
 * Turns each battle snapshot into at most one touch on the driver, remembering in m_down and m_at
 * whether the finger is down and where it was last put.
 */
#include "host/players/BossHunter.h"

#include "host/headless/HeadlessDriver.h"

namespace {

// A boss still above the top of the screen cannot be touched.
constexpr float kTopOfField = 470.0f;

}  // namespace

void BossHunter::play(const std::optional<BattleState>& state) {
    if (!state || state->gameOver != 0 || !state->dialogs.empty() || state->bosses.empty()) {
        lift();
        return;
    }
    const BattleState::Target& boss = state->bosses.front();
    const eng::Vec2 aim{boss.area.midX(), boss.area.midY()};
    if (!boss.attackable || aim.y > kTopOfField) {
        lift();
        return;
    }
    if (m_down) {
        m_driver.touchMove(kFinger, aim);
    } else {
        m_driver.touchDown(kFinger, aim);
        m_down = true;
    }
    // Kept for lift, whose release needs a point even when no boss is left to give one.
    m_at = aim;
}

void BossHunter::lift() {
    if (!m_down) return;
    m_driver.touchUp(kFinger, m_at);
    m_down = false;
}
