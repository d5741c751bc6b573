#pragma once

#include <cstdint>

// Calendar days in the device's local time zone, for the rules that count
// days: the daily counters and the login streak.
class CalendarDay {
public:
    // The local calendar date of the moment, as a count of days since
    // 1970-01-01 (negative before it).
    static std::int64_t localDayNumber(std::int64_t epochSeconds);
    // Local calendar days from the first moment to the second: 0 on the same
    // date, 1 for the next date, negative when the second lies earlier.
    static std::int64_t daysBetween(std::int64_t earlier, std::int64_t later);
};
