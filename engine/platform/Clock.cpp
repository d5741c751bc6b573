/*
 * Answers the current time from a fixed value when one is set, otherwise from the system clock,
 * and switches the time zone by rewriting the process's TZ variable.
 */
#include "engine/platform/Clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace eng {

namespace {

std::optional<std::int64_t>& fixedTime() {
    static std::optional<std::int64_t> time;
    return time;
}

// The TZ value found before the first change; nullopt when TZ was unset.
struct StartZone {
    bool captured = false;
    std::optional<std::string> value;
};

StartZone& startZone() {
    static StartZone zone;
    return zone;
}

// Only the first call records TZ; a later one would pick up a zone that setTimeZone itself had
// set.
void captureStartZone() {
    StartZone& zone = startZone();
    if (zone.captured) return;
    zone.captured = true;
    if (const char* tz = std::getenv("TZ")) zone.value = tz;
}

}  // namespace

std::int64_t Clock::now() {
    if (fixedTime()) return *fixedTime();
    return static_cast<std::int64_t>(std::time(nullptr));
}

void Clock::setFixedTime(std::int64_t seconds) {
    fixedTime() = seconds;
}

void Clock::advance(std::int64_t seconds) {
    // With the time fixed at 100, advance(50) fixes it at 150.
    fixedTime() = now() + seconds;
}

void Clock::useSystemTime() {
    fixedTime().reset();
}

bool Clock::isFixed() {
    return fixedTime().has_value();
}

Clock::LocalTime Clock::toLocal(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    localtime_r(&time, &calendar);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return LocalTime{calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
                     calendar.tm_hour, calendar.tm_min, calendar.tm_sec};
}

void Clock::setTimeZone(const std::string& zone) {
    captureStartZone();
    setenv("TZ", zone.c_str(), 1);
    // localtime_r need not reread TZ by itself, so tzset makes the change take effect.
    tzset();
}

void Clock::restoreTimeZone() {
    captureStartZone();
    const StartZone& zone = startZone();
    if (zone.value) {
        setenv("TZ", zone.value->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace eng
