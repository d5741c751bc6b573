#pragma once

#include <string>
#include <vector>

namespace eng {

// Receives the call-backs of SaxParser. Element names and text arrive
// exactly as they are in the document: text in pieces as the parser
// delivers it, entities resolved, nothing trimmed.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(const char* name, const char** attributes) = 0;
    virtual void endElement(const char* name) = 0;
    virtual void textHandler(const char* text, int length) = 0;
};

// SAX reader over expat.
class SaxParser {
public:
    // Parses a whole buffer; false when the document is not well-formed (the
    // call-backs made before the fault have happened).
    static bool parse(SaxDelegate& delegate, const char* data, std::size_t size);
    // Reads the file through FileUtils; false when it is missing or malformed.
    static bool parseFile(SaxDelegate& delegate, const std::string& path);
};

}  // namespace eng
