#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/AwardDaily.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/base/Log.h"
#include "engine/input/MenuItem.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/FileUtils.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/AwardLayer.h"
#include "game/ui/dialogs/AwardNode.h"
#include "game/ui/screens/MainLayer.h"

namespace {

class AwardLayerTest : public UiFixture {
protected:
    // The highlighted tile (1..7), 0 for none, -1 for several.
    static int highlightedDay(const AwardLayer* board) {
        int found = 0;
        for (int day = 1; day <= AwardLayer::kDays; ++day) {
            if (!board->getDayNodes()[day - 1]->getCurSprite()->isVisible()) continue;
            found = found == 0 ? day : -1;
        }
        return found;
    }
};

TEST_F(AwardLayerTest, TheBoardShowsSevenDaysInTwoRows) {
    AwardLayer* board = AwardLayer::create();
    ASSERT_NE(board, nullptr);
    const eng::Vec2 positions[] = {{100, 191}, {218, 191}, {336, 191}, {454, 191},
                                   {159, 113}, {277, 113}, {395, 113}};
    for (int day = 1; day <= AwardLayer::kDays; ++day) {
        SCOPED_TRACE(day);
        const AwardNode* tile = board->getDayNodes()[day - 1];
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(shows(tile, Res::award::s_days[day - 1]));
        EXPECT_EQ(tile->position(), positions[day - 1]);
        EXPECT_EQ(tile->parent(), board->getContentNode());
        EXPECT_FALSE(tile->getCurSprite()->isVisible());
    }
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(board->getContentNode()), Res::ui::s_bg_alert));
    EXPECT_EQ(board->getContentNode()->position(), (eng::Vec2{400, 249}));
    EXPECT_EQ(board->opacity(), 204);
    EXPECT_STREQ(board->getName(), "AwardLayer");
    const auto buttons = menuItemsUnder(board);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->position(), (eng::Vec2{277, 43}));
}

// A content folder whose pictures are all missing, as when the board
// picture cannot be loaded: the tiles and the button are laid out on the
// board, and stay where they belong because the board keeps the size the
// content's manifest gives it. Each missing picture is logged once.
TEST_F(AwardLayerTest, MissingPicturesKeepTheButtonWhereItBelongs) {
    const eng::Rect expected = menuItemsUnder(AwardLayer::create()).at(0)->worldBoundingBox();
    std::filesystem::copy_file(std::string(LASTWALL_CONTENT_DIR) + "/content.manifest", folder / "content.manifest");
    std::string error;
    ASSERT_TRUE(eng::BuiltContent::instance().load(folder.string(), error)) << error;
    eng::FileUtils::instance().setContentRoot(folder.string());
    std::vector<std::string> logged;
    eng::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    AwardLayer::create();
    const eng::Rect box = menuItemsUnder(AwardLayer::create()).at(0)->worldBoundingBox();
    eng::setLogSink(nullptr);
    eng::BuiltContent::instance().clear();
    EXPECT_EQ(box.origin, expected.origin);
    EXPECT_EQ(box.size.width, expected.size.width);
    EXPECT_EQ(box.size.height, expected.size.height);
    const std::string board = (folder / Res::ui::s_bg_alert).string();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [&board](const std::string& line) { return line.find(board) != std::string::npos; }),
              1);
}

TEST_F(AwardLayerTest, OnlyTheDueDayIsHighlighted) {
    for (int day : {0, 1, 4, 7, 8}) {
        SCOPED_TRACE(day);
        AwardLayer* board = AwardLayer::create();
        board->setDayCur(day);
        EXPECT_EQ(highlightedDay(board), day >= 1 && day <= 7 ? day : 0);
    }
}

TEST_F(AwardLayerTest, ATileKeepsItsPictureForADayOutsideTheWeek) {
    AwardNode* tile = AwardNode::create();
    tile->setDay(3);
    for (int day : {0, -1, 8, 100}) {
        tile->setDay(day);
        EXPECT_TRUE(shows(tile, Res::award::s_day_03)) << day;
    }
    tile->setDay(7);
    EXPECT_TRUE(shows(tile, Res::award::s_day_07));
}

TEST_F(AwardLayerTest, TakingTheAwardSoundsTheCoinsReportsOneAndCloses) {
    EventRecorder recorder;
    AwardLayer* board = listenTo(AwardLayer::create(), recorder);
    board->showAt(scene, {0, 0}, {0, 0});
    eng::Ref<AwardLayer> keep(board);
    tapItem(menuItemsUnder(board).at(0));
    EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown, AwardLayer::kEventGetAward,
                                                DialogLayer::kEventHidden}));
    EXPECT_EQ(effectPlays(Res::sound::s_golden), 1);
    EXPECT_EQ(board->parent(), nullptr);
}

// One main menu per start of the game, on a device on UTC: the board that
// comes up, and the gold once its award is taken.
TEST_F(AwardLayerTest, TheBoardFollowsTheLoginStreakAndGrantsTheDaysGold) {
    const struct {
        double hoursSincePreviousStart;
        int dueDay;
        int goldAfter;
    } starts[] = {
        {0, 1, 200},       // first start ever
        {3, 0, 200},       // later the same day
        {21, 2, 700},      // the next day
        {24, 3, 1600},  {24, 4, 3000},  {24, 5, 5000}, {24, 6, 7700}, {24, 7, 11200},
        {24, 1, 11400},    // after the seventh day the week starts over
        {72, 0, 11400},    // three days away break the streak
        {24, 2, 11900},    // and the next day continues it at day 2
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(testing::Message() << "start with due day " << start.dueDay << ", gold " << start.goldAfter);
        advanceHours(start.hoursSincePreviousStart);
        MainLayer* menu = MainLayer::create();
        scene->addChild(menu);
        runSeconds(1.5);
        auto* board = static_cast<AwardLayer*>(menu->getChildByTag(MainLayer::kTagAwardDialog));
        EXPECT_EQ(menu->getLoginDay(), start.dueDay);
        EXPECT_EQ(board != nullptr, start.dueDay > 0);
        if (board != nullptr) {
            EXPECT_EQ(highlightedDay(board), start.dueDay);
            tapItem(menuItemsUnder(board).at(0));
            EXPECT_EQ(menu->getChildByTag(MainLayer::kTagAwardDialog), nullptr);
        }
        EXPECT_EQ(GameManager::sharedInstance()->getGolden(), start.goldAfter);
        menu->removeFromParent();
    }
}

// The streak counts local calendar days: the next date continues it
// however few hours have passed, the same date never does.
TEST_F(AwardLayerTest, ANewLocalDateContinuesTheStreakInAnyZone) {
    const struct {
        const char* zone;
        int offsetHours;
        double firstLocalHour;
        double hoursLater;
        int dueDay;
    } cases[] = {
        {"UTC0", 0, 23, 2, 2},   // just after midnight
        {"CST-8", 8, 23, 2, 2},
        {"CST-8", 8, 1, 20, 0},  // still the same date
        {"EST5", -5, 12, 30, 2},
        {"EST5", -5, 23.5, 25, 0},  // two dates later: the streak breaks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " from " << c.firstLocalHour << " h, " << c.hoursLater << " h later");
        eng::UserDefaults::instance().setInt("lastTime", -1);
        useZone(c.zone, c.offsetHours);
        setLocalHour(c.firstLocalHour);
        ASSERT_EQ(AwardLayer::checkLoginDay(), 1);
        AwardDaily(1).award();
        advanceHours(c.hoursLater);
        EXPECT_EQ(AwardLayer::checkLoginDay(), c.dueDay);
        if (c.dueDay > 0) AwardDaily(c.dueDay).award();
        EXPECT_EQ(eng::UserDefaults::instance().getInt("lastTime", -1), static_cast<int>(eng::Clock::now()));
    }
}

TEST_F(AwardLayerTest, AClockSetBackGivesNothingAndChangesNothing) {
    ASSERT_EQ(AwardLayer::checkLoginDay(), 1);
    AwardDaily(1).award();
    const int lastTime = eng::UserDefaults::instance().getInt("lastTime", -1);
    advanceHours(-30);
    EXPECT_EQ(AwardLayer::checkLoginDay(), 0);
    EXPECT_EQ(eng::UserDefaults::instance().getInt("lastTime", -1), lastTime);
    EXPECT_EQ(eng::UserDefaults::instance().getInt("count", 0), 1);
}

}  // namespace
