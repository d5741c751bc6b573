/*
 * Plays whole battles with simulated touches and checks how they begin, end and hand over to the
 * next screen. battle() gives a snapshot of the fight, and the player helpers turn it into the
 * next touch. playUntilOver is the centre: a pass either answers the last dialog in the list or
 * aims and runs one frame, and the guide and board handlers leave their findings in seen.
 * rememberBombs has to run before it, because given bombs are counted against its numbers. Tests
 * that need no fight force the end or send the world an event directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/world/GameWorld.h"
#include "game/battle/world/GuideLayer.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameMap.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "engine/input/MenuItem.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/support/BattleRun.h"
#include "game/ui/dialogs/GameResultLayer.h"
#include "game/ui/dialogs/HuoDeWuQiDialog.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"
#include "game/ui/dialogs/WinTouchLayer.h"
#include "game/ui/screens/GameLevelLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

constexpr int kFinger = 1;
// The bomb buttons and the HUD's corner buttons: no aiming there.
bool nearAButton(const eng::Vec2& p) {
    // The pause tap at (37, 443) and the weapon change tap at (763, 446) used further down both
    // fall in the second part: each is above 415, one left of 80 and the other right of 720. The
    // bounds are strict, so a point with x exactly 175 counts as open field.
    return (p.x < 175.0f && p.y < 100.0f) || (p.y > 415.0f && (p.x < 80.0f || p.x > 720.0f));
}

}  // namespace

// Plays a level the way a player would: the finger follows the zombie
// nearest the wall, guides and boards are tapped through, the bombs the
// guides hand out are used.
class LevelBattleFlowTest : public BattleRun {
protected:
    // What the player helpers noticed on the way, for the test to check afterwards. The -1 marks a
    // guide that never came up, which a spawn count of 0 could not tell apart.
    struct Seen {
        int rocketGuideAtSpawn = -1;
        int nuclearGuideAtSpawn = -1;
        int rocketsGiven = 0;
        int nuclearsGiven = 0;
        int taskBoards = 0;
        int gunBoards = 0;
    };

    // Until the battle is over or the time is up.
    void playUntilOver(double most) {
        // The limit is a number of passes at 60 to the second, so 400 seconds give 24000. A pass
        // that answers a dialog runs many frames but still counts as one, so the battle may last
        // longer than the limit says.
        const int frameCount = static_cast<int>(most * 60.0);
        for (int i = 0; i < frameCount; ++i) {
            const std::optional<BattleState> state = battle();
            // An absent battle ends the loop just as a decided one does; gameOver stays 0 while
            // the fight goes on.
            if (!state || state->gameOver != 0) break;
            if (!state->dialogs.empty()) {
                // The aiming finger comes up first, so that the taps on the dialog are not mixed
                // with a touch still held on the field.
                liftFinger();
                answerDialog(*state);
            } else {
                aim(*state);
                frames(1);
            }
        }
        liftFinger();
    }

    // Picks the attackable zombie with the smallest y, the one closest to the wall, and holds the
    // finger on the middle of its area. Zombies whose middle lies over a button are passed over,
    // so a farther one may be chosen. With nobody left to shoot at, the finger is lifted. The
    // target points into the given state, which must outlive the call.
    void aim(const BattleState& state) {
        const BattleState::Target* target = nullptr;
        for (const BattleState::Target& zombie : state.zombies) {
            const eng::Vec2 p{zombie.area.midX(), zombie.area.midY()};
            if (!zombie.attackable || nearAButton(p)) continue;
            // The distance is judged by position while the finger goes to the middle of the area.
            // On equal y the earlier zombie in the list stays chosen.
            if (target == nullptr || zombie.position.y < target->position.y) target = &zombie;
        }
        if (target == nullptr) {
            liftFinger();
            return;
        }
        const eng::Vec2 p{target->area.midX(), target->area.midY()};
        holdFinger(p);
    }

    void answerDialog(const BattleState& state) {
        // The last dialog in the list is answered first; others wait for a later pass, which reads
        // a fresh state.
        const int tag = state.dialogs.back();
        if (tag == GuideLayer::kTagRocket || tag == GuideLayer::kTagNuclear) {
            passBombGuide(tag, state);
        } else if (tag == GuideLayer::kTagWeaponSwitch) {
            seconds(0.3);
            tap({400.0f, 240.0f});
        } else {
            answerBoard();
        }
    }

    // Notes when the guide came and how many bombs it brought, then closes it and uses the bomb.
    // The count has to be read before the launch: with 3 rockets at the start and 4 now,
    // rocketsGiven becomes 1, but after firing the difference would be lost.
    void passBombGuide(int tag, const BattleState& state) {
        const int type = tag == GuideLayer::kTagRocket ? Bomb::kRocket : Bomb::kNuclear;
        (tag == GuideLayer::kTagRocket ? seen.rocketGuideAtSpawn : seen.nuclearGuideAtSpawn) = state.spawnCount;
        (type == Bomb::kRocket ? seen.rocketsGiven : seen.nuclearsGiven) = Bomb::getBomb(type)->getCount() - m_bombsAtStart[type];
        seconds(0.3);
        tap({400.0f, 240.0f});
        if (type == Bomb::kRocket) {
            launchRocket();
        } else {
            tap(battle()->bombButtons[Bomb::kNuclear].position);
        }
    }

    // Drags the rocket from its button onto the zombie nearest the wall.
    void launchRocket() {
        // Waits at most 600 frames for the button, then carries on either way. The state is taken
        // only after the wait, because the zombies have moved since the guide was passed.
        for (int i = 0; i < 600 && !battle()->bombButtons[Bomb::kRocket].ready; ++i) frames(1);
        const BattleState state = *battle();
        if (state.zombies.empty()) return;
        const auto nearest = std::min_element(state.zombies.begin(), state.zombies.end(),
                                              [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
        const eng::Vec2 from = state.bombButtons[Bomb::kRocket].position;
        const eng::Vec2 to = nearest->position;
        driver->touchDown(kFinger, from);
        frames(1);
        for (int step = 1; step <= 10; ++step) {
            // Ten even steps make it a drag instead of a jump. From (100, 50) to (400, 250), step
            // 3 puts the finger at (190, 110). The goal stays where the zombie stood when the drag
            // began.
            driver->touchMove(kFinger, from + (to - from) * (static_cast<float>(step) / 10.0f));
            frames(1);
        }
        driver->touchUp(kFinger, to);
        frames(1);
    }

    // A reward board: its buttons (the gun first, for a gun reward) are
    // tapped once the view says they take a tap.
    void answerBoard() {
        // The board answered here is the last child of the dialog layer, and its type decides
        // which counter goes up.
        eng::Node* board = world()->getDialogLayer()->children().back();
        if (dynamic_cast<RenWuJiangLiDialog*>(board) != nullptr) ++seen.taskBoards;
        if (dynamic_cast<HuoDeWuQiDialog*>(board) != nullptr) ++seen.gunBoards;
        // Holds a reference, so that the loop can still ask the board for its parent after a tap
        // has taken it off the layer.
        const eng::Ref<eng::Node> kept(board);
        // Up to 20 tries half a second apart, ten seconds of waiting in all. The buttons are read
        // anew on each try, since the list may still be empty.
        for (int tries = 0; tries < 20 && board->parent() != nullptr; ++tries) {
            seconds(0.5);
            const std::vector<eng::Rect> buttons = battle()->dialogButtons;
            if (!buttons.empty()) tap({buttons.front().midX(), buttons.front().midY()});
        }
    }

    // Waits up to 300 frames for the gift layer, lets the gifts land with a tenth of a second to
    // spare, then taps exactly as often as the layer needs to close.
    void openGifts() {
        for (int i = 0; i < 300 && dialog(BaseGameWorld::kTagWinTouch) == nullptr; ++i) frames(1);
        ASSERT_NE(dialog(BaseGameWorld::kTagWinTouch), nullptr) << "the gift layer";
        seconds(WinTouchLayer::kLandingSeconds + 0.1);
        for (int i = 0; i < WinTouchLayer::kClosingTap; ++i) tap({500.0f, 110.0f});
    }

    // Must run before the first bomb guide; otherwise the zeros in m_bombsAtStart make the whole
    // stock look like a gift.
    void rememberBombs() {
        for (int type = 0; type < Bomb::kCount; ++type) m_bombsAtStart[type] = Bomb::getBomb(type)->getCount();
    }

    Seen seen;

private:
    int m_bombsAtStart[Bomb::kCount] = {};
};

TEST_F(LevelBattleFlowTest, TheFirstLevelIsWonWithItsGuidesRewardsGiftsAndMedalsThenTheNextOneStarts) {
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, 0};
    ASSERT_TRUE(reachScreen(GameScene::kScreenLoading));
    seconds(4.0);
    // Taken while still on the loading screen, as the baseline that the leftover check at the end
    // compares with.
    const std::size_t timersBeforeBattle = timerCount();
    ASSERT_TRUE(reachScreen(GameScene::kScreenLevelBattle));
    // This reference keeps the world alive after the scene has let go of it, so that the last
    // check can examine it.
    eng::Ref<BaseGameWorld> kept(world());
    rememberBombs();
    ASSERT_TRUE(Weapon::getWeapon(1)->isLocked()) << "the uzi is still to be won";
    playUntilOver(400.0);

    // A copy, because later calls to battle() show the state after the gifts, while the checks
    // below need the moment of victory.
    const BattleState won = *battle();
    ASSERT_EQ(won.gameOver, BaseGameWorld::kWon) << "kills " << won.killNum << " of " << won.totalEnemies
                                                 << ", wall " << won.wallHp;
    EXPECT_EQ(won.killNum, 52);
    EXPECT_EQ(seen.rocketGuideAtSpawn, 23);
    EXPECT_EQ(seen.nuclearGuideAtSpawn, 48);
    EXPECT_EQ(seen.rocketsGiven, 1);
    EXPECT_EQ(seen.nuclearsGiven, 1);
    EXPECT_EQ(seen.gunBoards, 1) << "the uzi at the first fat kill";
    EXPECT_FALSE(Weapon::getWeapon(1)->isLocked());
    EXPECT_GE(seen.taskBoards, 1) << "first blood";
    EXPECT_FALSE(GameLevel::get(1)->isLocked());

    const int goldBeforeGifts = GameView::gold();
    const int earnedBeforeGifts = won.battleGolden;
    openGifts();
    EXPECT_EQ(GameView::gold(), goldBeforeGifts + 30);
    EXPECT_EQ(battle()->battleGolden, earnedBeforeGifts + 30);

    auto* result = dynamic_cast<GameResultLayer*>(dialog(BaseGameWorld::kTagResult));
    ASSERT_NE(result, nullptr) << "the result follows the gifts";
    // The expected medals come from the wall's remaining blood through the game's own rule, so the
    // test does not depend on how much damage this run took.
    const int medals = GameWorld::medalsFor(world()->getBloodProgress()->percentage());
    EXPECT_EQ(result->getMedalCount(), medals);
    EXPECT_GE(medals, 1);
    // The wait grows with the medals: three of them make 0.3 * 3 + 1.5 = 2.4 seconds.
    seconds(0.3 * medals + 1.5);  // medals, buttons, then the slide to the lottery
    tapItem(result->getFirstItem());   // next
    EXPECT_EQ(GameView::screen(), GameScene::kScreenWeapons);
    EXPECT_EQ(scene()->getCurrentLevel(), 1);
    EXPECT_EQ(scene()->getGameWorld(), nullptr);
    // Only the levels page is left to go back to; the finished battle must not be on the stack.
    ASSERT_EQ(GameView::pages().size(), 1u);
    EXPECT_EQ(GameView::pages().front().screen, GameScene::kScreenLevels);
    EXPECT_EQ(scene()->getWeaponsLayer()->getEntryMode(), GameScene::kWeaponsBeforeSecondLevel);
    ASSERT_TRUE(battle().has_value()) << "the report still shows how the battle ended";
    EXPECT_EQ(battle()->gameOver, BaseGameWorld::kWon);
    // The reference is moved in, so this test holds none of its own while the check looks for
    // leftovers.
    expectNothingLeftOf(std::move(kept), timersBeforeBattle, "won, next");
}

TEST_F(LevelBattleFlowTest, TheSecondLevelShowsTheWeaponGuideAtEveryStartButNotOnItsReturn) {
    GameLevel::get(1)->setLocked(false);
    GameLevel::get(1)->saveLocked();
    ASSERT_TRUE(startLevel(1));
    ASSERT_NE(dialog(GuideLayer::kTagWeaponSwitch), nullptr);
    EXPECT_TRUE(battle()->paused);
    EXPECT_TRUE(GameManager::sharedInstance()->isWeaponChangeTip());
    seconds(0.3);
    tap({400.0f, 240.0f});
    EXPECT_EQ(dialog(GuideLayer::kTagWeaponSwitch), nullptr);
    EXPECT_FALSE(battle()->paused);

    tap({763.0f, 446.0f});  // change weapons
    EXPECT_EQ(GameView::screen(), GameScene::kScreenWeapons);
    EXPECT_EQ(scene()->getWeaponsLayer()->getEntryMode(), GameScene::kWeaponsDuringSecondLevel);
    // A weapon change in mid-battle puts the battle on the page stack, whereas a finished battle
    // leaves nothing there. Going back takes it off again, hence one page afterwards.
    ASSERT_EQ(GameView::pages().size(), 2u);
    EXPECT_EQ(GameView::pages().back().screen, GameScene::kScreenLevelBattle);
    scene()->getWeaponsLayer()->onBackSelected(nullptr);
    frames(1);
    EXPECT_EQ(GameView::screen(), GameScene::kScreenLevelBattle);
    EXPECT_EQ(GameView::pages().size(), 1u);
    EXPECT_EQ(dialog(GuideLayer::kTagWeaponSwitch), nullptr) << "no guide on the return";
    // The return brings a different dialog, and the battle stays paused until that one is tapped
    // away.
    ASSERT_NE(dialog(BaseGameWorld::kTagTouchContinue), nullptr);
    EXPECT_TRUE(battle()->paused);
    tap({400.0f, 300.0f});
    EXPECT_FALSE(battle()->paused);

    tap({37.0f, 443.0f});  // pause
    seconds(0.5);
    tap({400.0f, 207.0f});  // retry
    EXPECT_EQ(GameView::screen(), GameScene::kScreenWeapons);
    scene()->getWeaponsLayer()->onBeginBattleSelected(nullptr);
    ASSERT_TRUE(reachScreen(GameScene::kScreenLevelBattle));
    EXPECT_NE(dialog(GuideLayer::kTagWeaponSwitch), nullptr) << "a new start shows it again";
}

// One case: the level that is won, then the screen, the depth of the page stack and the current
// level expected after asking for the next one.
struct GoingOn {
    int won;
    int screen;
    std::size_t pages;
    int levelAfter;
};

class GoOnAfterWinTest : public BattleRun, public ::testing::WithParamInterface<GoingOn> {};

TEST_P(GoOnAfterWinTest, NextGoesToTheWeaponsScreenOrAfterAMapsLastLevelToTheMaps) {
    const GoingOn& c = GetParam();
    ASSERT_TRUE(startLevel(c.won));
    // With no enemies left to beat, the next frame declares the win, so no fight has to be played.
    world()->setTotalEnemies(0);
    frames(1);
    ASSERT_EQ(battle()->gameOver, BaseGameWorld::kWon);
    world()->sendEvent(GameWorld::kEventNextLevel);
    EXPECT_EQ(GameView::screen(), c.screen);
    EXPECT_EQ(GameView::pages().size(), c.pages);
    EXPECT_EQ(scene()->getCurrentLevel(), c.levelAfter);
    EXPECT_EQ(world(), nullptr);
}

// Levels count from 0, so 9 closes the first map: the maps screen opens and the level stays 9.
// After 10 the weapons screen opens for level 11, with one page behind it. After 99 there is no
// further level, and the levels screen opens.
INSTANTIATE_TEST_SUITE_P(Levels, GoOnAfterWinTest,
                         ::testing::Values(GoingOn{9, GameScene::kScreenMaps, 0, 9},
                                           GoingOn{10, GameScene::kScreenWeapons, 1, 11},
                                           GoingOn{99, GameScene::kScreenLevels, 0, 99}));

TEST_F(LevelBattleFlowTest, BackFromAStartedLevelShowsTheLevelsOfItsMap) {
    ASSERT_TRUE(startLevel(12));
    world()->sendEvent(GameWorld::kEventBack);
    EXPECT_EQ(GameView::screen(), GameScene::kScreenLevels);
    EXPECT_TRUE(GameView::pages().empty());
    ASSERT_NE(scene()->getGameLevelLayer()->getGameMap(), nullptr);
    // Level 12 belongs to the second map, which has index 1.
    EXPECT_EQ(scene()->getGameLevelLayer()->getGameMap()->getIndex(), 1);
}

TEST_F(LevelBattleFlowTest, TheFirstLevelIsLostWithoutAShotAndRetriedThroughTheWeaponsScreen) {
    ASSERT_TRUE(startLevel(0));
    // At most 600 rounds of half a second, some 300 seconds, for the zombies to bring the wall
    // down.
    for (int i = 0; i < 600 && battle()->gameOver == 0; ++i) {
        // Only the guides are tapped, and they swallow the tap.
        if (!battle()->dialogs.empty()) tap({400.0f, 240.0f});
        seconds(0.5);
    }
    ASSERT_EQ(battle()->gameOver, BaseGameWorld::kLost);
    EXPECT_EQ(battle()->killNum, 0);
    EXPECT_EQ(battle()->wallHp, 0);
    EXPECT_TRUE(battle()->paused);
    EXPECT_TRUE(GameLevel::get(1)->isLocked()) << "a defeat opens nothing";
    seconds(3.5);
    auto* result = dynamic_cast<GameResultLayer*>(dialog(BaseGameWorld::kTagResult));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getMedalCount(), 0);
    tapItem(result->getSecondItem());  // retry
    EXPECT_EQ(GameView::screen(), GameScene::kScreenWeapons);
    EXPECT_EQ(world(), nullptr);
    ASSERT_EQ(GameView::pages().size(), 1u);
    EXPECT_EQ(battle()->gameOver, BaseGameWorld::kLost) << "the report keeps the ended battle";

    scene()->getWeaponsLayer()->onBeginBattleSelected(nullptr);
    ASSERT_TRUE(reachScreen(GameScene::kScreenLevelBattle));
    EXPECT_EQ(battle()->gameOver, 0) << "a new battle of the same level";
    EXPECT_EQ(battle()->level, 0);
    EXPECT_EQ(battle()->wallHp, battle()->wallHpMax);
}

TEST_F(LevelBattleFlowTest, AStartedLevelTakesTouchesWhereTheScreensBehindItHaveButtons) {
    GameLevel::get(3)->setLocked(false);
    GameLevel::get(3)->saveLocked();
    ASSERT_TRUE(startLevel(3));
    // The level screen's daily task button and the weapons screen's begin
    // and unlock buttons lie there, on screens that were never shown.
    for (const eng::Vec2 at : {eng::Vec2{46.0f, 239.0f}, eng::Vec2{700.0f, 40.0f}, eng::Vec2{680.0f, 135.0f}}) {
        driver->touchDown(1, at);
        frames(1);
        // Has to be read while the finger is still down, before touchUp ends the touch.
        EXPECT_TRUE(battle()->touchFollowed) << at.x << "," << at.y;
        driver->touchUp(1, at);
        frames(1);
        EXPECT_EQ(GameView::screen(), GameScene::kScreenLevelBattle);
    }
    EXPECT_FALSE(scene()->getGameLevelLayer()->isVisible());
    EXPECT_FALSE(scene()->getWeaponsLayer()->isVisible());
}
