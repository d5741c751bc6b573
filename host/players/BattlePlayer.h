#pragma once

#include <vector>

#include "game/battle/world/BattleState.h"
#include "game/core/GunView.h"
#include "host/players/PlayerRandom.h"
#include "host/players/PlayerSkill.h"
#include "host/players/TouchPlan.h"

// Fights a battle as a careful person would, with one finger and what the
// screen shows: it holds the trigger on the zombie that will hurt the wall
// first, leads a walking one a little, gives up on one its bullets do not
// reach (an obstacle in between), changes guns with the HUD's buttons,
// drags a rocket onto a crowd and presses the nuclear button when the wall
// is in danger. Its skill sets how fast it sees and reaches, how well it
// aims, how many zombies it follows, and which guns and bombs it uses.
class BattlePlayer {
public:
    // `allowedGuns` empty: every gun the battle offers.
    BattlePlayer(PlayerRandom& random, const PlayerSkill& skill, std::vector<int> allowedGuns);

    // Forgets what it saw of the last battle.
    void begin();
    // One frame of fighting while no dialog is up; the plan is empty.
    void fight(const BattleState& state, const std::vector<GunView>& guns, int gold, TouchPlan& plan);
    // Takes the finger off the screen (before a dialog is answered).
    void lift(TouchPlan& plan);
    // A guide has just shown the rocket (0) or the nuclear bomb (1).
    void bombShown(int bomb);

private:
    struct Seen {
        int serial = 0;
        int type = 0;
        int hp = 0;
        eng::Vec2 position;
        eng::Vec2 velocity;  // points per second
        int hurtFrame = 0;  // last frame its blood went down
        int ignoredUntil = 0;  // frame before which it is not aimed at
        int noticedAt = -1;  // frame from which it may be aimed at; -1 before it came into sight
    };

    bool human() const { return m_skill.fittsSecondsPerBit > 0.0; }
    void track(const BattleState& state);
    void notice(Seen& seen, bool attackable);
    void keepAnEyeOn(const BattleState& state);
    bool candidate(const BattleState& state, std::size_t index) const;
    const Seen* chooseTarget(const BattleState& state) const;
    void aim(const BattleState& state, const std::vector<GunView>& guns, TouchPlan& plan);
    void startReach(const eng::Vec2& to, float width, bool justNoticed, TouchPlan& plan);
    void reach(const eng::Vec2& point, TouchPlan& plan);
    void press(const eng::Vec2& point, TouchPlan& plan);
    eng::Vec2 aimError();
    int chooseGun(const BattleState& state, const std::vector<GunView>& guns, int gold) const;
    int gunWhenHurt(const BattleState& state, const std::vector<GunView>& guns, int gold) const;
    std::vector<const GunView*> usableGuns(const BattleState& state, const std::vector<GunView>& guns, int gold) const;
    void handBackFrom(const eng::Vec2& at);
    float neededDamagePerSecond(const BattleState& state) const;
    bool switchGun(const BattleState& state, int type, TouchPlan& plan);
    bool useBombs(const BattleState& state, TouchPlan& plan);
    bool bombWanted(int bomb, bool danger, bool worth) const;
    bool allowed(int type) const;

    PlayerRandom& m_random;
    const PlayerSkill& m_skill;
    std::vector<int> m_allowedGuns;
    std::vector<Seen> m_seen;  // parallel to the battle's zombie list
    int m_nextSerial = 1;
    int m_frame = 0;
    bool m_fingerDown = false;
    eng::Vec2 m_fingerAt;
    int m_fingerDownAt = 0;
    int m_targetSerial = 0;
    int m_targetSince = 0;
    eng::Vec2 m_jitter;  // where in the target's area: shares of its size (expert) or points
    int m_jitterUntil = 0;
    int m_gunChosenAt = -1000;
    int m_gunCheckAt = 0;
    // A person's hand: the zombies it keeps an eye on, and the reach to
    // the target now aimed at (it starts after the reaction, takes the
    // Fitts time, and ends with a press when the finger was lifted).
    std::vector<int> m_tracked;  // serials
    eng::Vec2 m_reachFrom;
    int m_reachStart = 0;
    int m_reachFrames = 0;
    bool m_bombShown[2] = {false, false};
};
