#pragma once

#include <optional>

#include "engine/platform/TimeSource.h"

namespace eng {

// The C library's clock and local time, its zone set through TZ.
class PosixTimeSource : public TimeSource {
public:
    std::int64_t now() const override;
    Clock::LocalTime toLocal(std::int64_t seconds) const override;
    void setTimeZone(const std::string& zone) override;
    void restoreTimeZone() override;

private:
    // The TZ value found before the first change; nullopt when TZ was unset.
    void captureStartZone();
    bool m_captured = false;
    std::optional<std::string> m_startZone;
};

}  // namespace eng
