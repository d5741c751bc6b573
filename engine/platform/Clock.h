#pragma once

#include <cstdint>
#include <string>

namespace eng {

// Wall-clock time and local calendar conversion. Normally the platform's
// clock and time zone (TimeSource); tests and the headless host set a fixed time (and
// move it forward) and a time zone, so that day changes can be replayed.
class Clock {
public:
    struct LocalTime {
        int year;
        int month;  // 1..12
        int day;    // day of the month, 1..31
        int hour;
        int minute;
        int second;
    };

    // Seconds since the epoch.
    static std::int64_t now();

    // now() answers `seconds` until the time is set again or released.
    static void setFixedTime(std::int64_t seconds);
    // Moves the time forward (or back, for a negative amount). On the
    // system clock this fixes the time at now() + seconds.
    static void advance(std::int64_t seconds);
    static void useSystemTime();
    static bool isFixed();

    // Converts through the C library's local time of the current zone.
    static LocalTime toLocal(std::int64_t seconds);

    // Sets the zone of toLocal() ("UTC0", "CST-8", "Asia/Shanghai", ...) as
    // the TZ variable does. restoreTimeZone() goes back to the zone the
    // process started with.
    static void setTimeZone(const std::string& zone);
    static void restoreTimeZone();
};

}  // namespace eng
