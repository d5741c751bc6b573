/*
 * Feeds a document held in memory to expat and passes its events on to a SaxDelegate. The delegate
 * travels as expat's user data, and the callbacks cast it back. Events arrive while parsing runs,
 * so the delegate may already have seen part of a document that then fails.
 */
#include "engine/backends/expat/ExpatXmlReader.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "engine/resources/SaxParser.h"

namespace eng {

namespace {

// expat takes lengths as int; big documents go in pieces of this size.
constexpr std::size_t kChunkSize = 1 << 20;

void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** attributes) {
    static_cast<SaxDelegate*>(userData)->startElement(name, attributes);
}

void XMLCALL onEnd(void* userData, const XML_Char* name) {
    static_cast<SaxDelegate*>(userData)->endElement(name);
}

void XMLCALL onText(void* userData, const XML_Char* text, int length) {
    // The text is not null-terminated, and expat may split one run of text over several calls.
    static_cast<SaxDelegate*>(userData)->textHandler(text, length);
}

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

std::string describeError(XML_Parser parser) {
    return "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser)) + ": " + XML_ErrorString(XML_GetErrorCode(parser));
}

}  // namespace

bool ExpatXmlReader::parse(SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) {
    // Naming the encoding here overrides the one in the document's own declaration.
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate("UTF-8"));
    if (!parser) {
        if (error) *error = "cannot create the XML parser";
        return false;
    }
    XML_SetUserData(parser.get(), &delegate);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);

    std::size_t offset = 0;
    // Runs at least once, so an empty document still gets its final call and expat reports the
    // missing root element. 2,500,000 bytes go as 1,048,576, 1,048,576 and 402,848, with only the
    // third marked last.
    do {
        const std::size_t piece = std::min(kChunkSize, size - offset);
        const bool last = offset + piece == size;
        if (XML_Parse(parser.get(), data + offset, static_cast<int>(piece), last) != XML_STATUS_OK) {
            if (error) *error = describeError(parser.get());
            return false;
        }
        offset += piece;
    } while (offset < size);
    return true;
}

}  // namespace eng
