/*
 * Fills number placeholders in printf-style formats and replaces text in place. The replacement
 * that rescans from the start hands over to the single-pass one when the new text contains the
 * old.
 */
#include "game/core/StrUtils.h"

#include <cstdio>

std::string StrUtils::formatNumbers(const char* format, int first, int second) {
    if (format == nullptr) return "";
    char buffer[256];
    // Output is cut to 255 characters plus the terminator; a format with one placeholder leaves
    // `second` unused.
    std::snprintf(buffer, sizeof buffer, format, first, second);
    return buffer;
}

void StrUtils::replace_all(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    if (to.find(from) != std::string::npos) {
        repalce_all_ditinct(text, from, to);
        return;
    }
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) {
        text.replace(at, from.size(), to);
    }
}

void StrUtils::repalce_all_ditinct(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // Replacing `a` by `aa` turns `aba` into `aabaa`.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void StrUtils::repalce_all_my(std::string& text, const std::string& from, const std::string& to) {
    repalce_all_ditinct(text, from, to);
}
