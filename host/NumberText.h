#pragma once

#include <string>

// Numbers typed on the command line or in an input script: the whole word
// must be the number, nothing before or after it.
class NumberText {
public:
    // A finite decimal number.
    static bool readNumber(const std::string& text, double& value);
    // A decimal integer that fits a long long.
    static bool readInteger(const std::string& text, long long& value);
};
