#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Receives the call-backs of SaxParser. Element names and text arrive
// exactly as they are in the document: text in pieces as the parser
// delivers it, entities resolved, nothing trimmed.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    // `attributes` holds name, value, name, value, ... and ends with null.
    virtual void startElement(const char* name, const char** attributes) = 0;
    virtual void endElement(const char* name) = 0;
    // `text` is not terminated: only its first `length` bytes belong to it.
    virtual void textHandler(const char* text, int length) = 0;
};

// SAX reader over the platform's XML reader. Documents are read as UTF-8.
class SaxParser {
public:
    // Parses a whole buffer; false when the document is not well-formed (the
    // call-backs made before the fault have happened). When `error` is
    // given, it receives the reason with its line and column.
    static bool parse(SaxDelegate& delegate, const char* data, std::size_t size, std::string* error = nullptr);
    // Reads the file through FileUtils; false when it is missing or malformed.
    static bool parseFile(SaxDelegate& delegate, const std::string& path, std::string* error = nullptr);
};

}  // namespace eng
