#pragma once

#include <string>

// Numbers typed on the command line or in an input script, in one grammar
// for both: the whole word is the number, written in decimal (an optional
// minus, digits, for a number an optional fraction and exponent), nothing
// before or after it; no hexadecimal, no infinity, no blanks.
class NumberText {
public:
    // A finite decimal number.
    static bool readNumber(const std::string& text, double& value);
    // A decimal integer that fits a long long.
    static bool readInteger(const std::string& text, long long& value);
};
