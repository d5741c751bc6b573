/*
 * Reads the clock and splits times into local fields, using a fixed offset when a zone has been
 * set and otherwise the browser's offset for that very moment.
 */
#include "host/web/native/WebTimeSource.h"

#include <cctype>
#include <ctime>

#include "engine/base/Log.h"
#include "host/web/native/WebImports.h"

std::int64_t WebTimeSource::now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

eng::Clock::LocalTime WebTimeSource::toLocal(std::int64_t seconds) const {
    const int offset = m_fixedOffsetMinutes ? *m_fixedOffsetMinutes : lw_zone_offset_minutes(static_cast<double>(seconds));
    // Shifting first lets the UTC conversion yield local fields: 0 seconds at offset 480 becomes
    // 28800, or 08:00.
    const std::time_t shifted = static_cast<std::time_t>(seconds + static_cast<std::int64_t>(offset) * 60);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::optional<int> WebTimeSource::posixOffsetMinutes(const std::string& zone) {
    // A name of three or more letters, then hours west of UTC with an optional sign and minutes.
    std::size_t at = 0;
    while (at < zone.size() && std::isalpha(static_cast<unsigned char>(zone[at]))) ++at;
    if (at < 3 || at == zone.size()) return std::nullopt;
    int sign = -1;
    // POSIX counts hours west, the result counts east, so the sign flips: "CST-8" gives 480,
    // "EST5" gives -300.
    if (zone[at] == '+' || zone[at] == '-') sign = zone[at++] == '-' ? 1 : -1;
    int hours = 0;
    int minutes = 0;
    std::size_t digits = 0;
    for (; at < zone.size() && std::isdigit(static_cast<unsigned char>(zone[at])) && digits < 2; ++at, ++digits) {
        hours = hours * 10 + (zone[at] - '0');
    }
    if (digits == 0 || hours > 24) return std::nullopt;
    if (at < zone.size() && zone[at] == ':') {
        ++at;
        digits = 0;
        for (; at < zone.size() && std::isdigit(static_cast<unsigned char>(zone[at])) && digits < 2; ++at, ++digits) {
            minutes = minutes * 10 + (zone[at] - '0');
        }
        // Minutes need exactly two digits: "IST-5:30" gives 330, while "IST-5:3" is refused.
        if (digits != 2 || minutes > 59) return std::nullopt;
    }
    // Leftover text is refused, such as a third hour digit or the daylight name in "EST5EDT".
    if (at != zone.size()) return std::nullopt;
    return sign * (hours * 60 + minutes);
}

void WebTimeSource::setTimeZone(const std::string& zone) {
    // A text that does not parse also clears a fixed offset set earlier.
    m_fixedOffsetMinutes = posixOffsetMinutes(zone);
    if (!m_fixedOffsetMinutes) eng::log("clock: the web host takes zones as \"CST-8\"; '%s' is not one, the browser's zone stays", zone.c_str());
}

void WebTimeSource::restoreTimeZone() { m_fixedOffsetMinutes.reset(); }
