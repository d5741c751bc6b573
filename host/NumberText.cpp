/*
 * Converts typed words to numbers with the C library and accepts a result only when the conversion
 * reached the end of the word.
 */
#include "host/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool NumberText::readNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

bool NumberText::readInteger(const std::string& text, long long& value) {
    char* end = nullptr;
    // An out-of-range value shows only in errno, which strtoll never clears itself.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0' && errno == 0;
}
