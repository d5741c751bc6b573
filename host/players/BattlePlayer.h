#pragma once

#include <vector>

#include "game/battle/world/BattleState.h"
#include "game/core/GunView.h"
#include "host/players/PlayerRandom.h"
#include "host/players/TouchPlan.h"

// Fights a battle as a careful person would, with one finger and what the
// screen shows: it holds the trigger on the zombie that will hurt the wall
// first, leads a walking one a little, gives up on one its bullets do not
// reach (an obstacle in between), takes the cheapest gun that can clear the
// field in time and switches to it with the HUD's buttons, drags a rocket
// onto a crowd and presses the nuclear button when the wall is in danger.
class BattlePlayer {
public:
    // `allowedGuns` empty: every gun the battle offers.
    BattlePlayer(PlayerRandom& random, std::vector<int> allowedGuns);

    // Forgets what it saw of the last battle.
    void begin();
    // One frame of fighting while no dialog is up; the plan is empty.
    void fight(const BattleState& state, const std::vector<GunView>& guns, int gold, TouchPlan& plan);
    // Takes the finger off the screen (before a dialog is answered).
    void lift(TouchPlan& plan);

private:
    struct Seen {
        int serial = 0;
        int type = 0;
        int hp = 0;
        eng::Vec2 position;
        eng::Vec2 velocity;  // points per second
        int hurtFrame = 0;  // last frame its blood went down
        int ignoredUntil = 0;  // frame before which it is not aimed at
    };

    void track(const BattleState& state);
    const Seen* chooseTarget(const BattleState& state) const;
    void aim(const BattleState& state, const std::vector<GunView>& guns, TouchPlan& plan);
    int chooseGun(const BattleState& state, const std::vector<GunView>& guns, int gold) const;
    float neededDamagePerSecond(const BattleState& state) const;
    bool switchGun(const BattleState& state, int type, TouchPlan& plan);
    bool useBombs(const BattleState& state, TouchPlan& plan);
    bool allowed(int type) const;

    PlayerRandom& m_random;
    std::vector<int> m_allowedGuns;
    std::vector<Seen> m_seen;  // parallel to the battle's zombie list
    int m_nextSerial = 1;
    int m_frame = 0;
    bool m_fingerDown = false;
    eng::Vec2 m_fingerAt;
    int m_fingerDownAt = 0;
    int m_targetSerial = 0;
    int m_targetSince = 0;
    eng::Vec2 m_jitter;  // where in the target's area, as fractions of its size
    int m_jitterUntil = 0;
    int m_gunChosenAt = -1000;
    int m_gunCheckAt = 0;
};
