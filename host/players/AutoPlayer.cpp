/*
 * Plays the game by itself from what GameView shows, with step() called once a frame. Taps and
 * waits are queued in m_plan, and a new decision is made when the plan has run out. Fighting is
 * left to m_fighter and a campaign's menus to m_menus, while dialogs are answered here. When the
 * result board appears, record() stores an Outcome and works out the next level and the losses in
 * a row, from which leaveResult() then chooses to go on, retry or finish.
 */
#include "host/players/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "game/battle/world/BaseGameWorld.h"
#include "game/battle/world/GuideLayer.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "host/players/Places.h"
#include "host/players/PlayerFrames.h"

namespace {

constexpr double kFramesPerSecond = 60.0;
// The gifts land and take taps after 0.8 s.
constexpr double kGiftsLanded = 0.9;
// A reward board is read for a moment before its button is looked for.
constexpr double kBoardReading = 0.6;

// {1, 4} becomes "1,4". An empty list becomes "-", so that the field does not vanish from the line
// describe() writes.
std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text.empty() ? "-" : text;
}

}  // namespace

// settings.skill is dereferenced here and has to be set. Members are initialised in the order they
// are declared, so m_random must be declared ahead of the two that are handed it.
AutoPlayer::AutoPlayer(const Settings& settings)
    : m_settings(settings),
      m_random(settings.seed),
      m_fighter(m_random, *settings.skill, settings.guns),
      m_menus(m_random, settings.skill->buysAfterLoss) {}

std::string AutoPlayer::describe(const Outcome& o) {
    char line[320];
    // snprintf cuts the line at 319 characters; a very long list of guns would cost the fields at
    // the end.
    std::snprintf(line, sizeof line,
                  "level %d %s wall %d/%d medals %d kills %d gold %d seconds %.1f lull %.1f guns %s attempt %d "
                  "earned %d spent %d purse %d bombs %d,%d",
                  o.level, o.won ? "won" : "lost", o.wallHp, o.wallHpMax, o.medals, o.kills, o.gold, o.seconds,
                  o.longestLull, joined(o.guns).c_str(), o.attempt, o.goldEarned, o.goldSpent, o.purse, o.bombs[0], o.bombs[1]);
    return line;
}

double AutoPlayer::reactionSeconds() { return m_random.between(0.3, 0.8); }

void AutoPlayer::step() {
    ++m_frame;
    if (m_finished) return;
    // Comes before the plan, so that the balance is compared in each frame. Looking just at
    // decisions would let a gain and a purchase in between cancel out.
    watchGold();
    if (m_plan.step()) return;
    decide();
    // Starts the new plan in the same frame instead of losing one.
    m_plan.step();
}

// Every rise and fall of the balance shown, once the start-up has loaded it.
void AutoPlayer::watchGold() {
    if (GameView::screen() < GameScene::kScreenMain) return;
    const int gold = GameView::gold();
    // A negative m_gold means no balance has been seen, so the first reading just sets the base.
    // From then on 100, 150, 120 adds 50 to the earned and 30 to the spent gold.
    if (m_gold >= 0) {
        m_goldEarned += std::max(0, gold - m_gold);
        m_goldSpent += std::max(0, m_gold - gold);
    }
    m_gold = gold;
}

void AutoPlayer::decide() {
    const int screen = GameView::screen();
    if (screen == GameScene::kScreenLevelBattle) {
        if (const std::optional<BattleState> state = GameView::battle()) {
            playBattle(*state);
            return;
        }
    }
    // Also reached on the battle screen while there is no battle state yet. The next state seen
    // then counts as a new battle and resets the counters in watchBattle().
    m_inBattle = false;
    if (screen == GameScene::kScreenLoading) {
        // The bar fills by itself; a tap once it is full goes on.
        m_plan.tap(places::kMiddle);
        m_plan.waitSeconds(0.5);
        return;
    }
    if (m_settings.campaign) {
        m_menus.play(screen, m_nextLevel, m_plan);
        return;
    }
    // Outside a campaign nobody works the menus; it looks again every 0.1 s until a battle is
    // there.
    m_plan.waitSeconds(0.1);
}

void AutoPlayer::watchBattle(const BattleState& state) {
    // The first look at a battle. Guns and bombs are noted now because the fight uses bombs up,
    // and the outcome is to tell what the battle began with.
    if (!m_inBattle) {
        m_inBattle = true;
        m_fighter.begin();
        m_battleFrames = 0;
        m_lullFrames = 0;
        m_longestLull = 0;
        m_seenZombie = false;
        m_recorded = false;
        m_dialogTag = 0;
        m_hadDialog = false;
        m_gunsAtStart.clear();
        for (const GunView& gun : GameView::guns()) {
            const bool allowed = m_settings.guns.empty() ||
                                 std::find(m_settings.guns.begin(), m_settings.guns.end(), gun.type) != m_settings.guns.end();
            if (gun.owned && allowed) m_gunsAtStart.push_back(gun.type);
        }
        for (std::size_t i = 0; i < m_bombsAtStart.size(); ++i) m_bombsAtStart[i] = state.bombButtons[i].count;
    }
    // A battle that is over or paused adds neither to its length nor to a lull.
    if (state.gameOver != BaseGameWorld::kRunning || state.paused) return;
    ++m_battleFrames;
    const eng::Rect screenArea(0.0f, 0.0f, 800.0f, 480.0f);
    const bool zombieInSight =
        std::any_of(state.zombies.begin(), state.zombies.end(),
                    [&](const BattleState::Target& zombie) { return screenArea.intersectsRect(zombie.area); });
    if (zombieInSight) {
        m_seenZombie = true;
        m_lullFrames = 0;
    } else if (m_seenZombie && state.killNum < state.totalEnemies) {
        // Counts while the screen is empty between zombies. The wait for the first one is left out
        // by m_seenZombie, and the time after the last kill by the comparison of kills and total.
        m_longestLull = std::max(m_longestLull, ++m_lullFrames);
    }
}

void AutoPlayer::playBattle(const BattleState& state) {
    watchBattle(state);

    // Dialogs come before the test for the battle's end, because the result board is itself a
    // dialog and shows when the battle is over.
    if (!state.dialogs.empty()) {
        const int tag = state.dialogs.back();
        // The clock restarts for another tag or after a moment without dialogs, so answerDialog()
        // can tell how long this one has been up.
        if (!m_hadDialog || tag != m_dialogTag) {
            m_hadDialog = true;
            m_dialogTag = tag;
            m_dialogSince = m_frame;
        }
        m_fighter.lift(m_plan);
        answerDialog(state, tag);
        return;
    }
    m_hadDialog = false;
    // Over, but no board yet: look again in five frames.
    if (state.gameOver != BaseGameWorld::kRunning) {
        m_fighter.lift(m_plan);
        m_plan.wait(5);
        return;
    }
    m_fighter.fight(state, GameView::guns(), GameView::gold(), m_plan);
}

void AutoPlayer::answerDialog(const BattleState& state, int tag) {
    const double shown = (m_frame - m_dialogSince) / kFramesPerSecond;
    switch (tag) {
        case BaseGameWorld::kTagResult: answerResult(state); return;
        case BaseGameWorld::kTagWinTouch:
            if (shown < kGiftsLanded) {
                // The extra frame makes up for rounding. A dialog seen 0.5 s ago has 0.4 s to go,
                // about 24 frames, and gets one more.
                m_plan.wait(framesOf(kGiftsLanded - shown) + 1);
            } else {
                m_plan.tap(places::kGiftTap);
            }
            return;
        case BaseGameWorld::kTagPause: m_plan.tap(places::kPauseContinue); return;
        case GuideLayer::kTagRocket:
        case GuideLayer::kTagNuclear:
            // The fighter counts its bombs from 0, the rocket, to 1, the nuclear one. The guide is
            // then read and tapped away like the others below.
            m_fighter.bombShown(tag == GuideLayer::kTagRocket ? 0 : 1);
            [[fallthrough]];
        case BaseGameWorld::kTagTouchContinue:
        case GuideLayer::kTagWeaponSwitch:
            // Read it, then tap anywhere.
            m_plan.waitSeconds(reactionSeconds());
            m_plan.tap(places::kMiddle);
            m_plan.waitSeconds(0.3);
            return;
        default:
            // A reward board: once read, the button it offers (the won gun
            // that springs up first, then the board's confirm button).
            if (shown < kBoardReading || state.dialogButtons.empty()) {
                m_plan.waitSeconds(0.2);
                return;
            }
            m_plan.tap({state.dialogButtons.front().midX(), state.dialogButtons.front().midY()});
            m_plan.waitSeconds(0.4);
            return;
    }
}

void AutoPlayer::answerResult(const BattleState& state) {
    // The board is answered over several decisions but must be recorded once. watchBattle() clears
    // the flag for the next battle.
    if (!m_recorded) {
        m_recorded = true;
        m_lotteryDone = false;
        record(state);
    }
    const double shown = (m_frame - m_dialogSince) / kFramesPerSecond;
    if (state.gameOver != BaseGameWorld::kWon) {
        if (shown < 0.5) {
            m_plan.waitSeconds(0.5 - shown);
            return;
        }
        leaveResult(state);
        return;
    }
    // Medals one by one, the buttons, the slide, then the lottery panel.
    const double panelReady = 0.3 * state.medals + 0.4 + 0.3 + 0.2 + 0.4;
    // Three medals take 0.9 s and the rest 1.3 s, so the panel is ready after 2.2 s; without
    // medals it is after 1.3 s.
    if (shown < panelReady) {
        m_plan.wait(framesOf(panelReady - shown) + 1);
        return;
    }
    if (!m_lotteryDone) {
        // Set before the gold is looked at, so the next decision leaves the board whether or not a
        // draw was paid for.
        m_lotteryDone = true;
        // 50 gold for a draw worth some 200 on average: always worth it.
        if (GameView::gold() >= 50) {
            m_plan.tap(places::kLottery);
            m_plan.waitSeconds(0.8);
            m_plan.tap(places::kAlertSingle);
            m_plan.waitSeconds(0.5);
            return;
        }
    }
    leaveResult(state);
}

void AutoPlayer::leaveResult(const BattleState& state) {
    if (!m_settings.campaign) {
        m_finished = true;
        return;
    }
    if (state.gameOver == BaseGameWorld::kWon) {
        if (state.level >= kLastLevel) {
            m_finished = true;
            return;
        }
        m_plan.tap(places::kResultNext);
    } else {
        // record() has already counted the loss just suffered.
        if (m_lossesInARow >= kLossesInARowToStop) {
            m_finished = true;
            return;
        }
        m_plan.tap(places::kResultRetry);
    }
    m_plan.waitSeconds(0.5);
}

void AutoPlayer::record(const BattleState& state) {
    Outcome outcome;
    outcome.level = state.level;
    outcome.won = state.gameOver == BaseGameWorld::kWon;
    outcome.wallHp = state.wallHp;
    outcome.wallHpMax = state.wallHpMax;
    outcome.medals = state.medals;
    outcome.kills = state.killNum;
    outcome.gold = state.battleGolden;
    outcome.seconds = m_battleFrames / kFramesPerSecond;
    outcome.longestLull = m_longestLull / kFramesPerSecond;
    outcome.guns = m_gunsAtStart;
    outcome.bombs = m_bombsAtStart;
    outcome.goldEarned = m_goldEarned;
    outcome.goldSpent = m_goldSpent;
    outcome.purse = m_gold;
    // Each outcome covers the gold since the one before, so purchases between two battles count
    // towards the second, as does a lottery draw made after this point.
    m_goldEarned = m_goldSpent = 0;
    // Counted before this battle joins the list: two earlier tries at the level make this attempt
    // 3.
    outcome.attempt = 1 + static_cast<int>(std::count(m_levelsPlayed.begin(), m_levelsPlayed.end(), state.level));
    m_levelsPlayed.push_back(state.level);
    m_menus.battleEnded(outcome.won);
    if (outcome.won) {
        m_lossesInARow = 0;
        m_nextLevel = state.level + 1;
    } else {
        // Losing levels 4, 4 and 5 in turn gives 1, 2 and 1. m_lastLevel must therefore be updated
        // after this comparison.
        m_lossesInARow = state.level == m_lastLevel ? m_lossesInARow + 1 : 1;
    }
    m_lastLevel = state.level;
    m_outcomes.push_back(outcome);
}
