/*
 * Checks the map screen, the level carousel of a map and the daily task dialog. The screens take
 * what they show from shared tables of maps and levels and from the game manager, so a test
 * changes locks or counters first and shows the screen afterwards. Touches go through the driver,
 * either as whole taps or as separate down, move and up steps, and frames are run by hand between
 * them. Results are read from the recorded events, the sounds and the nodes' positions, scales and
 * visibility. The show helpers clear the recorder, which leaves a test with the events it caused
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/CallJava.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameMap.h"
#include "game/core/Res.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/CampaignFixture.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/dialogs/DailyTaskLayer.h"
#include "game/ui/screens/GameLevelLayer.h"
#include "game/ui/screens/GameLevelNode.h"
#include "game/ui/screens/GameMapsLayer.h"
#include "game/ui/screens/MapItemNode.h"

namespace {

class MapsScreenTest : public CampaignFixture {
protected:
    GameMapsLayer* showMaps() {
        GameMapsLayer* maps = listenTo(GameMapsLayer::create(), recorder);
        scene->addChild(maps);
        // The screen is shown after it joined the scene, and the 0.2 s let it settle. Events sent
        // on the way are then dropped.
        maps->show();
        runSeconds(0.2);
        recorder.events.clear();
        return maps;
    }
    static void openMaps(std::initializer_list<int> open) {
        // Locks everything before opening the listed maps, so the result does not depend on which
        // maps were open before. The table is shared, so a screen already on show reads the same
        // entries.
        for (GameMap& map : GameMap::s_all) map.setLocked(true);
        for (int index : open) GameMap::s_all[index].setLocked(false);
    }
    // Finds the tile whose glow action is running, or -1 if none is. It also checks that no second
    // tile glows and that the glowing one bobs, so each caller gets these two rules tested as
    // well.
    static int currentTile(const GameMapsLayer* maps) {
        int glowing = -1;
        for (int i = 0; i < GameMap::kCount; ++i) {
            const MapItemNode* tile = maps->getMapItems()[i];
            if (tile->getGlowSprite()->getActionByTag(MapItemNode::kTagGlow) == nullptr) continue;
            EXPECT_EQ(glowing, -1) << "only one tile glows";
            EXPECT_NE(tile->getPictureSprite()->getActionByTag(MapItemNode::kTagBob), nullptr) << "and it bobs";
            glowing = i;
        }
        return glowing;
    }

    EventRecorder recorder;
};

TEST_F(MapsScreenTest, AFreshInstallOpensTheFirstMapOnly) {
    GameMapsLayer* maps = showMaps();
    EXPECT_STREQ(maps->getName(), "GameMapsLayer");
    EXPECT_EQ(currentTile(maps), 0);
    for (int i = 0; i < GameMap::kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(maps->getMapItems()[i]->getLockSprite()->isVisible(), i != 0);
        EXPECT_EQ(maps->getMapItems()[i]->position(), GameMapsLayer::kTilePositions[i]);
        EXPECT_TRUE(shows(maps->getMapItems()[i]->getPictureSprite(), GameMap::s_all[i].getPicture()));
        EXPECT_TRUE(shows(maps->getMapItems()[i]->getNameSprite(), GameMap::s_all[i].getNamePicture()));
    }
}

TEST_F(MapsScreenTest, TheCurrentTileIsTheHighestOpenMap) {
    const struct {
        std::initializer_list<int> open;
        // In the second case map 4 stays locked, so the search must not stop at the first gap.
        // With no map open, tile 0 is still the current one.
        int current;
    } cases[] = {{{0, 1, 2, 3}, 3}, {{0, 1, 2, 3, 5}, 5}, {{}, 0}};
    GameMapsLayer* maps = showMaps();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // The current tile is chosen on show, so the screen is hidden while the locks change.
        maps->hide();
        openMaps(c.open);
        maps->show();
        runSeconds(0.2);
        EXPECT_EQ(currentTile(maps), c.current);
    }
}

TEST_F(MapsScreenTest, ATileThatIsNoLongerCurrentComesToRest) {
    GameMapsLayer* maps = showMaps();
    runSeconds(1.0);  // halfway through the fade out and into the bob down
    const MapItemNode* first = maps->getMapItems()[0];
    // These two checks make sure that the tile really is in mid-movement; otherwise the reset
    // below would pass without any work.
    ASSERT_LT(first->getGlowSprite()->opacity(), 255);
    ASSERT_NE(first->getPictureSprite()->position(), MapItemNode::kPicturePosition);
    maps->hide();
    openMaps({0, 1});
    maps->show();
    runSeconds(1.0);
    EXPECT_EQ(currentTile(maps), 1);
    // Stopping the actions would freeze the tile half faded and out of place, so opacity and
    // position have to be put back too.
    EXPECT_EQ(first->getGlowSprite()->opacity(), 255);
    EXPECT_EQ(first->getPictureSprite()->position(), MapItemNode::kPicturePosition);
}

TEST_F(MapsScreenTest, AnOpenTileReportsItsMapAndALockedOneOnlyClicks) {
    openMaps({0, 1});
    GameMapsLayer* maps = showMaps();
    tap(GameMapsLayer::kTilePositions[1]);
    ASSERT_EQ(recorder.ids(), (std::vector<int>{GameMapsLayer::kEventMapChosen}));
    // The event carries a pointer to the entry in the shared table, not to a copy, so comparing
    // addresses is enough.
    EXPECT_EQ(recorder.events[0].data, &GameMap::s_all[1]);
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);

    recorder.events.clear();
    // Down and up are sent separately, so that the scale can be read while the finger is still on
    // the tile.
    driver->touchDown(1, GameMapsLayer::kTilePositions[2]);
    runFrames(1);
    EXPECT_FLOAT_EQ(maps->getMapItems()[2]->scale(), GameMapsLayer::kTileScale) << "a locked tile does not shrink";
    driver->touchUp(1, GameMapsLayer::kTilePositions[2]);
    runFrames(1);
    EXPECT_TRUE(recorder.events.empty());
    // The total is 2 because the click of the open tile is still counted. A locked tile makes the
    // sound but sends no event.
    EXPECT_EQ(effectPlays(Res::sound::s_click), 2);
}

TEST_F(MapsScreenTest, ATouchMustStartAndEndOnTheSameTile) {
    GameMapsLayer* maps = showMaps();
    driver->touchDown(1, GameMapsLayer::kTilePositions[0]);
    runFrames(1);
    EXPECT_FLOAT_EQ(maps->getMapItems()[0]->scale(), GameMapsLayer::kPressedScale);
    driver->touchDown(2, GameMapsLayer::kTilePositions[0]);  // a second finger is swallowed
    driver->touchUp(2, GameMapsLayer::kTilePositions[0]);
    // The first finger started on tile 0 but lifts away from it: the tile returns to its normal
    // scale and nothing is chosen.
    driver->touchUp(1, {400.0f, 460.0f});
    runFrames(1);
    EXPECT_FLOAT_EQ(maps->getMapItems()[0]->scale(), GameMapsLayer::kTileScale);
    // The other way round: the touch starts off the tile and ends on it, which does not count
    // either.
    driver->touchDown(1, {400.0f, 240.0f});
    driver->touchUp(1, GameMapsLayer::kTilePositions[0]);
    runFrames(1);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 0);
}

TEST_F(MapsScreenTest, EveryTileLiesInsideTheScreenUnderTheTitleBarAndClearOfTheOthers) {
    constexpr float kTitleBarBottom = 414.0f;
    GameMapsLayer* maps = showMaps();
    for (int i = 0; i < GameMap::kCount; ++i) {
        SCOPED_TRACE(i);
        const eng::Rect tile = worldBox(maps->getMapItems()[i]);
        EXPECT_GE(tile.minX(), 0.0f);
        EXPECT_LE(tile.maxX(), 800.0f);
        EXPECT_GE(tile.minY(), 0.0f);
        // The picture bobs 10 points above its place on the current tile.
        EXPECT_LE(worldBox(maps->getMapItems()[i]->getPictureSprite()).maxY() + 10.0f * GameMapsLayer::kTileScale, kTitleBarBottom);
        // Comparing with the tiles before this one covers each pair once.
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(tile.intersectsRect(worldBox(maps->getMapItems()[j]))) << "covers tile " << j;
        }
    }
}

TEST_F(MapsScreenTest, ATapWhereTwoTilesOverlapChoosesTheOneDrawnOnTop) {
    openMaps({3, 4});
    GameMapsLayer* maps = showMaps();
    // Tile 4, added after tile 3, is drawn over it; put it half over it.
    maps->getMapItems()[4]->setPosition(GameMapsLayer::kTilePositions[3] + eng::Vec2{40.0f, 0.0f});
    // This point is 20 to the right of the centre of tile 3 and 20 to the left of the centre of
    // tile 4, so both tiles contain it. Both maps are open, so the order of drawing decides and
    // not a lock.
    tap(GameMapsLayer::kTilePositions[3] + eng::Vec2{20.0f, 0.0f});
    ASSERT_EQ(recorder.ids(), (std::vector<int>{GameMapsLayer::kEventMapChosen}));
    EXPECT_EQ(recorder.events[0].data, &GameMap::s_all[4]);
}

TEST_F(MapsScreenTest, BackSendsZero) {
    showMaps();
    tap({52.0f, 453.0f});
    EXPECT_EQ(recorder.ids(), (std::vector<int>{GameMapsLayer::kEventBack}));
}

// The carousel of the first map: level k stands at 400 + 376 k when the
// first is centred (frames 346 wide, 30 apart).
class LevelScreenTest : public CampaignFixture {
protected:
    static constexpr float kCentre = 400.0f;
    static constexpr float kSpacing = 376.0f;
    static constexpr float kRowY = 264.0f;

    GameLevelLayer* showLevels(int map = 0) {
        // The layer is created on the first call and used again later, so a second call within a
        // test shows the same carousel once more. The map has to be set before the show.
        if (levels == nullptr) {
            levels = listenTo(GameLevelLayer::create(), recorder);
            scene->addChild(levels);
        }
        levels->setGameMap(&GameMap::s_all[map]);
        levels->show();
        runFrames(1);
        recorder.events.clear();
        return levels;
    }
    float itemX(int k) const { return levels->getItemLayer()->children()[k]->position().x; }
    // A swipe of `travel` points to the right (negative: to the left), in
    // steps of 10, then the snap.
    void swipe(float travel, bool settle = true) {
        // The swipe runs at height 150, well below the centre of the row at 264.
        const eng::Vec2 from{400.0f, 150.0f};
        driver->touchDown(1, from);
        runFrames(1);
        // A travel of -60 gives 6 moves, down to x 340, with a frame after each. Any rest below 10
        // points is covered by the touch up, which ends at the exact distance.
        const int steps = static_cast<int>(std::fabs(travel) / 10.0f);
        for (int i = 1; i <= steps; ++i) {
            driver->touchMove(1, from + eng::Vec2{std::copysign(10.0f * i, travel), 0.0f});
            runFrames(1);
        }
        driver->touchUp(1, from + eng::Vec2{travel, 0.0f});
        runFrames(1);
        // Without settling, the method returns while the snap is still running, which the test of
        // touches during the snap needs.
        if (settle) runSeconds(GameLevelLayer::kSnapSeconds + 0.05);
    }
    int visibleCurrentDot() const {
        const auto& dots = levels->getDotLayer()->children();
        int shown = -1;
        // Each level has two dots in a row among the children, and the odd one marks the current
        // page: child 5 belongs to page 5 / 2 = 2. The result is -1 if no marker is visible.
        for (size_t i = 1; i < dots.size(); i += 2) {
            if (dots[i]->isVisible()) shown = static_cast<int>(i / 2);
        }
        return shown;
    }

    GameLevelLayer* levels = nullptr;
    EventRecorder recorder;
};

TEST_F(LevelScreenTest, TheFirstShowCentresTheFirstLevel) {
    showLevels();
    ASSERT_EQ(levels->getItemLayer()->children().size(), 10u);
    ASSERT_EQ(levels->getDotLayer()->children().size(), 20u);
    EXPECT_EQ(levels->getPageLabel()->string(), "1");
    EXPECT_EQ(visibleCurrentDot(), 0);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        auto* item = static_cast<GameLevelNode*>(levels->getItemLayer()->children()[k]);
        EXPECT_FLOAT_EQ(item->position().x, kCentre + kSpacing * k);
        EXPECT_FLOAT_EQ(item->position().y, kRowY);
        EXPECT_EQ(item->getLockSprite()->isVisible(), k != 0);
        EXPECT_TRUE(shows(item->getTaskSprite(), GameLevel::get(k)->getPicture()));
        // The scale falls with the distance from the centre: level 1 stands 376 points away, which
        // gives 1 - 0.3 * 376 / 400 = 0.718.
        EXPECT_NEAR(item->scale(), k == 0 ? 1.0f : 1.0f - 0.3f * kSpacing * k / kCentre, 1e-5);
    }
}

TEST_F(LevelScreenTest, ASwipeSnapsToTheNeighbourOnlyWhenItComesWithinTheSnapDistance) {
    // The neighbour's left edge starts at 776 - 173 = 603; it must reach 550.
    const struct {
        float travel;
        // The edge has to move 603 - 550 = 53 points, so 40 is too short and 60 is enough, in both
        // directions. The swipes build on each other: the pages run 0, 1, 2, 2, 1.
        int page;
    } cases[] = {{-40.0f, 0}, {-60.0f, 1}, {-60.0f, 2}, {40.0f, 2}, {60.0f, 1}};
    showLevels();
    int rolls = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        const int before = levels->getCurPage();
        swipe(c.travel);
        EXPECT_EQ(levels->getCurPage(), c.page);
        EXPECT_FLOAT_EQ(itemX(c.page), kCentre);
        EXPECT_FLOAT_EQ(levels->getItemLayer()->children()[c.page]->scale(), 1.0f);
        EXPECT_EQ(levels->getPageLabel()->string(), std::to_string(c.page + 1));
        EXPECT_EQ(visibleCurrentDot(), c.page);
        // The page sound belongs to a real change of page. Snapping back after a short swipe is
        // silent, so the total after the five swipes is 3.
        if (c.page != before) ++rolls;
        EXPECT_EQ(effectPlays(Res::sound::s_roll_page), rolls);
        EXPECT_FALSE(levels->getAdjusting());
    }
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(LevelScreenTest, TheEndsNeverPassTheCentre) {
    showLevels();
    driver->touchDown(1, {400.0f, 150.0f});
    runFrames(1);
    for (int x = 420; x <= 700; x += 20) {
        driver->touchMove(1, {static_cast<float>(x), 150.0f});
        runFrames(1);
    }
    // Read while the finger is still down, so the limit holds during the drag and is not just the
    // work of the snap.
    EXPECT_FLOAT_EQ(itemX(0), kCentre) << "dragging right from the first level moves nothing";
    driver->touchUp(1, {700.0f, 150.0f});
    runSeconds(0.3);
    // Nine turns lead from the first level to the last of ten, so twelve swipes also push against
    // the end.
    for (int i = 0; i < 12; ++i) swipe(-300.0f);
    EXPECT_EQ(levels->getCurPage(), 9);
    EXPECT_FLOAT_EQ(itemX(9), kCentre) << "nor left from the last";
}

TEST_F(LevelScreenTest, ATapStartsTheCentredLevelOnly) {
    // Level 1 is opened so that the ignored tap on it further down cannot be put down to a lock.
    GameLevel::get(1)->setLocked(false);
    showLevels();
    // Under 12 points of travel is still a tap.
    driver->touchDown(1, {400.0f, 264.0f});
    driver->touchMove(1, {411.0f, 264.0f});
    driver->touchUp(1, {411.0f, 264.0f});
    runFrames(2);
    ASSERT_EQ(recorder.ids(), (std::vector<int>{GameLevelLayer::kEventLevelChosen}));
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);

    recorder.events.clear();
    // The neighbour is centred at 776, and the frame in the middle ends at 400 + 173 = 573, so x
    // 700 lies on the neighbour alone.
    tap({700.0f, 264.0f});  // on the open neighbour, level 1
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
}

// Copies the level index, which lives only during the call.
struct ChosenLevel : IEventListener {
    // The event's data points to an int that is gone after the call, so it is copied here. A
    // recorder that keeps the pointer could not be asked for the index later.
    void onEvent(const Event& event) {
        if (event.id == GameLevelLayer::kEventLevelChosen) index = *static_cast<const int*>(event.data);
    }
    // Stays at -1 if no level was reported, which no expected index equals.
    int index = -1;
};

TEST_F(LevelScreenTest, TheChosenLevelIsReportedByItsGlobalIndex) {
    for (int map : {0, 3, 9}) {
        SCOPED_TRACE(map);
        // The first level of a map has the global index map * kPerMap. It has to be open, since a
        // tap on a locked level brings up the alert instead of an event.
        GameLevel::get(map * GameLevel::kPerMap)->setLocked(false);
        showLevels(map);
        ChosenLevel chosen;
        levels->setListener(&chosen, IEventListener::handlerOf(&ChosenLevel::onEvent));
        tap({400.0f, 264.0f});
        EXPECT_EQ(chosen.index, map * GameLevel::kPerMap);
        levels->hide();
    }
}

TEST_F(LevelScreenTest, ALockedLevelShowsTheAlertAndSendsNothing) {
    Res::str::checkInit();
    showLevels();
    // A swipe of 100 points is beyond the 53 needed, so it centres level 1, which is still locked.
    swipe(-100.0f);
    ASSERT_EQ(levels->getCurPage(), 1);
    tap({400.0f, 264.0f});
    const auto alerts = alertsOn(levels);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->getMessageLabel()->string(), Res::str::getStr(Res::str::s_passPrevLevel));
    EXPECT_EQ(alerts[0]->getNegativeItem(), nullptr);
    // The alert just informs: it has one button, and nobody listens for the answer.
    EXPECT_EQ(alerts[0]->getListener(), nullptr);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 0);
}

TEST_F(LevelScreenTest, TouchesDuringTheSnapAreIgnored) {
    showLevels();
    swipe(-100.0f, false);
    // The second touch below has to fall into the running snap, so the test stops here if the snap
    // is not under way.
    ASSERT_TRUE(levels->getAdjusting());
    driver->touchDown(2, {400.0f, 150.0f});
    // 200 points to the left would be enough to turn another page, so ending on page 1 and not 2
    // shows that the touch was dropped.
    driver->touchMove(2, {200.0f, 150.0f});
    driver->touchUp(2, {200.0f, 150.0f});
    runFrames(2);
    EXPECT_TRUE(levels->getTouches().empty());
    runSeconds(0.3);
    EXPECT_EQ(levels->getCurPage(), 1) << "the second swipe did not count";
    EXPECT_FLOAT_EQ(itemX(1), kCentre);
}

TEST_F(LevelScreenTest, EachShowCentresTheFirstLevelAgain) {
    showLevels();
    // Leaves the carousel on page 1 first, as the reset on the next show would otherwise not be
    // visible.
    swipe(-100.0f);
    levels->hide();
    showLevels();
    EXPECT_EQ(levels->getCurPage(), 0);
    EXPECT_FLOAT_EQ(itemX(0), kCentre);
    EXPECT_EQ(levels->getPageLabel()->string(), "1");
}

TEST_F(LevelScreenTest, TheDailyTaskButtonReportsClearsTheTipAndOpensTheTasks) {
    GameManager* manager = GameManager::sharedInstance();
    // Sets the tip for today, so that the flag is visible and the tap has something to clear.
    manager->setValDayInt(GameManager::DailyTaskTip, 1);
    showLevels();
    EXPECT_TRUE(levels->getNewFlag()->isVisible());
    tap({46.0f, 239.0f});
    EXPECT_EQ(reports, (std::vector<int>{CallJava::kReportDailyTaskSeen}));
    EXPECT_FALSE(levels->getNewFlag()->isVisible());
    EXPECT_FALSE(manager->hasDailyAwardTip());
    int dialogs = 0;
    // Adds 1 for each child that is a task dialog, so a dialog opened twice would be noticed.
    for (eng::Node* child : levels->children()) dialogs += dynamic_cast<DailyTaskLayer*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1);
    // Showing the screen again reads the tip anew, which proves that it was cleared in the manager
    // and not just hidden on this screen.
    levels->hide();
    showLevels();
    EXPECT_FALSE(levels->getNewFlag()->isVisible()) << "the tip stays cleared";
}

// Adds nothing to the fixture; it gives the dialog tests a group of their own.
class DailyTaskScreenTest : public CampaignFixture {};

// Kills count towards two rows, so 150 kills read 100/100 in one and 150/200 in the other.
// Progress stops at the goal, as 201 kills show 200/200, and reaching the goal exactly is enough:
// 30 rockets finish their row, while 19 nuclear bombs of 20 do not.
TEST_F(DailyTaskScreenTest, RowsShowTodaysProgressUpToTheGoalAndMarkFinishedTasks) {
    const struct {
        int kills, fatKills, rockets, nuclears;
        std::vector<std::string> texts;
        std::vector<bool> done;
    } cases[] = {
        {0, 0, 0, 0, {"(0/1)", "(0/100)", "(0/200)", "(0/200)", "(0/30)", "(0/20)"}, {0, 0, 0, 0, 0, 0}},
        {150, 0, 30, 19, {"(1/1)", "(100/100)", "(150/200)", "(0/200)", "(30/30)", "(19/20)"}, {1, 1, 0, 0, 1, 0}},
        {201, 250, 31, 20, {"(1/1)", "(100/100)", "(200/200)", "(200/200)", "(30/30)", "(20/20)"}, {1, 1, 1, 1, 1, 1}},
    };
    GameManager* manager = GameManager::sharedInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kills);
        // The counters are set before the dialog is created, because the rows are read straight
        // after create() without a show. For the same reason each case makes a new dialog.
        manager->setEnemyKillNum(c.kills);
        manager->setEnemyFatKillNum(c.fatKills);
        manager->setRocketUseNum(c.rockets);
        manager->setNuclearUseNum(c.nuclears);
        DailyTaskLayer* tasks = DailyTaskLayer::create();
        ASSERT_NE(tasks, nullptr);
        for (int i = 0; i < DailyTaskLayer::kTaskCount; ++i) {
            EXPECT_EQ(tasks->getProgressLabels()[i]->string(), c.texts[i]) << "row " << i;
            EXPECT_EQ(tasks->getDoneFlags()[i]->isVisible(), c.done[i]) << "row " << i;
        }
    }
}

TEST_F(DailyTaskScreenTest, TheCloseButtonSendsOneAndRemovesTheDialog) {
    EventRecorder recorder;
    DailyTaskLayer* tasks = listenTo(DailyTaskLayer::create(), recorder);
    tasks->showAt(scene, {0.0f, 0.0f}, {0.0f, 0.0f});
    runFrames(1);
    EXPECT_TRUE(tasks->isVisible()) << "no grow-in style";
    tap({661.0f, 397.0f});
    EXPECT_EQ(recorder.count(DailyTaskLayer::kEventClosed), 1);
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
    // The dialog may be destroyed once it is closed, so the test searches the scene for one and
    // does not touch the old pointer.
    for (eng::Node* child : scene->children()) EXPECT_EQ(dynamic_cast<DailyTaskLayer*>(child), nullptr);
}

}  // namespace
