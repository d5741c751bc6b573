/*
 * Enters a real battle, leaves it in each way a player can, and checks that nothing of it lives
 * on. The parameterised test counts timers before the battle, holds a reference to the world while
 * the game lets go of it, and hands both to expectNothingLeftOf. The last test repeats battle and
 * retry and compares the live node and texture counts between rounds, which would show a leak that
 * a single battle hides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/battle/content/Weapon.h"
#include "game/battle/world/GameWorld.h"
#include "game/battle/world/GuideLayer.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "game/core/Res.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Layer.h"
#include "game/entry/NativeEntry.h"
#include "tests/support/BattleRun.h"
#include "game/ui/dialogs/GameResultLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

const eng::Vec2 kPauseButton{37.0f, 443.0f};
const eng::Vec2 kPauseRetry{400.0f, 207.0f};
const eng::Vec2 kPauseExit{400.0f, 118.0f};

// Level index 2: no guide stops it.
constexpr int kPlainLevel = 2;

}  // namespace

// Declared ahead because the two types need each other: Leaving takes the test by reference, and
// the test class names Leaving as its parameter.
class LeaveBattleTest;

struct Leaving {
    const char* what;
    // Leaves the running battle; the test then checks what is left.
    void (*leave)(LeaveBattleTest& test);
    int screen;  // where the player ends up
    std::size_t pages;
};

// Serves both kinds of test. GetParam() may be called only from TEST_P; the TEST_F at the end has
// no parameter.
class LeaveBattleTest : public BattleRun, public ::testing::WithParamInterface<Leaving> {
public:
    void openPauseAndTap(const eng::Vec2& button) {
        tap(kPauseButton);
        seconds(0.5);
        tap(button);
    }

    // No firing: the zombies beat the wall down; guides are tapped away.
    void loseAndTap(bool retry) {
        // Gives up after 800 half-second steps, 400 s of play, so a wall that never falls fails
        // the check below instead of hanging the test.
        for (int i = 0; i < 400 * 2 && battle()->gameOver == 0; ++i) {
            if (!battle()->dialogs.empty()) tap({400.0f, 240.0f});
            seconds(0.5);
        }
        // The loop stops at any end of the battle, so a victory has to be told apart from the
        // defeat wanted here.
        ASSERT_EQ(battle()->gameOver, BaseGameWorld::kLost);
        seconds(3.5);
        // The cast gives null both when no dialog carries the tag and when it is of another type.
        auto* result = dynamic_cast<GameResultLayer*>(dialog(BaseGameWorld::kTagResult));
        ASSERT_NE(result, nullptr) << "the failure result";
        EXPECT_EQ(result->getMedalCount(), 0);
        EXPECT_EQ(effectCallsOf(Res::sound::s_fail), 1);
        tapItem(retry ? result->getSecondItem() : result->getFirstItem());
    }

    // The overlay waits for a tap after the app comes back.
    void backgroundThenExit() {
        NativeEntry::onPause();
        seconds(1.0);
        NativeEntry::onResume();
        seconds(1.0);
        ASSERT_NE(dialog(BaseGameWorld::kTagTouchContinue), nullptr);
        ASSERT_TRUE(battle()->paused);
        tap({400.0f, 300.0f});
        ASSERT_FALSE(battle()->paused);
        openPauseAndTap(kPauseExit);
    }

    // Compares the whole recorded call, so the same file played with a different second argument
    // is not counted.
    int effectCallsOf(const char* file) const {
        const std::string call = "playEffect(" + std::string(file) + ", false)";
        return static_cast<int>(std::count(audio->calls().begin(), audio->calls().end(), call));
    }

};

TEST_P(LeaveBattleTest, LeavesNoNodeTimerSoundOrBlockedTouchBehind) {
    const Leaving& c = GetParam();
    GameLevel::get(kPlainLevel)->setLocked(false);
    GameLevel::get(kPlainLevel)->saveLocked();
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, kPlainLevel};
    ASSERT_TRUE(reachScreen(GameScene::kScreenLoading));
    seconds(4.0);
    // Taken while the loading screen is up, before the battle adds timers of its own; it is the
    // number to return to afterwards.
    const std::size_t timersBeforeBattle = timerCount();
    ASSERT_TRUE(reachScreen(GameScene::kScreenLevelBattle));
    // Without this reference the world could be destroyed on leaving, and there would be nothing
    // left to examine. It is moved into the final check, so the test keeps no hold on it.
    eng::Ref<BaseGameWorld> kept(world());
    seconds(3.0);
    // Fire a moment so that a gun's sound runs when the battle goes.
    driver->touchDown(1, {400.0f, 300.0f});
    seconds(0.5);
    driver->touchUp(1, {400.0f, 300.0f});
    frames(1);

    c.leave(*this);
    // An ASSERT inside a helper returns only from that helper, so the failure has to be picked up
    // here to stop the test.
    ASSERT_FALSE(HasFatalFailure()) << c.what;
    EXPECT_EQ(GameView::screen(), c.screen) << c.what;
    EXPECT_EQ(GameView::pages().size(), c.pages) << c.what;
    EXPECT_EQ(world(), nullptr) << c.what;
    expectNothingLeftOf(std::move(kept), timersBeforeBattle, c.what);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Leaving.
// Both retries lead to the weapons screen with one page open, the other ways to the level list
// with none.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveBattleTest,
    ::testing::Values(
        Leaving{"pause, retry", [](LeaveBattleTest& t) { t.openPauseAndTap(kPauseRetry); }, GameScene::kScreenWeapons, 1},
        Leaving{"pause, exit", [](LeaveBattleTest& t) { t.openPauseAndTap(kPauseExit); }, GameScene::kScreenLevels, 0},
        Leaving{"background, foreground, tap, then pause, exit",
                [](LeaveBattleTest& t) { t.backgroundThenExit(); },
                GameScene::kScreenLevels, 0},
        Leaving{"defeat, retry", [](LeaveBattleTest& t) { t.loseAndTap(true); }, GameScene::kScreenWeapons, 1},
        Leaving{"defeat, back", [](LeaveBattleTest& t) { t.loseAndTap(false); }, GameScene::kScreenLevels, 0}));

TEST_F(LeaveBattleTest, ABattleAfterABattleLeavesNoMoreNodesOrPicturesAlive) {
    GameLevel::get(kPlainLevel)->setLocked(false);
    GameLevel::get(kPlainLevel)->saveLocked();
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, kPlainLevel};
    std::size_t nodes[2] = {};
    std::size_t textures[2] = {};
    // Three rounds of equal length: round 0 is not recorded, rounds 1 and 2 fill slots 0 and 1.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(reachScreen(GameScene::kScreenLevelBattle)) << "round " << round;
        driver->touchDown(1, {400.0f, 300.0f});
        seconds(0.5);
        driver->touchUp(1, {400.0f, 300.0f});
        seconds(4.5);
        openPauseAndTap(kPauseRetry);
        ASSERT_EQ(GameView::screen(), GameScene::kScreenWeapons);
        seconds(3.0);
        // Objects waiting in the autorelease pool still count as alive, so it is emptied before
        // counting.
        eng::AutoreleasePool::instance().drain();
        // The first round fills what the screens keep; the later ones must match.
        if (round > 0) {
            nodes[round - 1] = eng::Node::liveCount();
            textures[round - 1] = eng::Texture2D::liveCount();
        }
        // Starts the next battle from the weapons screen that the retry led to, so later rounds do
        // not pass through the start screens again.
        scene()->getWeaponsLayer()->onBeginBattleSelected(nullptr);
    }
    EXPECT_EQ(nodes[1], nodes[0]);
    EXPECT_EQ(textures[1], textures[0]);
}
