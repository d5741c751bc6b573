#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/AwardDaily.h"
#include "game/core/GameManager.h"
#include "engine/platform/Clock.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/CoreFixture.h"

namespace {


// A start at which the player takes whatever award is due.
int startAndTake() {
    // Zero means that nothing is due, and then award() is not called.
    const int due = AwardDaily::checkLoginDay();
    if (due > 0) AwardDaily(due).award();
    return due;
}

class AwardDailyTest : public CoreFixture {};

// Runs through the seven paying days and three days outside the week, 0, 8 and -1, which pay
// nothing.
TEST_F(AwardDailyTest, EachDayAddsItsGoldAndSavesTheBalance) {
    GameManager* manager = GameManager::sharedInstance();
    manager->initGameData();
    struct Case {
        int day;
        int gold;
    };
    for (const Case& c : {Case{1, 200}, Case{2, 500}, Case{3, 900}, Case{4, 1400}, Case{5, 2000}, Case{6, 2700},
                          Case{7, 3500}, Case{0, 0}, Case{8, 0}, Case{-1, 0}}) {
        manager->setGolden(1000);
        // A value the balance can never have shows that award() itself writes the gold. It does so
        // even for a day that pays nothing, where 1000 is expected in the store.
        store().setInt("golden", -1);
        AwardDaily(c.day).award();
        EXPECT_EQ(manager->getGolden(), 1000 + c.gold) << "day " << c.day;
        EXPECT_EQ(store().getInt("golden", -1), 1000 + c.gold) << "day " << c.day;
    }
}

// The sum is 200 + 500 + 900 + 1400 + 2000 + 2700 + 3500 = 11200.
TEST_F(AwardDailyTest, AFullWeekGivesElevenThousandTwoHundred) {
    int total = 0;
    for (int day = 1; day <= AwardDaily::kDays; ++day) total += AwardDaily::goldenOfDay(day);
    EXPECT_EQ(total, 11200);
}

// A balance read from an edited store is held within 0 .. 99,999,999, and
// an award on it saturates there instead of overflowing.
TEST_F(AwardDailyTest, StoredGoldIsHeldInRangeAndAnAwardSaturates) {
    struct Case {
        int stored;
        int day;
        int balance;
    };
    const Case cases[] = {
        {1000, 2, 1500},
        {99999900, 2, GameManager::kGoldenMax},
        {GameManager::kGoldenMax, 7, GameManager::kGoldenMax},
        {INT_MAX, 2, GameManager::kGoldenMax},
        {-5, 1, 200},
        {INT_MIN, 7, 3500},
    };
    GameManager* manager = GameManager::sharedInstance();
    for (const Case& c : cases) {
        store().setInt("golden", c.stored);
        manager->initGameData();
        AwardDaily(c.day).award();
        EXPECT_EQ(manager->getGolden(), c.balance) << c.stored << " + day " << c.day;
        EXPECT_EQ(store().getInt("golden", -1), c.balance) << c.stored << " + day " << c.day;
    }
}

// A day counter at the largest int takes one more without wrapping; one
// below 0 is read as 0.
TEST_F(AwardDailyTest, StoredDailyCountersNeverWrap) {
    GameManager* manager = GameManager::sharedInstance();
    manager->initGameData();
    struct Case {
        int stored;
        int afterOne;
    };
    for (const Case& c : {Case{INT_MAX, INT_MAX}, Case{-7, 1}, Case{41, 42}}) {
        for (const char* key : {"enemyKillNum", "enemyFatKillNum", "rocketUseNum", "nuclearUseNum"}) {
            store().setInt(key, c.stored);
        }
        manager->initGameData();  // the same day: the counters are read back
        EXPECT_EQ(manager->diffEnemyKillNum(1), c.afterOne) << c.stored;
        EXPECT_EQ(manager->diffEnemyFatKillNum(1), c.afterOne) << c.stored;
        EXPECT_EQ(manager->diffRocketUseNum(1), c.afterOne) << c.stored;
        EXPECT_EQ(manager->diffNuclearUseNum(1), c.afterOne) << c.stored;
    }
}

// Starts spaced by hours, each with the award day it should give.
struct Start {
    // Counted from the start before it, not from the first one.
    double hoursLater;
    int due;
};

// The zone is a POSIX string, in which the sign is reversed: CST-8 lies 8 hours east of UTC.
// offsetHours carries the usual sign, so the two must be kept in step.
struct LoginCase {
    const char* name;
    const char* zone;
    int offsetHours;
    double firstLocalHour;
    std::vector<Start> starts;
};

// Lets the test framework print a case by name instead of as raw bytes.
void PrintTo(const LoginCase& c, std::ostream* out) { *out << c.name << " in " << c.zone; }

class LoginDayTest : public CoreFixture, public ::testing::WithParamInterface<LoginCase> {};

// After a gap the streak begins again without pay: in GapBreaksTheStreak, 72 hours give 0 and the
// day after gives 2. The zone decides in EastOfUtc, where the last start is at 01:00 two local
// days on and gives 0, while in UTC it would still be the next day.
TEST_P(LoginDayTest, DueDaysFollowTheLocalCalendar) {
    const LoginCase& c = GetParam();
    useZone(c.zone, c.offsetHours);
    setLocalHour(c.firstLocalHour);
    EXPECT_EQ(startAndTake(), 1) << "first start";
    EXPECT_EQ(store().getInt("count", 0), 1);
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
        advanceHours(c.starts[i].hoursLater);
        EXPECT_EQ(startAndTake(), c.starts[i].due) << "start " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
        Streaks, LoginDayTest,
        ::testing::Values(
                LoginCase{"SameDayGivesNothing", "UTC0", 0, 9, {{3, 0}, {10, 0}}},
                LoginCase{"NextDayContinues", "UTC0", 0, 9, {{30, 2}}},
                LoginCase{"AfterMidnightIsTheNextDay", "UTC0", 0, 23.5, {{1, 2}, {1, 0}}},
                LoginCase{"WeekStartsOver", "UTC0", 0, 12, {{24, 2}, {24, 3}, {24, 4}, {24, 5}, {24, 6}, {24, 7}, {24, 1}, {24, 2}}},
                LoginCase{"GapBreaksTheStreak", "UTC0", 0, 12, {{24, 2}, {72, 0}, {24, 2}}},
                LoginCase{"EveningTwiceThenMorning", "UTC0", 0, 19, {{3, 0}, {10, 2}}},
                LoginCase{"EastOfUtc", "CST-8", 8, 9, {{14, 0}, {10, 2}, {40, 0}}},
                LoginCase{"WestOfUtc", "EST5", -5, 9, {{3, 0}, {10, 0}, {14, 2}}}),
        [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

// The clock goes back to 4 hours before the first start, and the store must stay exactly as it
// was. Going forward 54 hours lands one day after the second award, so the streak goes on with day
// 3.
TEST_F(AwardDailyTest, ClockSetBackGivesNothingAndChangesNothing) {
    EXPECT_EQ(startAndTake(), 1);
    advanceHours(26);
    EXPECT_EQ(startAndTake(), 2);
    const auto before = store().allValues();
    advanceHours(-30);
    EXPECT_EQ(startAndTake(), 0);
    EXPECT_EQ(store().allValues(), before);
    advanceHours(30 + 24);
    EXPECT_EQ(startAndTake(), 3);
}

// A streak day the game never writes (below 0, past the week) is a new
// start: day 1 is due at once, and the next day gives day 2, so the award
// goes on instead of stopping for good.
TEST_F(AwardDailyTest, AStoredStreakDayOutsideTheWeekStartsTheWeekAgain) {
    for (const int stored : {-1, INT_MIN, 8, INT_MAX}) {
        store().setInt("lastTime", static_cast<int>(kDayStartUtc));
        store().setInt("count", stored);
        setLocalHour(30);
        EXPECT_EQ(startAndTake(), 1) << stored;
        EXPECT_EQ(store().getInt("count", -1), 1) << stored;
        advanceHours(24);
        EXPECT_EQ(startAndTake(), 2) << stored;
        advanceHours(3);
        EXPECT_EQ(startAndTake(), 0) << stored;
    }
}

// The store holds a last login but no count. checkLoginDay() itself writes the count of 1, since
// with 0 due no award is taken, and the following day continues with 2.
TEST_F(AwardDailyTest, ANextDayWithoutARecordedStreakOnlyStartsOne) {
    store().setInt("lastTime", static_cast<int>(kDayStartUtc));
    // Hour 30 is 06:00 on the day after the recorded login.
    setLocalHour(30);
    EXPECT_EQ(startAndTake(), 0);
    EXPECT_EQ(store().getInt("count", -1), 1);
    advanceHours(24);
    EXPECT_EQ(startAndTake(), 2);
}

// The game dies (or is killed) while the board is up: nothing of that day
// was written, so the next start shows the same day again, and once taken
// it is never due again that day.
TEST_F(AwardDailyTest, AnAwardNotTakenIsDueAgainAndATakenOneIsPaidOnce) {
    reopenStoreFile();
    GameManager* manager = GameManager::sharedInstance();
    for (const int expectedDay : {1, 2}) {
        manager->initGameData();
        // Read after the reload, so each round compares with what was really saved.
        const int gold = manager->getGolden();
        ASSERT_EQ(AwardDaily::checkLoginDay(), expectedDay);
        reopenStoreFile();  // killed with the board up
        manager->initGameData();
        ASSERT_EQ(AwardDaily::checkLoginDay(), expectedDay) << "the untaken award is shown again";
        AwardDaily(expectedDay).award();
        EXPECT_EQ(manager->getGolden(), gold + AwardDaily::goldenOfDay(expectedDay));
        // The award must have reached the file by itself, because the manager is loaded afresh
        // from it below.
        reopenStoreFile();
        advanceHours(1);
        manager->initGameData();
        EXPECT_EQ(AwardDaily::checkLoginDay(), 0) << "taken once, not again the same day";
        EXPECT_EQ(manager->getGolden(), gold + AwardDaily::goldenOfDay(expectedDay));
        // Together with the hour above this makes 25 hours, so the second round begins on the next
        // day.
        advanceHours(24);
    }
}

// Starts after 2038-01-19, where a 32-bit time stamp wraps: the streak and
// the daily counters behave as on any other day.
TEST_F(AwardDailyTest, TimeStampsBeyondTwentyThirtyEightKeepTheStreak) {
    // Well past 2147483647, the largest signed 32-bit value.
    eng::Clock::setFixedTime(4102488000);  // 2100-01-01 12:00 UTC
    GameManager* manager = GameManager::sharedInstance();
    manager->initGameData();
    EXPECT_EQ(startAndTake(), 1);
    manager->diffEnemyKillNum(5);
    manager->saveEnemyKillNum();
    advanceHours(3);
    // Loads the data again three hours later, so the count of 5 checked below has come back from
    // the store.
    manager->initGameData();
    EXPECT_EQ(startAndTake(), 0) << "the same day pays nothing again";
    EXPECT_EQ(manager->getEnemyKillNum(), 5) << "the same day keeps the counters";
    advanceHours(24);
    EXPECT_EQ(startAndTake(), 2);
    // Read as 64-bit values, since a narrower read could not hold them. The second stamp is 24
    // hours old, the time of the start before.
    EXPECT_EQ(store().getInt64("lastTime", -1), eng::Clock::now());
    EXPECT_EQ(store().getInt64("lastTime2", -1), eng::Clock::now() - 24 * 3600);
}

}  // namespace
