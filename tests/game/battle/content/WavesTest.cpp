/*
 * Checks how a level's wave file becomes a tree of waves, subs and orders, and how that tree is
 * cached. Small builders nest XML text from the order outwards; load() writes it as the wave file
 * of level 1, runs Waves::initWaves() and returns what Waves::getWaves() finds. The result is null
 * when nothing complete was read. Trees are kept in Waves::s_fileWavesDict by file path, so within
 * a test a second load() after a successful one gives the first tree again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/content/Waves.h"
#include "game/core/LevelTask.h"
#include "tests/support/ContentFixture.h"

namespace {

// Takes text rather than numbers so that tests can pass values such as "x" or "soon" that must
// fail to parse.
std::string order(const std::string& type, const std::string& route, const std::string& delay) {
    return "<WaveOrder><EnemyType>" + type + "</EnemyType><RouteId>" + route + "</RouteId><Delay>" + delay +
           "</Delay></WaveOrder>";
}

std::string sub(const std::string& totalTime, const std::string& orders) {
    return "<WaveSub><TotalTime>" + totalTime + "</TotalTime>" + orders + "</WaveSub>";
}

std::string wave(const std::string& subs) { return "<Wave>" + subs + "</Wave>"; }

std::string waves(const std::string& content) { return "<Waves>" + content + "</Waves>"; }

// Makes orders that are all valid: types run through 0 to 10 and start again, and the route is the
// running index. orders(3) gives types 0, 1, 2 on routes 0, 1, 2.
std::string orders(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += order(std::to_string(i % 11), std::to_string(i), "0.5");
    return text;
}

class WavesTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        task = LevelTask::checkInit(1);
        ASSERT_NE(task, nullptr);
    }
    // The caller supplies the Waves elements itself, so a test can leave them out or give several.
    // Rewriting the file has no effect once a tree for its path is cached.
    const Waves* load(const std::string& levelWaves) {
        writeContentFile(task->getWavesFile(), xmlDocument("<LevelWaves>" + levelWaves + "</LevelWaves>"));
        Waves::initWaves(task);
        return Waves::getWaves(task);
    }
    // Order counts of every sub, wave by wave.
    static std::vector<std::vector<int>> shape(const Waves& tree) {
        // One inner list per wave and one number per sub: {{2, 1}, {1}} is a first wave with subs
        // of two and one orders, then a wave with a single one-order sub.
        std::vector<std::vector<int>> result;
        for (const eng::Ref<Wave>& w : tree.getWaves()) {
            result.emplace_back();
            for (const eng::Ref<WaveSub>& s : w->getSubs()) result.back().push_back(s->getTotalEnemyNum());
        }
        return result;
    }

    LevelTask* task = nullptr;
};

TEST_F(WavesTest, TheTreeKeepsFileOrderAndTheValuesOfEachOrder) {
    const Waves* tree = load(waves(wave(sub("6.5", order("10", "3", "1.5") + order("0", "7", "1.5")) +
                                        sub("2", order("4", "1", "0"))) +
                                   wave(sub("14.7", order("2", "0", "0.25")))));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(shape(*tree), (std::vector<std::vector<int>>{{2, 1}, {1}}));
    const WaveSub& first = *tree->getWaves()[0]->getSubs()[0];
    EXPECT_FLOAT_EQ(first.getTotalTime(), 6.5f);
    EXPECT_EQ(first.getOrders()[0]->getEnemyType(), Enemy::kFatType);
    EXPECT_EQ(first.getOrders()[0]->getRouteId(), 3);
    EXPECT_FLOAT_EQ(first.getOrders()[0]->getDelay(), 1.5f);
    EXPECT_EQ(first.getOrders()[1]->getEnemyType(), 0);
    EXPECT_EQ(first.getOrders()[1]->getRouteId(), 7);
    EXPECT_FLOAT_EQ(first.getOrders()[1]->getDelay(), 1.5f);
    EXPECT_FLOAT_EQ(tree->getWaves()[1]->getSubs()[0]->getTotalTime(), 14.7f);
    EXPECT_EQ(tree->getTotalEnemyNum(), 4);
}

TEST_F(WavesTest, TotalsSumEveryOrderOfEveryWave) {
    // The first wave has 3 orders and the second 2 + 3 = 5, which makes 8 for the tree.
    const Waves* tree = load(waves(wave(sub("1", orders(3))) + wave(sub("1", orders(2)) + sub("1", orders(3)))));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getWaves()[0]->getTotalEnemyNum(), 3);
    EXPECT_EQ(tree->getWaves()[1]->getTotalEnemyNum(), 5);
    EXPECT_EQ(tree->getTotalEnemyNum(), 8);
}

TEST_F(WavesTest, IncompleteOrdersSubsAndWavesAreDropped) {
    // Five orders with one defect each: type 11 is past the table, -1 is below it, "x" is no
    // number, one has no RouteId, and "soon" is no delay.
    const std::string badOrders = order("11", "0", "1") + order("-1", "0", "1") + order("x", "0", "1") +
                                  "<WaveOrder><EnemyType>1</EnemyType><Delay>1</Delay></WaveOrder>" +
                                  order("1", "0", "soon");
    // Of the five waves, the first keeps its one good order. The second has a sub without a total
    // time, the third a sub whose orders are all bad, and the fourth is empty, so these three go.
    // The last keeps its first sub and loses the one with "nan" as its time.
    const Waves* tree = load(waves(wave(sub("3", order("1", "99", "0") + badOrders)) +
                                   wave("<WaveSub>" + order("1", "0", "0") + "</WaveSub>") +
                                   wave(sub("3", badOrders)) + wave("") +
                                   wave(sub("2", order("5", "2", "0")) + sub("nan", order("5", "2", "0")))));
    ASSERT_NE(tree, nullptr);
    // A route that names nothing still counts: the battle spawns nothing for it.
    EXPECT_EQ(shape(*tree), (std::vector<std::vector<int>>{{1}, {1}}));
    EXPECT_EQ(tree->getWaves()[0]->getSubs()[0]->getOrders()[0]->getRouteId(), 99);
}

TEST_F(WavesTest, ASubWithoutItsOwnTotalTimeIsDroppedAfterOneThatHadIt) {
    // The second sub must not inherit the 4 read for the first. If the reader kept the old time
    // between subs, the shape would be {{1, 2}}.
    const Waves* tree = load(waves(wave(sub("4", orders(1)) + "<WaveSub>" + orders(2) + "</WaveSub>")));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(shape(*tree), (std::vector<std::vector<int>>{{1}}));
}

TEST_F(WavesTest, TheLastNonEmptyWavesElementIsKept) {
    // Three lists follow one another with 1, 4 and 0 orders. The total of 4 shows that a later
    // list replaces an earlier one instead of adding to it, and that an empty list does not wipe
    // out what was read.
    const Waves* tree = load(waves(wave(sub("1", orders(1)))) + waves(wave(sub("1", orders(4)))) + waves(""));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getTotalEnemyNum(), 4);
}

TEST_F(WavesTest, NothingCompleteLeavesNoEntryAndTheFileIsReadAgainNextTime) {
    // A sub without orders is dropped, which empties its wave and then the whole tree.
    EXPECT_EQ(load(waves(wave(sub("1", "")))), nullptr);
    EXPECT_EQ(load("<Wave>" + sub("1", orders(1)) + "</Wave>"), nullptr);  // no Waves element
    // A failed read must leave no entry. A cached null would keep the corrected file, loaded next,
    // from being read.
    EXPECT_FALSE(Waves::s_fileWavesDict.contains(task->getWavesFile()));
    EXPECT_NE(load(waves(wave(sub("1", orders(1))))), nullptr);
}

TEST_F(WavesTest, ASecondBattleOnTheBattlefieldUsesTheCacheNotTheFile) {
    const Waves* first = load(waves(wave(sub("1", orders(2)))));
    ASSERT_NE(first, nullptr);
    // The file now holds 9 orders, yet the same pointer and the old total of 2 come back: the path
    // was already cached.
    const Waves* second = load(waves(wave(sub("1", orders(9)))));
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->getTotalEnemyNum(), 2);
    // Level 10 is played on the same battlefield as level 1.
    EXPECT_EQ(Waves::getWaves(LevelTask::checkInit(10)), first);
    EXPECT_TRUE(Waves::s_fileWavesDict.contains("misc/waves_02_01.xml"));
}

TEST_F(WavesTest, WhitespaceCommentsAndStrangersInsideTheTreeAreIgnored) {
    const Waves* tree = load(
        "<Comment>x</Comment><Waves>\n <!-- one -->\n <Wave><Note/>\n  <WaveSub> <TotalTime>\n 3.5 \n</TotalTime>"
        "\n   <WaveOrder> <Delay>2</Delay> <Tag>9</Tag><RouteId> 4</RouteId> <EnemyType>6</EnemyType> </WaveOrder>"
        "\n  </WaveSub>\n </Wave>\n</Waves>");
    ASSERT_NE(tree, nullptr);
    // The fields stand in another order than order() writes them, with the unknown Tag among them,
    // and must still make one complete order.
    ASSERT_EQ(shape(*tree), (std::vector<std::vector<int>>{{1}}));
    const WaveSub& only = *tree->getWaves()[0]->getSubs()[0];
    EXPECT_FLOAT_EQ(only.getTotalTime(), 3.5f);
    EXPECT_EQ(only.getOrders()[0]->getEnemyType(), 6);
    EXPECT_EQ(only.getOrders()[0]->getRouteId(), 4);
    EXPECT_FLOAT_EQ(only.getOrders()[0]->getDelay(), 2.0f);
}

}  // namespace
