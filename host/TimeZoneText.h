#pragma once

#include <string>

// A time zone typed on the command line, as the TZ variable takes it: a
// zone of the system's time zone database ("Asia/Shanghai", ":UTC") or a
// POSIX rule ("UTC0", "CST-8", "EST5EDT,M3.2.0,M11.1.0"). The C library
// takes any other text silently as UTC, so it is checked first.
class TimeZoneText {
public:
    static bool isZone(const std::string& text);

private:
    static bool isDatabaseZone(const std::string& name);
    static bool isPosixRule(const std::string& rule);
};
