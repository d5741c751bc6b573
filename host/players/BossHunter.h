#pragma once

#include <optional>

#include "game/battle/world/BattleState.h"
#include "engine/base/Types.h"

class HeadlessDriver;

// The endless battle's scripted player: one finger on the boss while the
// boss can be hit, following it as it floats, lifted while none can be hit.
// It knows the battle only through the game's read-only view and acts only
// by touches, as a person would.
class BossHunter {
public:
    explicit BossHunter(HeadlessDriver& driver) : m_driver(driver) {}

    // Puts the finger down, moves it or lifts it for the coming frame.
    void play(const std::optional<BattleState>& state);
    void lift();

private:
    static constexpr int kFinger = 1;

    HeadlessDriver& m_driver;
    bool m_down = false;
    eng::Vec2 m_at;
};
