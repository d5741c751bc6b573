/*
 * Converts element text into typed values and picks the path a content file is read from. The
 * number parsers read into locals through readInt and readFloats and write to the caller only
 * after the last check, so rejected text leaves the earlier value standing. The content parsers
 * reach their files through parseContentFile, which applies the override rule in one place.
 */
#include "game/battle/content/ParseUtils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/core/Utils.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SaxParser.h"

namespace {

// Reads one integer after optional white space and sign; the rest of the
// text is ignored. False when no digit follows or the value leaves 32 bits.
bool readInt(const std::string& text, int& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an ERANGE left by an earlier call
    // would reject a good number.
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    // end equals start when no digit was read, as with "abc" or empty text. The explicit 32-bit
    // limits are needed because long long is wider: 3000000000 parses without ERANGE but exceeds
    // INT_MAX.
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

// Reads `count` floats with the pattern; all must be read and finite.
template <std::size_t count>
bool readFloats(const std::string& text, const char* pattern, float (&values)[count]) {
    int read = 0;
    if constexpr (count == 1) {
        read = std::sscanf(text.c_str(), pattern, &values[0]);
    } else if constexpr (count == 2) {
        read = std::sscanf(text.c_str(), pattern, &values[0], &values[1]);
    } else {
        read = std::sscanf(text.c_str(), pattern, &values[0], &values[1], &values[2], &values[3]);
    }
    // sscanf stops at the first mismatch and returns how many values it stored: "1,2" read as a
    // rectangle gives 2 instead of 4, and "1 ,2" read as a point gives 1 because of the space
    // before the comma.
    if (read != static_cast<int>(count)) return false;
    // "%f" also accepts "nan" and "inf", which the count alone would let through.
    return std::all_of(std::begin(values), std::end(values), [](float v) { return std::isfinite(v); });
}

}  // namespace

bool ParseUtils::parseTagIntValue(const std::string& text, int& out, bool& found, const char*) {
    int value = 0;
    if (!readInt(text, value)) return false;
    out = value;
    found = true;
    return true;
}

bool ParseUtils::parseTagIntValue(const std::string& text, int& out, bool& found, const char*, int min, int max) {
    int value = 0;
    // A value out of range is refused, not clamped: with limits 0 and 100, the text "101" leaves
    // out and found untouched.
    if (!readInt(text, value) || value < min || value > max) return false;
    out = value;
    found = true;
    return true;
}

bool ParseUtils::parseTagFloatValue(const std::string& text, float& out, bool& found, const char*) {
    float values[1];
    if (!readFloats(text, "%f", values)) return false;
    out = values[0];
    found = true;
    return true;
}

bool ParseUtils::parseTagBoolValue(const std::string& text, bool& out, bool& found, const char*) {
    std::string lower = text;
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "1" || lower == "true") {
        out = true;
    } else if (lower == "0" || lower == "false") {
        out = false;
    } else {
        return false;
    }
    found = true;
    return true;
}

bool ParseUtils::parseTagRectValue(const std::string& text, eng::Rect& out, bool& found, const char*) {
    float values[4];
    if (!readFloats(text, "%f,%f,%f,%f", values)) return false;
    out = eng::Rect(values[0], values[1], values[2], values[3]);
    found = true;
    return true;
}

bool ParseUtils::parseTagPointValue(const std::string& text, eng::Vec2& out, bool& found, const char*) {
    float values[2];
    if (!readFloats(text, "%f,%f", values)) return false;
    out = eng::Vec2(values[0], values[1]);
    found = true;
    return true;
}

std::string ParseUtils::contentPath(const std::string& name) {
    // Folder and name are joined as they are, so the folder has to bring its own trailing
    // separator.
    const std::string overridden = eng::FileUtils::instance().overrideFolder() + name;
    return Utils::isPathExists(overridden) ? overridden : name;
}

bool ParseUtils::parseContentFile(eng::SaxDelegate& delegate, const std::string& name) {
    return eng::SaxParser::parseFile(delegate, contentPath(name));
}
