/*
 * Checks how corner and route files become the cached objects that Route hands out. The tests
 * write small XML files under the names that the first LevelTask gives, call Route::initRoutes()
 * and then look at the lookups or at the static dictionaries. Files must be written before that
 * call, and corners matter to routes, because a route is built from corners found by id. The
 * caches outlast a call to initRoutes(), so a test that wants a file read afresh has to call
 * clearCaches().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/content/Route.h"
#include "game/core/LevelTask.h"
#include "tests/support/ContentFixture.h"

namespace {

// Position and canBeAttack go in as raw text so that a test can write malformed values; extra is
// added after the required fields.
std::string corner(int id, const std::string& pos, int action, const char* canBeAttack,
                   const std::string& extra = "") {
    return "<Corner><Id>" + std::to_string(id) + "</Id><Pos>" + pos + "</Pos><Action>" + std::to_string(action) +
           "</Action><CanBeAttack>" + canBeAttack + "</CanBeAttack>" + extra + "</Corner>";
}

// Ids are strings, not ints, so that a route can hold texts such as "x" or an id wrapped in line
// breaks.
std::string route(const std::vector<std::string>& ids) {
    std::string text = "<Route>";
    for (const std::string& id : ids) text += "<Corner>" + id + "</Corner>";
    return text + "</Route>";
}

class RoutesTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        task = LevelTask::checkInit(0);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can use
        // task without a null check.
        ASSERT_NE(task, nullptr);
    }
    void writeCorners(const std::string& items) {
        writeContentFile(task->getCornersFile(), xmlDocument("<Corners>" + items + "</Corners>"));
    }
    void writeRoutes(const std::string& items) {
        writeContentFile(task->getRoutesFile(), xmlDocument("<Routes>" + items + "</Routes>"));
    }
    // A missing route gives an empty list, so a comparison with the expected ids fails plainly
    // instead of crashing.
    std::vector<int> cornerIds(int routeIndex) const {
        std::vector<int> ids;
        if (const Route* r = Route::getRoute(task->getRoutesFile(), routeIndex)) {
            for (const eng::Ref<Corner>& c : r->getCorners()) ids.push_back(c->getId());
        }
        return ids;
    }

    LevelTask* task = nullptr;
};

TEST_F(RoutesTest, CornersAreReadWithTheirActionsAndTheFixedSpread) {
    writeCorners(corner(11, "200,490", 2, "false") +
                 corner(12, "200.5, 100", 5, "True", "<AttackTime>2.5</AttackTime>"));
    Route::initRoutes(task);
    const Corner* top = Route::getCorner(task->getCornersFile(), 11);
    const Corner* end = Route::getCorner(task->getCornersFile(), 12);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(top->getPos(), eng::Vec2(200, 490));
    EXPECT_EQ(top->getAction(), Distance::WalkDown);
    EXPECT_FALSE(top->canBeAttacked());
    EXPECT_EQ(end->getPos(), eng::Vec2(200.5f, 100));
    EXPECT_EQ(end->getAction(), Distance::AttackFront);
    EXPECT_TRUE(end->canBeAttacked());
    // The written items hold no spread, so this value comes from the code and not from the file.
    EXPECT_EQ(end->getSpreadRange(), eng::Vec2(10, -10));
    EXPECT_EQ(Route::getCorner(task->getCornersFile(), 13), nullptr);
    // Corners are kept per file name: id 11 exists, but not under this name.
    EXPECT_EQ(Route::getCorner("misc/corners_02_01.xml", 11), nullptr);
}

TEST_F(RoutesTest, CornerItemsMissingARequiredFieldOrWithABadActionAreDropped) {
    // Corners 1 and 2 have actions just outside the accepted 0 to 5, corner 3 has one coordinate,
    // corner 4 a text that is no bool, and corner 5 lacks CanBeAttack. Corner 6 alone is complete,
    // with "0" read as false.
    writeCorners(corner(1, "1,1", 6, "true") + corner(2, "1,1", -1, "true") + corner(3, "1", 0, "true") +
                 corner(4, "1,1", 0, "maybe") + "<Corner><Id>5</Id><Pos>1,1</Pos><Action>1</Action></Corner>" +
                 corner(6, "1,1", 4, "0"));
    Route::initRoutes(task);
    const Route::CornerDict& corners = Route::s_fileCornersDict.at(task->getCornersFile());
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(corners.begin()->first, 6);
    EXPECT_EQ(corners.begin()->second->getAction(), Distance::AttackRight);
}

TEST_F(RoutesTest, RoutesResolveTheirCornersInOrderSkippingUnknownIdsAndDroppingEmptyRoutes) {
    writeCorners(corner(11, "200,490", 2, "false") + corner(12, "200,440", 1, "true") +
                 corner(13, "260,100", 5, "true"));
    // The second route has no known corner and the fourth none at all, so both are dropped and the
    // third moves up to index 1. There "\n 13\n" still reads as 13 and the unknown 42 is skipped,
    // which leaves 13, 11.
    writeRoutes(route({"11", "12", "13"}) + route({"99", "x"}) + route({"\n 13\n", "42", "11"}) + route({}));
    Route::initRoutes(task);
    ASSERT_EQ(Route::s_fileRoutesDict.at(task->getRoutesFile()).size(), 2u);
    EXPECT_EQ(cornerIds(0), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(cornerIds(1), (std::vector<int>{13, 11}));
    // Two routes remain, so index 2 is just past the end; it and a negative index must both give
    // null.
    EXPECT_EQ(Route::getRoute(task->getRoutesFile(), 2), nullptr);
    EXPECT_EQ(Route::getRoute(task->getRoutesFile(), -1), nullptr);
    // Routes hold the very corners of the dictionary.
    EXPECT_EQ(Route::getRoute(task->getRoutesFile(), 0)->getCorners()[2].get(), Route::getCorner(task->getCornersFile(), 13));
}

TEST_F(RoutesTest, ALaterCornerWithTheSameIdReplacesTheEarlierOneForRoutesReadAfterIt) {
    writeCorners(corner(7, "10,400", 2, "true") + corner(7, "30,300", 0, "false"));
    writeRoutes(route({"7"}));
    Route::initRoutes(task);
    const Route* only = Route::getRoute(task->getRoutesFile(), 0);
    ASSERT_NE(only, nullptr);
    // Corners are read in full before routes, so the route gets the second corner 7, at (30, 300),
    // although the first had the same id.
    EXPECT_EQ(only->getCorners()[0]->getPos(), eng::Vec2(30, 300));
    EXPECT_EQ(only->getCorners()[0]->getAction(), Distance::WalkLeft);
}

TEST_F(RoutesTest, FilesAreCachedByNameAndReadAgainOnlyWhileTheyGaveNothing) {
    writeCorners("");
    Route::initRoutes(task);
    // An empty corner list is still an entry; the routes file is missing.
    EXPECT_TRUE(Route::s_fileCornersDict.contains(task->getCornersFile()));
    EXPECT_TRUE(Route::s_fileCornersDict.at(task->getCornersFile()).empty());
    EXPECT_FALSE(Route::s_fileRoutesDict.contains(task->getRoutesFile()));

    writeCorners(corner(1, "5,5", 2, "true"));
    writeRoutes(route({"1"}));
    // The routes file is tried again because it gave no entry before. The corner list was cached
    // empty, though, so id 1 can't be resolved and the route is dropped.
    Route::initRoutes(task);
    EXPECT_EQ(Route::getCorner(task->getCornersFile(), 1), nullptr);  // cached: not read again
    EXPECT_FALSE(Route::s_fileRoutesDict.contains(task->getRoutesFile()));  // its corner is unknown

    clearCaches();
    Route::initRoutes(task);
    EXPECT_EQ(cornerIds(0), std::vector<int>{1});
    // If this file were read, the route would have two corners; the unchanged single id shows that
    // the cached list was used.
    writeRoutes(route({"1", "1"}));
    Route::initRoutes(task);
    EXPECT_EQ(cornerIds(0), std::vector<int>{1});
}

TEST_F(RoutesTest, TheOverrideFolderServesCornersAndRoutesUnderTheirPackagedNames) {
    writeCorners(corner(1, "5,5", 2, "true"));
    writeRoutes(route({"1"}));
    // Just the corners are overridden. The route still comes from the ordinary file, yet its
    // corner must be the overriding one, as both share the dictionary entry under the packaged
    // name.
    writeOverrideFile(task->getCornersFile(), xmlDocument("<Corners>" + corner(1, "9,9", 2, "true") + "</Corners>"));
    Route::initRoutes(task);
    EXPECT_EQ(Route::getCorner(task->getCornersFile(), 1)->getPos(), eng::Vec2(9, 9));
    EXPECT_EQ(Route::getRoute(task->getRoutesFile(), 0)->getCorners()[0]->getPos(), eng::Vec2(9, 9));
}

TEST_F(RoutesTest, LookupsWithoutAnythingReadAnswerNull) {
    Route::initRoutes(task);
    // A null task must be accepted and add nothing.
    Route::initRoutes(nullptr);
    EXPECT_EQ(Route::getRoute(task->getRoutesFile(), 0), nullptr);
    EXPECT_EQ(Route::getCorner(task->getCornersFile(), 0), nullptr);
    // A missing corners file leaves no entry at all, unlike an existing file with an empty list.
    EXPECT_TRUE(Route::s_fileCornersDict.empty());
}

}  // namespace
