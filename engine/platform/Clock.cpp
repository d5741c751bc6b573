/*
 * Answers the time from one process-wide fixed value while it is set, and otherwise from the
 * platform's time source, which handles local time and zones in either case.
 */
#include "engine/platform/Clock.h"

#include <optional>

#include "engine/platform/Platform.h"

namespace eng {

namespace {

std::optional<std::int64_t>& fixedTime() {
    static std::optional<std::int64_t> time;
    return time;
}

}  // namespace

std::int64_t Clock::now() {
    if (fixedTime()) return *fixedTime();
    return Platform::time().now();
}

void Clock::setFixedTime(std::int64_t seconds) {
    fixedTime() = seconds;
}

void Clock::advance(std::int64_t seconds) {
    // From a fixed 1000, advance(-10) fixes 990; from system time, the clock stops at the computed
    // second.
    fixedTime() = now() + seconds;
}

void Clock::useSystemTime() {
    fixedTime().reset();
}

bool Clock::isFixed() {
    return fixedTime().has_value();
}

Clock::LocalTime Clock::toLocal(std::int64_t seconds) {
    return Platform::time().toLocal(seconds);
}

void Clock::setTimeZone(const std::string& zone) {
    Platform::time().setTimeZone(zone);
}

void Clock::restoreTimeZone() {
    Platform::time().restoreTimeZone();
}

}  // namespace eng
