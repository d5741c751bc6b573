#include "host/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Skips a run of digits from `at`; answers whether there was at least one.
bool digits(const std::string& text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at > start;
}

// An optional minus, then digits: what the C library would also take in
// other forms (leading blanks, a plus, hexadecimal) is left to it only
// once the word is known to be plain decimal.
bool isDecimalInteger(const std::string& text) {
    std::size_t at = text.rfind('-', 0) == 0 ? 1 : 0;
    return digits(text, at) && at == text.size();
}

// Digits with an optional fraction and exponent: 12, -0.5, .5, 2e3.
bool isDecimalNumber(const std::string& text) {
    std::size_t at = text.rfind('-', 0) == 0 ? 1 : 0;
    bool whole = digits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        whole = digits(text, at) || whole;
    }
    if (!whole) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (!digits(text, at)) return false;
    }
    return at == text.size();
}

}  // namespace

bool NumberText::readNumber(const std::string& text, double& value) {
    if (!isDecimalNumber(text)) return false;
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value);
}

bool NumberText::readInteger(const std::string& text, long long& value) {
    if (!isDecimalInteger(text)) return false;
    errno = 0;
    value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0;
}
