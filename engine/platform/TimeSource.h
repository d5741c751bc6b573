#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Clock.h"

namespace eng {

// The platform's wall clock and calendar; Clock puts the fixed time of tests
// and the headless host on top.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Seconds since the epoch.
    virtual std::int64_t now() const = 0;
    // In the current time zone.
    virtual Clock::LocalTime toLocal(std::int64_t seconds) const = 0;
    // A zone as the TZ variable gives it ("UTC0", "CST-8", "Asia/Shanghai").
    virtual void setTimeZone(const std::string& zone) = 0;
    // Back to the zone the process started with.
    virtual void restoreTimeZone() = 0;
};

}  // namespace eng
