#pragma once

#include <string>

// Text replacement in place, and numbered names from formats.
class StrUtils {
public:
    // The printf-style format with up to two int placeholders filled from
    // `first` and `second` (the numbered frames and files of animations); a
    // null format gives the empty text.
    static std::string formatNumbers(const char* format, int first, int second);

    // Replaces occurrences of `from` until none is left, each search starting
    // at the beginning again, so replacements may join into new occurrences.
    // When `to` itself contains `from` that would never end; such a call
    // replaces each occurrence once instead.
    static void replace_all(std::string& text, const std::string& from, const std::string& to);
    // Replaces each occurrence once, continuing after the inserted text.
    static void repalce_all_ditinct(std::string& text, const std::string& from, const std::string& to);
    // The same as repalce_all_ditinct.
    static void repalce_all_my(std::string& text, const std::string& from, const std::string& to);
};
