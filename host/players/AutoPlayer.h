#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/world/BattleState.h"
#include "host/players/BattlePlayer.h"
#include "host/players/MenuPlayer.h"
#include "host/players/PlayerRandom.h"
#include "host/players/PlayerSkill.h"
#include "host/players/TouchPlan.h"

// `lastwall --autoplay`: plays the game through the touches a person could
// make, reading it only through GameView. Called once before every frame
// (`step`), it looks at the screen and queues that frame's touches on the
// director, so any host or benchmark that runs frames can let it play.
// With a level to play it fights that battle and taps through its guides,
// boards, gifts and result; on a campaign it also walks the menus from the
// main menu, buys guns, and goes on level after level until it loses one
// level three times running or has won the last. Its choices come from its
// seed alone; its skill sets a person's limits (PlayerSkill).
class AutoPlayer {
public:
    struct Settings {
        std::uint64_t seed = 1;
        bool campaign = false;
        std::vector<int> guns;  // the guns it may fire; empty: every gun it owns
        const PlayerSkill* skill = &PlayerSkill::expert();
    };
    // How one battle went, as the result board and the HUD showed it.
    struct Outcome {
        int level = -1;
        bool won = false;
        int wallHp = 0;
        int wallHpMax = 0;
        int medals = 0;
        int kills = 0;
        int gold = 0;  // earned in the battle, the gifts included
        double seconds = 0.0;  // the battle's own time, pauses left out
        double longestLull = 0.0;  // seconds with no zombie on the field between two groups
        std::vector<int> guns;  // the guns owned (and allowed) when it began
        int attempt = 1;  // 1 for the first play of the level in this run
        // The purse as the screens showed it: gold that came in and went
        // out since the last result (the menus before this battle
        // included), and the balance at this result.
        int goldEarned = 0;
        int goldSpent = 0;
        int purse = 0;
        std::array<int, 2> bombs{};  // rockets and nuclear bombs in hand when it began
    };

    static constexpr int kLossesInARowToStop = 3;
    static constexpr int kLastLevel = 99;

    explicit AutoPlayer(const Settings& settings);

    void step();
    // A level run ends at the battle's result; a campaign when it stops.
    bool finished() const { return m_finished; }
    const std::vector<Outcome>& outcomes() const { return m_outcomes; }
    // "level 3 won wall 1210/1500 medals 2 kills 65 gold 1432 seconds 190.4 lull 11.2 guns 0,3,5 attempt 1
    // earned 1630 spent 420 purse 11210 bombs 1,1"
    static std::string describe(const Outcome& outcome);

private:
    void decide();
    void watchBattle(const BattleState& state);
    void playBattle(const BattleState& state);
    void answerDialog(const BattleState& state, int tag);
    void answerResult(const BattleState& state);
    void leaveResult(const BattleState& state);
    void record(const BattleState& state);
    double reactionSeconds();
    void watchGold();

    Settings m_settings;
    PlayerRandom m_random;
    TouchPlan m_plan;
    BattlePlayer m_fighter;
    MenuPlayer m_menus;
    int m_nextLevel = 0;  // the campaign's next level to win
    std::vector<Outcome> m_outcomes;
    bool m_finished = false;
    int m_frame = 0;
    int m_gold = -1;  // the balance last seen; -1 before the game had loaded it
    int m_goldEarned = 0;
    int m_goldSpent = 0;

    // The battle on screen.
    bool m_inBattle = false;
    int m_battleFrames = 0;
    int m_lullFrames = 0;
    int m_longestLull = 0;
    bool m_seenZombie = false;
    std::vector<int> m_gunsAtStart;
    std::array<int, 2> m_bombsAtStart{};
    // The dialog in front and when it came.
    int m_dialogTag = 0;
    int m_dialogSince = 0;
    bool m_hadDialog = false;
    // The result board: recorded, lottery drawn.
    bool m_recorded = false;
    bool m_lotteryDone = false;

    int m_lastLevel = -1;
    int m_lossesInARow = 0;
    std::vector<int> m_levelsPlayed;
};
