#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/TimeSource.h"

// The browser's clock and time zone. A zone set by name takes the fixed
// offset of its POSIX form ("CST-8", "UTC0", "EST5"): the browser offers
// no conversion into another zone's rules by that syntax, and the tests
// and scripts that set zones use that form.
class WebTimeSource : public eng::TimeSource {
public:
    std::int64_t now() const override;
    eng::Clock::LocalTime toLocal(std::int64_t seconds) const override;
    void setTimeZone(const std::string& zone) override;
    void restoreTimeZone() override;

    // Minutes east of UTC of a POSIX zone such as "CST-8" (480); nothing
    // for a text of another form.
    static std::optional<int> posixOffsetMinutes(const std::string& zone);

private:
    std::optional<int> m_fixedOffsetMinutes;
};
