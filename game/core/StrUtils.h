#pragma once

#include <string>

// Text replacement in place.
class StrUtils {
public:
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
