/*
 * Plays a battle in this process without a display and collects the audio calls the game makes,
 * each stamped with its virtual time. A RecordedGame sets up process-wide state (content root,
 * store, clock, log, audio backend) before it builds the game, and puts the log and clock back
 * once the game is gone. A scripted player then acts between frames until the battle or the time
 * limit ends. The start plan and the wall's hp outlive a game, so each run resets what it changed,
 * and two recordings must not overlap.
 */
#include "bench/mix/BattleRecording.h"

#include <memory>
#include <optional>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/UserDefaults.h"
#include "game/battle/sprites/Wall.h"
#include "game/battle/world/BattleState.h"
#include "game/core/GameLevel.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/InProcessGame.h"
#include "host/players/AutoPlayer.h"
#include "host/players/BossHunter.h"
#include "host/players/TouchPlan.h"

namespace {

// 2026-06-15 12:00:00 UTC: a fixed day, so the daily counters are the same each run.
constexpr std::int64_t kNoon = 1781524800;
// Virtual seconds, spent in steps of half a second: 60 allows at most 120 looks at the screen.
constexpr double kMostLoadingSeconds = 60.0;
constexpr int kBombDragFrames = 12;
const eng::Vec2 kScreenCentre{400.0f, 240.0f};

// The game from a fresh store in memory with the recorder as its audio.
class RecordedGame {
public:
    RecordedGame(const std::string& contentDir, std::vector<AudioCall>& calls) {
        eng::FileUtils::instance().setContentRoot(contentDir);
        eng::UserDefaults::instance().open(eng::UserDefaults::kInMemory);
        eng::Clock::setTimeZone("UTC0");
        eng::Clock::setFixedTime(kNoon);
        // The start-up's progress lines would drown the table.
        eng::setLogSink([](const std::string&) {});
        // m_game stays null until the game is fully constructed, so calls made during construction
        // are stamped 0.0. After that the stamp is the driver's virtual time, whatever the wall
        // clock says.
        eng::AudioEngine::instance().setBackend(
            std::make_unique<AudioCallRecorder>(calls, [this] { return m_game ? m_game->driver().seconds() : 0.0; }));
        m_game = std::make_unique<InProcessGame>();
    }
    ~RecordedGame() {
        // The game goes first, so that it still has the fixed clock and the silent log while it is
        // torn down.
        m_game.reset();
        eng::setLogSink(nullptr);
        eng::Clock::useSystemTime();
        eng::Clock::restoreTimeZone();
    }

    HeadlessDriver& driver() { return m_game->driver(); }

private:
    std::unique_ptr<InProcessGame> m_game;
};

bool battleRunning() {
    const std::optional<BattleState> state = GameView::battle();
    return state && state->gameOver == 0;
}

// Drags a ready rocket onto the boss, or presses the ready nuclear button.
bool throwBomb(const BattleState& state, TouchPlan& plan) {
    // Only the first boss is aimed at, and no touch is planned until it can be attacked.
    if (state.bosses.empty() || !state.bosses.front().attackable) return false;
    const BattleState::Target& boss = state.bosses.front();
    const BattleState::BombButtonState& rocket = state.bombButtons[0];
    const BattleState::BombButtonState& nuclear = state.bombButtons[1];
    // The rocket is tried first and returns at once, so one call plans one bomb at most.
    if (rocket.count > 0 && rocket.ready) {
        plan.drag(rocket.position, {boss.area.midX(), boss.area.midY()}, kBombDragFrames);
        return true;
    }
    if (nuclear.count > 0 && nuclear.ready) {
        plan.tap(nuclear.position);
        return true;
    }
    return false;
}

}  // namespace

bool BattleRecording::level(const std::string& contentDir, int level, std::uint64_t seed, double mostSeconds,
                            Recording& recording, std::string& error) {
    RecordedGame game(contentDir, recording.calls);
    AutoPlayer player(AutoPlayer::Settings{seed, false, {}});
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, level};
    const std::uint64_t most = HeadlessDriver::framesOf(mostSeconds);
    bool seenBattle = false;
    // The player acts before the frame that carries out its step. The limit is compared with the
    // driver's whole frame count, so loading uses up part of it.
    while (!player.finished() && game.driver().frame() < most) {
        player.step();
        game.driver().runFrames(1);
        if (!seenBattle && battleRunning()) {
            seenBattle = true;
            recording.battleStart = game.driver().seconds();
        }
    }
    recording.end = game.driver().seconds();
    // The plan is static and would otherwise carry over to the next game in this process.
    GameScene::s_startPlan = GameScene::StartPlan();
    // Which outcome it was does not matter here; having none means no result came within the
    // limit.
    if (player.outcomes().empty()) {
        error = "the autoplay did not finish level index " + std::to_string(level) + " in time";
        return false;
    }
    return true;
}

bool BattleRecording::endless(const std::string& contentDir, double seconds, Recording& recording,
                              std::string& error) {
    // Read before the hp is multiplied by 100 and written back after the inner block has destroyed
    // the game, whether or not the battle was played to its end.
    const int wallHp = Wall::getWall(0)->getHp();
    bool played = false;
    {
        RecordedGame game(contentDir, recording.calls);
        GameLevel::get(GameScene::kEndlessUnlockLevel)->setLocked(false);
        GameLevel::get(GameScene::kEndlessUnlockLevel)->saveLocked();
        GameScene::s_startPlan = {GameScene::StartPlan::kEndless, 0};
        Wall::getWall(0)->setHp(wallHp * 100);
        HeadlessDriver& driver = game.driver();
        for (int i = 0; i < static_cast<int>(kMostLoadingSeconds * 2) && GameView::screen() != GameScene::kScreenEndlessBattle;
             ++i) {
            if (GameView::screen() == GameScene::kScreenLoading) {
                driver.touchDown(0, kScreenCentre);
                driver.runFrames(1);
                driver.touchUp(0, kScreenCentre);
            }
            driver.runSeconds(0.5);
        }
        if (GameView::screen() == GameScene::kScreenEndlessBattle) {
            BossHunter hunter(driver);
            TouchPlan plan;
            recording.battleStart = driver.seconds();
            const std::uint64_t end = driver.frame() + HeadlessDriver::framesOf(seconds);
            while (driver.frame() < end && battleRunning()) {
                // New decisions wait until the queued touches are played out, so the hunter cannot
                // disturb a 12-frame drag. When a bomb is planned the hunter lifts before the
                // bomb's first touch; with a dialog open no bomb is tried.
                if (plan.empty()) {
                    const std::optional<BattleState> state = GameView::battle();
                    if (state && state->dialogs.empty() && throwBomb(*state, plan)) hunter.lift();
                    else hunter.play(state);
                }
                plan.step();
                driver.runFrames(1);
            }
            // False when the battle stopped early; the end is still recorded where it stopped.
            played = driver.frame() >= end;
            recording.end = driver.seconds();
        }
        GameScene::s_startPlan = GameScene::StartPlan();
    }
    Wall::getWall(0)->setHp(wallHp);
    if (!played) error = "the endless battle did not start or did not last " + std::to_string(seconds) + " s";
    return played;
}
