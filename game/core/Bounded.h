#pragma once

#include <algorithm>
#include <cstdint>

// Stored numbers come from a file the player can edit, and a sum of two of
// them must not overflow: values are kept within [lowest, highest], and
// additions saturate at those bounds.
inline int within(std::int64_t value, int lowest, int highest) {
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, highest));
}

inline int saturatingAdd(int value, int delta, int lowest, int highest) {
    return within(std::int64_t{value} + delta, lowest, highest);
}
