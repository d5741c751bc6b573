/*
 * Walks GameScene through the campaign by sending the events its screens send, then checks the
 * current screen, the visible layers and the stack of pages. The scene handles an event before
 * sendEvent returns, so results are checked at once, without running frames. A page is pushed when
 * the weapons or loading screen is entered and records what lies behind it, and going back from
 * the weapons pops it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/core/CallJava.h"
#include "game/core/GameLevel.h"
#include "game/core/GameMap.h"
#include "game/core/GameScene.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/CampaignFixture.h"
#include "game/ui/screens/ComicsLayer.h"
#include "game/ui/screens/GameLevelLayer.h"
#include "game/ui/screens/GameMapsLayer.h"
#include "game/ui/screens/LoadingLayer.h"
#include "game/ui/screens/MainLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

using Pages = std::vector<std::pair<int, int>>;

// The campaign rows of the screen flow, driven by the events the screens
// send, from the main menu's layer.
class GameSceneCampaignTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        eng::Director::instance().runWithScene(GameScene::scene());
        game = GameScene::running();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null game.
        ASSERT_NE(game, nullptr);
        game->getMainLayer();
    }

    // Turns the pages into pairs, bottom of the stack first, so that a whole stack can be compared
    // and printed in one expectation.
    Pages pages() const {
        Pages result;
        for (const Res::Page& page : game->getPages()) result.emplace_back(page.screen, page.param);
        return result;
    }
    void chooseLevel(int index) {
        // The event carries the address of this parameter, which is gone once the function
        // returns, so the receiver has to read the index while it handles the event.
        game->getGameLevelLayer()->sendEvent(GameLevelLayer::kEventLevelChosen, &index);
    }
    int comicsLayers() const {
        int count = 0;
        // Counts the children of the scene instead of asking getComicsLayer, so a layer that the
        // scene has let go of but not removed would still be noticed.
        for (eng::Node* child : game->children()) count += dynamic_cast<ComicsLayer*>(child) != nullptr;
        return count;
    }
    WeaponsLayer* weapons() const { return game->getWeaponsLayer(); }

    GameScene* game = nullptr;
};

TEST_F(GameSceneCampaignTest, BeginReportsAndOpensTheMapsThenAMapItsLevels) {
    game->getMainLayer()->sendEvent(MainLayer::kEventBegin);
    EXPECT_EQ(reports, (std::vector<int>{CallJava::kReportMapsFromMainMenu}));
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMaps);
    EXPECT_FALSE(game->getMainLayer()->isVisible());
    EXPECT_EQ(game->getCurrentLayer(), game->getGameMapsLayer());

    game->getGameMapsLayer()->sendEvent(GameMapsLayer::kEventMapChosen, &GameMap::s_all[0]);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLevels);
    EXPECT_EQ(game->getGameLevelLayer()->getGameMap(), &GameMap::s_all[0]);
    EXPECT_FALSE(game->getGameMapsLayer()->isVisible());
    // Moving between the main menu, the maps and the levels pushes no page; the way back through
    // these screens does not depend on the stack.
    EXPECT_TRUE(pages().empty());

    game->getGameLevelLayer()->sendEvent(GameLevelLayer::kEventBack);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMaps);
    game->getGameMapsLayer()->sendEvent(GameMapsLayer::kEventBack);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMain);
    EXPECT_TRUE(game->getMainLayer()->isVisible());
}

TEST_F(GameSceneCampaignTest, TheLevelChoosesTheEntryModeAndTheFirstGoesThroughTheComics) {
    // Level 1 opens the weapons in entry mode 1, levels 5 and 99 in mode 2. Level 0 is missing
    // because it shows the comics first and has its own test.
    const struct {
        int level;
        int screen;
        int entryMode;
    } cases[] = {{1, GameScene::kScreenWeapons, 1}, {5, GameScene::kScreenWeapons, 2}, {99, GameScene::kScreenWeapons, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        chooseLevel(c.level);
        EXPECT_EQ(game->getCurrentLevel(), c.level);
        EXPECT_EQ(game->getCurrentScreen(), c.screen);
        EXPECT_EQ(weapons()->getEntryMode(), c.entryMode);
        EXPECT_TRUE(weapons()->isVisible());
        EXPECT_EQ(pages(), (Pages{{4, 0}}));
        // Going back pops the {4, 0} pushed by the choice, which leaves the stack empty for the
        // next row.
        weapons()->sendEvent(WeaponsLayer::kEventBack);
        EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLevels);
        EXPECT_TRUE(pages().empty());
    }
    EXPECT_EQ(comicsLayers(), 0);
}

TEST_F(GameSceneCampaignTest, LevelZeroShowsANewIntroEveryTimeAndBothEndingsLeadToTheWeapons) {
    // The second round also shows that a new comics layer is made after the first one was removed.
    for (int ending : {ComicsLayer::kEventFinished, ComicsLayer::kEventSkipped}) {
        SCOPED_TRACE(ending);
        chooseLevel(0);
        EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenComics);
        ASSERT_NE(game->getComicsLayer(), nullptr);
        EXPECT_EQ(comicsLayers(), 1);
        EXPECT_EQ(pages(), (Pages{{4, 0}}));
        // The scene removes the comics layer in answer to this event, so a pointer to it must not
        // be used afterwards.
        game->getComicsLayer()->sendEvent(ending);
        EXPECT_EQ(game->getComicsLayer(), nullptr);
        EXPECT_EQ(comicsLayers(), 0);
        EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenWeapons);
        EXPECT_EQ(weapons()->getEntryMode(), 2);
        // Still a single page: the choice pushed it before the comics, and moving on to the
        // weapons does not push another, so one step back is enough.
        EXPECT_EQ(pages(), (Pages{{4, 0}}));
        weapons()->sendEvent(WeaponsLayer::kEventBack);
    }
}

TEST_F(GameSceneCampaignTest, BeginBattleFromLevelSelectionWaitsOnTheLoadingScreen) {
    chooseLevel(5);
    weapons()->sendEvent(WeaponsLayer::kEventBeginBattle);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
    // The loading page goes on top of the page for the levels. Its param is 0 for a campaign
    // battle and 1 for the endless mode.
    EXPECT_EQ(pages(), (Pages{{4, 0}, {5, 0}}));
    EXPECT_FALSE(weapons()->isVisible());
    EXPECT_TRUE(game->getLoadingLayer()->isVisible());
}

TEST_F(GameSceneCampaignTest, TheMainMenusWeaponsButtonOnlyBrowses) {
    game->getMainLayer()->sendEvent(MainLayer::kEventWeapons);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenWeapons);
    EXPECT_EQ(weapons()->getEntryMode(), WeaponsLayer::kEntryBrowse);
    // The page names where the player came from: 2 for the main menu, where the level choice above
    // pushed 4. That is what makes the same back event lead to the menu here.
    EXPECT_EQ(pages(), (Pages{{2, 0}}));
    weapons()->sendEvent(WeaponsLayer::kEventBack);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMain);
    EXPECT_TRUE(game->getMainLayer()->isVisible());
    EXPECT_TRUE(pages().empty());
}

TEST_F(GameSceneCampaignTest, OpenEndlessGoesThroughTheWeaponsToItsLoading) {
    // The endless mode counts as open when this level is not locked, so the test unlocks it
    // instead of playing up to it.
    GameLevel::get(GameScene::kEndlessUnlockLevel)->setLocked(false);
    game->getMainLayer()->sendEvent(MainLayer::kEventEndless);
    EXPECT_EQ(reports, (std::vector<int>{CallJava::kReportEndlessPressed}));
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenWeapons);
    EXPECT_EQ(weapons()->getEntryMode(), 2);
    EXPECT_EQ(pages(), (Pages{{2, 0}}));
    weapons()->sendEvent(WeaponsLayer::kEventBeginBattle);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
    EXPECT_EQ(pages(), (Pages{{2, 0}, {5, 1}}));
}

TEST_F(GameSceneCampaignTest, WeaponsEventsWithNoPageChangeNothing) {
    const int screen = game->getCurrentScreen();
    // The layer exists here without having been entered through the flow, so there is no page to
    // return to or to start a battle from. Both events must then leave the screen and the stack as
    // they were.
    game->getWeaponsLayer()->sendEvent(WeaponsLayer::kEventBack);
    game->getWeaponsLayer()->sendEvent(WeaponsLayer::kEventBeginBattle);
    EXPECT_EQ(game->getCurrentScreen(), screen);
    EXPECT_TRUE(pages().empty());
}

}  // namespace
