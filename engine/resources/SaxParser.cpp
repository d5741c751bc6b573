/*
 * Passes XML to the platform's parser, which reports to the delegate; parseFile adds finding and
 * reading the file, and logs a failure as well as returning it.
 */
#include "engine/resources/SaxParser.h"

#include "engine/platform/Platform.h"
#include "engine/resources/ContentLog.h"
#include "engine/resources/FileUtils.h"

namespace eng {

bool SaxParser::parse(SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) {
    return Platform::xml().parse(delegate, data, size, error);
}

bool SaxParser::parseFile(SaxDelegate& delegate, const std::string& path, std::string* error) {
    const std::string fullPath = FileUtils::instance().fullPath(path);
    const std::optional<std::string> bytes = FileUtils::instance().readFile(path);
    if (!bytes) {
        ContentLog::cannotUse(fullPath, "missing or unreadable");
        if (error) *error = "cannot read " + fullPath;
        return false;
    }
    // Kept locally, so that the log gets the reason even when the caller passes no error string.
    std::string reason;
    const bool wellFormed = parse(delegate, bytes->data(), bytes->size(), &reason);
    if (!wellFormed) ContentLog::cannotUse(fullPath, reason);
    if (error) *error = reason;
    return wellFormed;
}

}  // namespace eng
