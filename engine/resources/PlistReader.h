#pragma once

#include <cstddef>
#include <string>

#include "engine/resources/PlistValue.h"

namespace eng {

// Reads XML property lists: a <plist> element holding one value made of
// dict (key, value pairs), array, string, integer, real, true and false.
// Anything else is malformed and reads as a None value; `error`, when given,
// receives the reason.
class PlistReader {
public:
    // Nesting of dicts and arrays beyond this is refused.
    static constexpr int kMaxDepth = 256;

    // Reads the file through FileUtils; a None value when it is missing or
    // not a valid plist.
    static PlistValue readFile(const std::string& path, std::string* error = nullptr);
    static PlistValue parse(const char* data, std::size_t size, std::string* error = nullptr);
};

}  // namespace eng
