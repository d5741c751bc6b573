/*
 * Turns time stamps into local day numbers, so that subtracting two of them counts midnights
 * passed, not spans of 24 hours.
 */
#include "game/core/CalendarDay.h"

#include "engine/platform/Clock.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12). Counts
// in eras of 400 years, which repeat exactly.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too: year -1 gives era -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;  // March first
    // With March as month 0 the leap day comes last and shifts no other month; April 1 gives 31.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The last number puts 1970-01-01 at 0.
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::int64_t CalendarDay::localDayNumber(std::int64_t epochSeconds) {
    const eng::Clock::LocalTime local = eng::Clock::toLocal(epochSeconds);
    return daysFromCivil(local.year, local.month, local.day);
}

std::int64_t CalendarDay::daysBetween(std::int64_t earlier, std::int64_t later) {
    return localDayNumber(later) - localDayNumber(earlier);
}
