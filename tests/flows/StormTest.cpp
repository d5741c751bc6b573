/*
 * Lets the game's --monkey mode throw seeded input events at it and checks that it survives,
 * accounts for each event and repeats itself from the same seed. The report's "storm" object holds
 * the number of events and one count per screen reached. Time and zone are fixed on the command
 * line, so a storm depends on its seed and not on the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;

class StormTest : public ::testing::Test {
protected:
    // The run number in the file name keeps two storms with one seed apart: the first writes
    // storm-5-1.json, the second storm-5-2.json, so a stale report cannot be mistaken for the new
    // one.
    GameRun storm(const std::string& events, const std::string& seed) {
        const std::string report = (runner.folder() / ("storm-" + seed + "-" + std::to_string(++runs) + ".json")).string();
        return runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--monkey", events, "--seed", seed,
                           "--time", std::to_string(GameRunner::kNoon), "--tz", "UTC0", "--report", report},
                          report);
    }

    GameRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    int runs = 0;
};

// A short storm (the sanitizer build runs it too): the game survives it,
// the report accounts for every event, the storm reaches past the menus,
// and the same seed plays the same game again.
TEST_F(StormTest, AShortStormEndsWithAReportAndReplaysFromItsSeed) {
    const GameRun first = storm("600", "5");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_TRUE(first.report.is_object()) << first.errors;
    const json& account = first.report["storm"];
    EXPECT_EQ(account["events"], 600);
    int onScreens = 0;
    for (const auto& [name, count] : account.items()) {
        // rfind with position 0 tests for the prefix only, which leaves out entries such as
        // "events". The per-screen counts must add up to all 600 events, so none is lost or
        // counted twice.
        if (name.rfind("screen ", 0) == 0) onScreens += count.get<int>();
    }
    EXPECT_EQ(onScreens, 600);
    EXPECT_TRUE(account.contains("screen 2")) << account.dump();
    EXPECT_TRUE(account.contains("screen 5")) << account.dump();
    EXPECT_EQ(first.report["store"]["kept"], true);
    EXPECT_NE(first.output.find("lastwall: storm of 600 events (seed 5)"), std::string::npos) << first.output;

    const GameRun again = storm("600", "5");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    // The comparison goes key by key over what the seed must reproduce, and a mismatch names its
    // key.
    for (const char* key : {"frames", "gold", "screen", "pages", "settings", "storm", "usageReports"}) {
        EXPECT_EQ(again.report[key], first.report[key]) << key;
    }
}

// Every level and the endless mode open from the first start: the storm
// goes into the battles and the game survives them too.
TEST_F(StormTest, AStormWithEverythingOpenGoesIntoTheBattles) {
    // Builds its own command line, because storm() has no way to pass --unlock-all.
    const std::string report = (runner.folder() / "open.json").string();
    const GameRun run = runner.run({"--headless", "--content", LASTWALL_CONTENT_DIR, "--monkey", "1500", "--seed", "3",
                                    "--unlock-all", "--time", std::to_string(GameRunner::kNoon), "--tz", "UTC0",
                                    "--report", report},
                                   report);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(run.report.is_object()) << run.errors;
    const json& account = run.report["storm"];
    EXPECT_EQ(account["events"], 1500);
    // Screen 9 is a level's battle and 10 the endless one; reaching either is enough.
    EXPECT_TRUE(account.contains("screen 9") || account.contains("screen 10")) << account.dump();
}

TEST_F(StormTest, AStormTakesNoScriptAndABoundedCount) {
    // Four command lines to refuse: a storm together with a script, a count of 0, a count of
    // 100000001, and a storm without --headless. The first spells out its type so that the others
    // in the list can take it over.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--monkey", "10", "--script", "s.txt"},
          {"--headless", "--monkey", "0"}, {"--headless", "--monkey", "100000001"}, {"--monkey", "10"}}) {
        const GameRun run = runner.run(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.errors;
    }
}

}  // namespace
