#pragma once

#include <string>

#include "engine/base/Types.h"

namespace eng {
class SaxDelegate;
}

// Turns the text of one content element into a typed value. Every parser
// returns true when the text was accepted, and only then stores the value
// and sets its found flag; on failure it changes neither. `tag` names the
// element and is kept for messages.
//
// Numbers are read the way the content has always been written: leading
// white space skipped, trailing characters ignored ("12abc" reads 12, "7.9"
// reads 7). Integers that do not fit in 32 bits and floats that are not
// finite are rejected: such a value would wrap or poison every sum it
// enters (a zombie that never arrives, a wave that never ends).
class ParseUtils {
public:
    static bool parseTagIntValue(const std::string& text, int& out, bool& found, const char* tag);
    // Inclusive range.
    static bool parseTagIntValue(const std::string& text, int& out, bool& found, const char* tag, int min, int max);
    static bool parseTagFloatValue(const std::string& text, float& out, bool& found, const char* tag);
    // The whole text, lower-cased, must be "1", "true", "0" or "false";
    // nothing is trimmed.
    static bool parseTagBoolValue(const std::string& text, bool& out, bool& found, const char* tag);
    // "x,y,width,height".
    static bool parseTagRectValue(const std::string& text, eng::Rect& out, bool& found, const char* tag);
    // "x,y".
    static bool parseTagPointValue(const std::string& text, eng::Vec2& out, bool& found, const char* tag);

    // The path a content file is read from: its copy in the override folder
    // when one exists there, otherwise the packaged file.
    static std::string contentPath(const std::string& name);
    // Reads the content file `name` (chosen as above) into `delegate`;
    // false when it is missing or not well-formed, the call-backs made
    // before the fault having happened.
    static bool parseContentFile(eng::SaxDelegate& delegate, const std::string& name);
};
