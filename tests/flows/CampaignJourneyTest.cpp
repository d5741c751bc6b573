#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;
using namespace journey;

// The campaign's buttons and places, in design points.
constexpr char kBegin[] = "tap 400 165\nuntil screen 3 1\n";
constexpr char kWeaponsButton[] = "tap 52 94\nuntil screen 5 1\n";
constexpr char kBack[] = "tap 52 453\n";
constexpr char kFirstMap[] = "tap 76 198\nuntil screen 4 1\n";
constexpr char kLockedSecondMap[] = "tap 141 346\nwait 0.2\n";
constexpr char kCentredLevel[] = "tap 400 264\n";
// The first viewing of the intro cannot be skipped: it ends by itself
// after some 13 s.
constexpr char kWatchComics[] = "until screen 7 1\nuntil screen 5 15\n";
constexpr char kSkipComics[] = "until screen 7 1\nwait 1\ntap 400 240\nuntil screen 5 1\n";
// With gun 0 in hand the list shows its upper six rows, 47 points each
// from the top at 397: gun 1 is the second row, gun 2 the third.
constexpr char kSecondGunRow[] = "tap 127 326\nwait 0.1\n";
constexpr char kThirdGunRow[] = "tap 127 279\nwait 0.1\n";
constexpr char kUnlock[] = "tap 680 135\nwait 0.5\n";
// The alert's buttons once it has grown.
constexpr char kAlertPositive[] = "tap 494 120\nwait 0.5\n";
constexpr char kBeginBattle[] = "tap 700 40\n";

class CampaignJourneyTest : public ::testing::Test {
protected:
    // A start on the first day, taking the day's award first; later starts
    // on the same day find no award board.
    json played(const std::string& script, bool firstStart = true) {
        const std::string opening = std::string(kToMainMenu) + (firstStart ? kTakeAward : "wait 2.5\n");
        const GameRun run = runner.play(opening + script, GameRunner::kNoon + (firstStart ? 0 : 600));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.report.is_object()) << run.errors;
        return run.report.is_object() ? run.report : json::object();
    }

    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(CampaignJourneyTest, ANewPlayerGoesFromTheMainMenuToTheBattleLoading) {
    const json report = played(std::string(kBegin) + kLockedSecondMap +
                               "until screen 3 0\n"  // a locked map opens nothing
                               + kFirstMap + kCentredLevel + kWatchComics +
                               // Buying the UZI: 10200 - 5000.
                               kSecondGunRow + kUnlock + kAlertPositive +
                               // The MP5 costs 15000: the not-enough alert, and
                               // while it is up the begin button cannot be hit.
                               kThirdGunRow + kUnlock + kAlertPositive + kBeginBattle +
                               "until screen 5 0\n" + kAlertPositive + kBeginBattle + "until screen 1 1\n");
    EXPECT_EQ(report["screen"], 1);
    EXPECT_EQ(report["pages"], json::parse("[[4, 0], [5, 0]]"));
    EXPECT_EQ(report["usageReports"], json::parse("[[0, 0, 0]]"));
    EXPECT_EQ(report["gold"], 5200);
    const json& settings = report["settings"];
    EXPECT_EQ(settings["golden"], "5200");
    EXPECT_EQ(settings["weapon_1_locked"], "false");
    EXPECT_EQ(settings["weapon_1_used"], "true");
    EXPECT_EQ(settings["weapon_0_used"], "false");
    EXPECT_EQ(settings.value("weapon_2_locked", "true"), "true") << "nothing was spent on the MP5";
    EXPECT_EQ(settings["comics_showed"], "true");
    EXPECT_EQ(report["toasts"], json::parse(R"(["购买成功！新武器已装备。"])"));
}

TEST_F(CampaignJourneyTest, TheLoadingAfterTheWeaponsScreenOpensTheFirstBattle) {
    const json report = played(std::string(kBegin) + kFirstMap + kCentredLevel + kWatchComics + kBeginBattle +
                               "until screen 1 1\nwait 4\ntap 400 240\nuntil screen 9 1\n");
    EXPECT_EQ(report["pages"], json::parse("[[4, 0]]"));
    EXPECT_EQ(report["usageReports"], json::parse("[[0, 0, 0], [1, 0, 0]]")) << "the battle of level index 0";
}

TEST_F(CampaignJourneyTest, TheSecondIntroCanBeSkippedAndAlsoLeadsToTheWeapons) {
    played(std::string(kBegin) + kFirstMap + kCentredLevel + kWatchComics);
    const json report = played(std::string(kBegin) + kFirstMap + kCentredLevel + kSkipComics, false);
    EXPECT_EQ(report["screen"], 5);
    EXPECT_EQ(report["pages"], json::parse("[[4, 0]]"));
    // 8.1 s to the menu, 2.5 s there, then maps, levels and one second of
    // the intro: far less than the 13 s the intro runs.
    EXPECT_LT(report["seconds"].get<double>(), 8.1 + 2.5 + 5) << "the intro did not run to its end";
}

TEST_F(CampaignJourneyTest, BackFromEachScreenReturnsWhereItCameFrom) {
    const struct {
        const char* name;
        std::string script;
        int screen;
        const char* pages;
    } journeys[] = {
        {"maps to main", std::string(kBegin) + kBack + "until screen 2 1\n", 2, "[]"},
        {"levels to maps", std::string(kBegin) + kFirstMap + kBack + "until screen 3 1\n", 3, "[]"},
        {"weapons to levels",
         std::string(kBegin) + kFirstMap + kCentredLevel + kWatchComics + kBack + "until screen 4 1\n", 4, "[]"},
        {"weapons to main", std::string(kWeaponsButton) + kBack + "until screen 2 1\n", 2, "[]"},
        {"weapons open from main", std::string(kWeaponsButton) + "wait 0.5\n", 5, "[[2, 0]]"},
        // Browsing only: the begin-battle button is not there to press.
        {"browse has no battle", std::string(kWeaponsButton) + kBeginBattle + "wait 0.5\n", 5, "[[2, 0]]"},
        {"all the way back",
         std::string(kBegin) + kFirstMap + kCentredLevel + kWatchComics + kBack + "until screen 4 1\n" + kBack +
             "until screen 3 1\n" + kBack + "until screen 2 1\n",
         2, "[]"},
    };
    for (const auto& journey : journeys) {
        SCOPED_TRACE(journey.name);
        GameRunner fresh(std::string("back-") + std::to_string(&journey - journeys));
        const GameRun run = fresh.play(std::string(kToMainMenu) + kTakeAward + journey.script);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.report["screen"], journey.screen);
        EXPECT_EQ(run.report["pages"], json::parse(journey.pages));
    }
}

}  // namespace
