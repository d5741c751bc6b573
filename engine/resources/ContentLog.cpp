/*
 * Logs a file's first failure only; later ones are dropped even when their reason differs.
 */
#include "engine/resources/ContentLog.h"

#include <unordered_set>

#include "engine/base/Log.h"

namespace eng {

void ContentLog::cannotUse(const std::string& file, const std::string& reason) {
    static std::unordered_set<std::string> reported;
    if (reported.insert(file).second) log("content: cannot use %s: %s", file.c_str(), reason.c_str());
}

}  // namespace eng
