/*
 * Loads the packaged content files and checks that nothing in them is lost on the way into the
 * tables and caches. ElementCounter walks the same XML with a plain tag count, and the fixture's
 * helpers compare its figures with what the real parsers stored. Each test first runs the loaders
 * or parsers and then calls a helper, because the corner, route and wave helpers read the static
 * caches and load nothing themselves. The tests go through the record tables, the files each level
 * uses, the per-map lists and the fixed-name files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/CornerConfigParser.h"
#include "game/battle/content/RouteConfigParser.h"
#include "game/battle/content/WavesConfigParser.h"
#include "game/battle/content/BulletConfigParser.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/EnemyConfigParser.h"
#include "game/battle/content/Route.h"
#include "game/battle/content/Waves.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/content/WeaponConfigParser.h"
#include "game/core/LevelTask.h"
#include "game/core/Res.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SaxParser.h"
#include "tests/support/ContentFixture.h"

namespace {

// Counts what a file holds, independently of the readers: elements by name,
// the corner references of each route and the texts of corner ids.
class ElementCounter : public eng::SaxDelegate {
public:
    void startElement(const char* name, const char**) override {
        ++counts[name];
        // Each Route opens a new counter and each Corner adds to the latest one. In a corners file
        // no Route appears, so the list stays empty and Corner is counted by name alone.
        if (std::strcmp(name, "Route") == 0) routeLengths.push_back(0);
        if (std::strcmp(name, "Corner") == 0 && !routeLengths.empty()) ++routeLengths.back();
        // The flag is true between an Id start tag and the next tag of either kind, so text of
        // other elements and the whitespace between them is not taken for an id.
        m_inId = std::strcmp(name, "Id") == 0;
    }
    void endElement(const char*) override { m_inId = false; }
    void textHandler(const char* text, int length) override {
        if (m_inId) ids.insert(std::string(text, length));
    }

    std::map<std::string, int> counts;
    std::vector<int> routeLengths;
    std::set<std::string> ids;

private:
    bool m_inId = false;
};

ElementCounter count(const std::string& name) {
    ElementCounter counter;
    // A file that fails to parse is reported here, and the counts gathered up to that point are
    // still returned.
    EXPECT_TRUE(eng::SaxParser::parseFile(counter, name)) << name;
    return counter;
}

class ShippedContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        eng::FileUtils::instance().setContentRoot(LASTWALL_SOURCE_DIR "/content");
    }

    template <class Parser>
    static void expectEveryItemCommitted(const char* file, const char* item, int tableSize) {
        Parser parser;
        EXPECT_TRUE(parser.parseFile(file)) << file;
        // The subscript gives 0 for an element that never occurred, so a misspelt item name shows
        // up as a mismatch and not as an exception.
        EXPECT_EQ(parser.committedCount(), count(file).counts[item]) << file;
        EXPECT_GE(parser.committedCount(), tableSize) << file << ": every record should be set by the file";
    }

    // Checks that each corner and each route reference of the two files
    // reached the caches.
    static void expectCornersAndRoutesComplete(const std::string& corners, const std::string& routes) {
        SCOPED_TRACE(routes);
        const ElementCounter cornerCount = count(corners);
        ASSERT_TRUE(Route::s_fileCornersDict.contains(corners));
        // The dictionary has one entry per id, so its size is compared with the distinct ids, not
        // with the number of Corner elements.
        EXPECT_EQ(Route::s_fileCornersDict.at(corners).size(), cornerCount.ids.size());
        // Equal numbers here mean that no id is repeated; with a repeat, the later corner would
        // silently replace the earlier one.
        EXPECT_EQ(static_cast<int>(cornerCount.ids.size()), cornerCount.counts.at("Corner")) << "repeated ids";

        const ElementCounter routeCount = count(routes);
        ASSERT_TRUE(Route::s_fileRoutesDict.contains(routes));
        const Route::RouteList& list = Route::s_fileRoutesDict.at(routes);
        // Has to be fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(list.size(), routeCount.routeLengths.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The reader skips unknown corner ids, so a reference to a corner that doesn't exist
            // shows up as a route shorter than its element.
            EXPECT_EQ(static_cast<int>(list[i]->getCorners().size()), routeCount.routeLengths[i]) << "route " << i;
        }
    }

    // The same for a corners, routes and waves file of one battlefield.
    static void expectBattlefieldComplete(const std::string& corners, const std::string& routes,
                                          const std::string& wavesFile) {
        SCOPED_TRACE(wavesFile);
        expectCornersAndRoutesComplete(corners, routes);
        const ElementCounter waveCount = count(wavesFile);
        ASSERT_TRUE(Waves::s_fileWavesDict.contains(wavesFile));
        const Waves& tree = *Waves::s_fileWavesDict.at(wavesFile);
        // Each WaveOrder element must count as one enemy in the loaded tree.
        EXPECT_EQ(tree.getTotalEnemyNum(), waveCount.counts.at("WaveOrder"));
        EXPECT_EQ(static_cast<int>(tree.getWaves().size()), waveCount.counts.at("Wave"));
        int subs = 0;
        for (const eng::Ref<Wave>& wave : tree.getWaves()) {
            subs += static_cast<int>(wave->getSubs().size());
            for (const eng::Ref<WaveSub>& sub : wave->getSubs()) {
                for (const eng::Ref<WaveOrder>& order : sub->getOrders()) {
                    // An order names its route by index into the routes file of the same
                    // battlefield, so an index past the loaded routes is caught here.
                    EXPECT_NE(Route::getRoute(routes, order->getRouteId()), nullptr) << "route " << order->getRouteId();
                }
            }
        }
        EXPECT_EQ(subs, waveCount.counts.at("WaveSub"));
    }
};

TEST_F(ShippedContentTest, EveryTableItemIsCommitted) {
    expectEveryItemCommitted<BulletConfigParser>(Res::misc::s_Bullet, "Bullet", Bullet::kCount);
    expectEveryItemCommitted<EnemyConfigParser>(Res::misc::s_Enemy, "Enemy", Enemy::kCount);
    expectEveryItemCommitted<WeaponConfigParser>(Res::misc::s_Weapon, "Weapon", Weapon::kCount);
}

TEST_F(ShippedContentTest, TheLoadersFillTheTablesFromTheFiles) {
    Bullet::initAllBullets();
    Enemy::initAllEnemys();
    Weapon::initAllWeapons();
    // The packaged files set every record; compare one field against the
    // built-in value to see the file was read.
    EXPECT_NE(Bullet::getBullet(0)->getSpeed(), 100.0f);
    EXPECT_NE(Enemy::getEnemy(0)->getSpeedY(), 15.0f);
    EXPECT_NE(Weapon::getWeapon(0)->getBulletNumOnce(), 100);
}

TEST_F(ShippedContentTest, EveryBattlefieldLoadsItsCornersRoutesAndWavesWhole) {
    // The caches are not cleared between levels; entries are kept by file name, so each level is
    // checked under its own names.
    for (GameLevel::Type level = 0; level < LevelTask::kCount; ++level) {
        const LevelTask* task = LevelTask::checkInit(level);
        ASSERT_NE(task, nullptr);
        ASSERT_EQ(task->getId(), level);
        Route::initRoutes(task);
        Waves::initWaves(task);
        ASSERT_NE(Waves::getWaves(task), nullptr) << task->getWavesFile();
        expectBattlefieldComplete(task->getCornersFile(), task->getRoutesFile(), task->getWavesFile());
    }
}

TEST_F(ShippedContentTest, TheOtherFilesOfEachMapLoadWholeToo) {
    // The three lists are walked in step: entry i of each must belong to the same battlefield, and
    // the corners and routes lists need at least as many entries as the waves list.
    for (std::size_t i = 0; i < std::size(Res::misc::s_waves_all); ++i) {
        // Without this, entries left from an earlier pass could satisfy the checks in place of the
        // files read now.
        clearCaches();
        // Corners come first, because the route parser is given their file name and resolves its
        // ids against the corners already cached.
        CornerConfigParser(Res::misc::s_corners_all[i]).parseFile();
        RouteConfigParser(Res::misc::s_routes_all[i], Res::misc::s_corners_all[i]).parseFile();
        WavesConfigParser(Res::misc::s_waves_all[i]).parseFile();
        expectBattlefieldComplete(Res::misc::s_corners_all[i], Res::misc::s_routes_all[i], Res::misc::s_waves_all[i]);
    }
}

TEST_F(ShippedContentTest, TheFixedNameCornersAndRoutesLoadWhole) {
    // These files have no waves file checked with them, so the corner and route half of the check
    // is used directly.
    CornerConfigParser(Res::misc::s_Corners).parseFile();
    RouteConfigParser(Res::misc::s_Route, Res::misc::s_Corners).parseFile();
    expectCornersAndRoutesComplete(Res::misc::s_Corners, Res::misc::s_Route);
}

}  // namespace
