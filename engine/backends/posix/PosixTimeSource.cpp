/*
 * Reads the system clock and converts times to local calendar fields, switching zones through the
 * process-wide TZ variable. The value TZ had at first is kept for restoring.
 */
#include "engine/backends/posix/PosixTimeSource.h"

#include <cstdlib>
#include <ctime>

namespace eng {

std::int64_t PosixTimeSource::now() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

Clock::LocalTime PosixTimeSource::toLocal(std::int64_t seconds) const {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return Clock::LocalTime{calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
                            calendar.tm_hour, calendar.tm_min, calendar.tm_sec};
}

// Runs before every change but records only once, so a second setTimeZone() cannot overwrite the
// starting value.
void PosixTimeSource::captureStartZone() {
    if (m_captured) return;
    m_captured = true;
    if (const char* tz = std::getenv("TZ")) m_startZone = tz;
}

void PosixTimeSource::setTimeZone(const std::string& zone) {
    captureStartZone();
    setenv("TZ", zone.c_str(), 1);
    // Makes the C library read TZ again.
    tzset();
}

void PosixTimeSource::restoreTimeZone() {
    captureStartZone();
    if (m_startZone) {
        setenv("TZ", m_startZone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace eng
