#pragma once

#include <cstddef>
#include <string>

namespace eng {

class SaxDelegate;

// Reads XML documents into SAX call-backs; one implementation per platform.
class XmlReader {
public:
    virtual ~XmlReader() = default;
    // Parses a whole UTF-8 document. Element names and text reach the
    // delegate exactly as they are in the document (text in pieces, entities
    // resolved, nothing trimmed). False when it is not well-formed, after the
    // call-backs before the fault; `error`, when given, then receives
    // "line L, column C: reason".
    virtual bool parse(SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) = 0;
};

}  // namespace eng
