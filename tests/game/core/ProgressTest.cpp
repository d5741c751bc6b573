/*
 * Checks how wins open levels and maps, how those locks are stored, and how levels map to
 * battlefields, pictures and data files. The level, map and battlefield tables are static, while
 * each test has its own store, so the fixture reads the locks into the tables before each test. A
 * test that swaps or reopens the store has to call reload itself, or it would look at locks left
 * in memory. Indexes start at 0: ten maps of ten levels, so map 3 holds levels 30 to 39.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/GameLevel.h"
#include "game/core/GameMap.h"
#include "game/core/LevelTask.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/CoreFixture.h"

namespace {

// The tables live for the process; each test reads the locks of its own
// fresh store again.
class ProgressTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        reload();
    }
    // The maps are set up before anything is read. Reading replaces the locks in memory by what
    // the store holds, or by the defaults when it is empty, which undoes the unlocks of earlier
    // tests.
    static void reload() {
        GameMap::checkInit();
        for (GameMap& map : GameMap::s_all) map.readAll();
        for (GameLevel* level : GameLevel::copyAll()) level->readAll();
    }
    // Lists the indexes of the open levels in table order, so one comparison also catches a level
    // that opened by mistake.
    static std::vector<int> unlockedLevels() {
        std::vector<int> open;
        for (GameLevel* level : GameLevel::copyAll()) {
            if (!level->isLocked()) open.push_back(level->getIndex());
        }
        return open;
    }
    static std::vector<int> unlockedMaps() {
        std::vector<int> open;
        for (const GameMap& map : GameMap::s_all) {
            if (!map.isLocked()) open.push_back(map.getIndex());
        }
        return open;
    }
};

TEST_F(ProgressTest, FreshInstallOpensOnlyTheFirstMapAndLevel) {
    EXPECT_EQ(unlockedLevels(), std::vector<int>{0});
    EXPECT_EQ(unlockedMaps(), std::vector<int>{0});
    EXPECT_FALSE(GameLevel::get(0)->isLocked());
    EXPECT_TRUE(GameLevel::get(1)->isLocked());
}

// A level that was won and the complete lists of levels and maps expected to be open afterwards.
struct WinCase {
    int won;
    std::vector<int> levels;
    std::vector<int> maps;
};

TEST_F(ProgressTest, WinningOpensTheNextLevelAndAfterAMapsLastLevelTheNextMap) {
    // Winning 9, the last level of map 0, opens level 10 and map 1, while 10 opens only level 11.
    // After 99 there is no next level, and -1 and 100 are outside the campaign, so these three
    // leave just the first level and map open.
    const WinCase cases[] = {{0, {0, 1}, {0}},   {9, {0, 10}, {0, 1}},     {10, {0, 11}, {0}},
                             {89, {0, 90}, {0, 9}}, {98, {0, 99}, {0}},  {99, {0}, {0}},
                             {-1, {0}, {0}},     {100, {0}, {0}}};
    for (const WinCase& c : cases) {
        // Each case needs an empty store. Without it the unlocks would add up, and the case for
        // level 10 would also find levels 1 and 10 open.
        eng::UserDefaults::instance().close();
        ASSERT_TRUE(eng::UserDefaults::instance().open(eng::UserDefaults::kInMemory));
        reload();
        GameLevel::unlockAfterWin(c.won);
        EXPECT_EQ(unlockedLevels(), c.levels) << "won " << c.won;
        EXPECT_EQ(unlockedMaps(), c.maps) << "won " << c.won;
    }
}

TEST_F(ProgressTest, LocksOpenedByWinningSurviveARestart) {
    reopenStoreFile();
    reload();
    GameLevel::unlockAfterWin(9);
    reopenStoreFile();
    // Reads the locks back from the reopened store, so the checks below see what was saved and not
    // what unlockAfterWin left in memory.
    reload();
    EXPECT_EQ(unlockedLevels(), (std::vector<int>{0, 10}));
    EXPECT_EQ(unlockedMaps(), (std::vector<int>{0, 1}));
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(eng::UserDefaults::instance().getBool("gameLevel_10_locked", true));
    EXPECT_FALSE(eng::UserDefaults::instance().getBool("gameMap_1_locked", true));
}

TEST_F(ProgressTest, LevelsBelongToTheirMapInOrder) {
    std::vector<GameLevel*> levels = GameLevel::copyByGameMap(&GameMap::s_all[3]);
    ASSERT_EQ(levels.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(levels[i]->getIndex(), 30 + i);
        EXPECT_EQ(levels[i]->getMap(), &GameMap::s_all[3]);
    }
    // This form appends to the vector it is given: the ten levels of map 3 stay and those of map 9
    // follow, which makes 20 with level 99 at the end.
    GameLevel::copyByGameMap(&GameMap::s_all[9], levels);
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_EQ(levels.back()->getIndex(), 99);
    EXPECT_TRUE(GameLevel::copyByGameMap(nullptr).empty());
}

TEST_F(ProgressTest, MapPicturesFollowTheirTable) {
    const char* pictures[] = {"ui/map_img_01.png", "ui/map_img_02.png", "ui/map_img_03.png", "ui/map_img_04.png",
                              "ui/map_img_05.png", "ui/map_img_06.png", "ui/map_img_01.png", "ui/map_img_04.png",
                              "ui/map_img_05.png", "ui/map_img_02.png"};
    for (int i = 0; i < GameMap::kCount; ++i) {
        EXPECT_STREQ(GameMap::s_all[i].getPicture(), pictures[i]) << i;
        // Names count from 1 with two digits: index 0 gives map_name_01 and index 9 gives
        // map_name_10, without the extra zero.
        EXPECT_EQ(GameMap::s_all[i].getNamePicture(), "text/map_name_" + std::string(i < 9 ? "0" : "") +
                                                         std::to_string(i + 1) + ".png");
    }
}

TEST_F(ProgressTest, EveryMapPlaysEachBattlefieldOnce) {
    for (int map = 0; map < GameMap::kCount; ++map) {
        std::set<int> battlefields;
        // A set drops duplicates, so ten entries with 0 as the smallest and 9 as the largest mean
        // that each battlefield from 0 to 9 occurs exactly once.
        for (int n = 0; n < GameLevel::kPerMap; ++n) battlefields.insert(GameLevel::battlefieldOf(map * 10 + n));
        EXPECT_EQ(battlefields.size(), 10u) << "map " << map;
        EXPECT_EQ(*battlefields.begin(), 0);
        EXPECT_EQ(*battlefields.rbegin(), 9);
    }
    EXPECT_EQ(GameLevel::battlefieldOf(-1), -1);
    EXPECT_EQ(GameLevel::battlefieldOf(100), -1);
}

struct BattlefieldCase {
    int level;
    int battlefield;
    const char* preview;
};

TEST_F(ProgressTest, LevelsFindTheirBattlefieldAndPreview) {
    // The preview does not follow from the battlefield alone: levels 38 and 58 both play
    // battlefield 1 but show level_05 and level_06, while 48 and 57 share level_09 on different
    // battlefields.
    const BattlefieldCase cases[] = {{0, 0, "levels/level_01.jpg"},  {25, 0, "levels/level_01.jpg"},
                                     {11, 3, "levels/level_04.jpg"}, {38, 1, "levels/level_05.jpg"},
                                     {48, 3, "levels/level_09.jpg"}, {58, 1, "levels/level_06.jpg"},
                                     {57, 8, "levels/level_09.jpg"}, {99, 1, "levels/level_02.jpg"}};
    for (const BattlefieldCase& c : cases) {
        LevelTask* task = LevelTask::getByGameLevel(c.level, 0);
        ASSERT_NE(task, nullptr) << c.level;
        EXPECT_EQ(task->getId(), c.battlefield) << c.level;
        EXPECT_STREQ(GameLevel::get(c.level)->getPicture(), c.preview) << c.level;
    }
}

TEST_F(ProgressTest, BattlefieldRecordsNameTheFirstFilesOfTheirMapAndAreShared) {
    LevelTask* task = LevelTask::getByGameLevel(25, 0);
    ASSERT_NE(task, nullptr);
    EXPECT_STREQ(task->getBackground(), "maps/map_01.jpg");
    EXPECT_STREQ(task->getCornersFile(), "misc/corners_01_01.xml");
    EXPECT_STREQ(task->getRoutesFile(), "misc/routes_01_01.xml");
    EXPECT_STREQ(task->getWavesFile(), "misc/waves_01_01.xml");
    EXPECT_STREQ(task->getTitle(), "");
    // Compares pointers: levels 0 and 25 play the same battlefield and must get the same record,
    // so a change made through one is seen through the other.
    EXPECT_EQ(LevelTask::getByGameLevel(0, 0), task);

    LevelTask* last = LevelTask::checkInit(9);
    EXPECT_EQ(last->getKeyIndex(), 9);
    EXPECT_STREQ(last->getBackground(), "maps/map_10.jpg");
    EXPECT_STREQ(last->getWavesFile(), "misc/waves_10_01.xml");
    EXPECT_EQ(LevelTask::getByGameLevel(-3, 0), nullptr);
    EXPECT_EQ(LevelTask::getByGameLevel(100, 0), nullptr);
}

TEST_F(ProgressTest, BattlefieldLocksDefaultOpenForEverySixthKeyAndPersist) {
    for (int level = 0; level < 10; ++level) {
        LevelTask* task = LevelTask::checkInit(level);
        // The records outlive a test, so the lock and score are read again from this test's store.
        // With nothing saved, key indexes such as 0 and 6 are open and the others locked.
        task->readAll();
        EXPECT_EQ(task->isLocked(), task->getKeyIndex() % 6 != 0) << task->getKeyIndex();
        EXPECT_EQ(task->getScore(), 0);
    }
    LevelTask* task = LevelTask::checkInit(3);
    task->setLocked(false);
    task->setScore(1234);
    task->save();
    // Puts opposite values in memory after saving; only a readAll that really takes them from the
    // store can bring back the open lock and 1234.
    task->setLocked(true);
    task->setScore(0);
    task->readAll();
    EXPECT_FALSE(task->isLocked());
    EXPECT_EQ(task->getScore(), 1234);
    EXPECT_EQ(eng::UserDefaults::instance().getInt("levelTask_3_score", 0), 1234);
}

TEST_F(ProgressTest, LevelsOutsideTheCampaignAreNull) {
    // The valid indexes run from 0 to 99, so these are the nearest ones outside at either end.
    EXPECT_EQ(GameLevel::get(-1), nullptr);
    EXPECT_EQ(GameLevel::get(100), nullptr);
    EXPECT_EQ(GameLevel::copyAll().size(), 100u);
}

}  // namespace
