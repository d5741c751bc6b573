/*
 * Checks the clock in three respects: the source of the current time, a settable time, and the
 * conversion of seconds to a local calendar. The clock's state is static and outlives a test, so
 * the fixture's TearDown puts back both the system time and the starting zone. Without that, a
 * fixed time or a zone set here would leak into later tests.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/Clock.h"

namespace {

using eng::Clock;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::useSystemTime();
        Clock::restoreTimeZone();
    }
};

TEST_F(ClockTest, SystemTimeComesFromTheCLibrary) {
    // Reading the C library before and after brackets the clock's answer, so the test still passes
    // when a second ticks over between the calls.
    const std::int64_t before = std::time(nullptr);
    const std::int64_t now = Clock::now();
    EXPECT_FALSE(Clock::isFixed());
    EXPECT_GE(now, before);
    EXPECT_LE(now, static_cast<std::int64_t>(std::time(nullptr)));
}

TEST_F(ClockTest, AFixedTimeStandsStillUntilAdvanced) {
    Clock::setFixedTime(1'700'000'000);
    EXPECT_TRUE(Clock::isFixed());
    EXPECT_EQ(Clock::now(), 1'700'000'000);
    Clock::advance(30 * 3600);
    EXPECT_EQ(Clock::now(), 1'700'000'000 + 30 * 3600);
    Clock::advance(-600);
    EXPECT_EQ(Clock::now(), 1'700'000'000 + 30 * 3600 - 600);
    Clock::useSystemTime();
    EXPECT_FALSE(Clock::isFixed());
}

struct LocalCase {
    const char* zone;
    std::int64_t seconds;
    Clock::LocalTime expected;
};

TEST_F(ClockTest, LocalCalendarFollowsTheTimeZone) {
    // In these zone strings the number is what must be added to local time to reach UTC, so CST-8
    // lies eight hours east. There 16 * 3600 - 1 seconds plus 28800 gives 86399, the last second
    // of the day, and one more second rolls the date over.
    const std::vector<LocalCase> cases = {
        {"UTC0", 0, {1970, 1, 1, 0, 0, 0}},
        {"CST-8", 0, {1970, 1, 1, 8, 0, 0}},
        {"EST5", 0, {1969, 12, 31, 19, 0, 0}},
        {"CST-8", 16 * 3600 - 1, {1970, 1, 1, 23, 59, 59}},
        {"CST-8", 16 * 3600, {1970, 1, 2, 0, 0, 0}},
        {"Asia/Shanghai", 1'797'984'000, {2026, 12, 23, 8, 0, 0}},
        {"UTC0", 1'709'164'800, {2024, 2, 29, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Clock::setTimeZone(c.zone);
        const Clock::LocalTime local = Clock::toLocal(c.seconds);
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.seconds));
        EXPECT_EQ(local.year, c.expected.year);
        EXPECT_EQ(local.month, c.expected.month);
        EXPECT_EQ(local.day, c.expected.day);
        EXPECT_EQ(local.hour, c.expected.hour);
        EXPECT_EQ(local.minute, c.expected.minute);
        EXPECT_EQ(local.second, c.expected.second);
    }
}

TEST_F(ClockTest, RestoringTheZoneGoesBackToTheStartingOne) {
    const Clock::LocalTime original = Clock::toLocal(0);
    Clock::setTimeZone("CST-8");
    // Two changes in a row: restoring must reach the zone from before the first one, not merely
    // undo the last.
    Clock::setTimeZone("EST5");
    Clock::restoreTimeZone();
    const Clock::LocalTime restored = Clock::toLocal(0);
    EXPECT_EQ(restored.day, original.day);
    EXPECT_EQ(restored.hour, original.hour);
}

}  // namespace
