#pragma once

#include <string>

namespace eng {

// Says when a content file (picture, sheet, plist, XML) is missing or
// cannot be read: one log line naming the file, the first time only, so a
// file asked for every frame does not flood the log. Main thread only.
class ContentLog {
public:
    static void cannotUse(const std::string& file, const std::string& reason);
};

}  // namespace eng
