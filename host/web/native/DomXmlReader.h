#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/XmlReader.h"

// XML read by the browser's DOMParser (host/web/page/xml.js), whose tree
// comes back as one buffer of events in document order and is replayed
// into the delegate. A document that is not well-formed makes no call-backs.
class DomXmlReader : public eng::XmlReader {
public:
    bool parse(eng::SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) override;

    // Replays an event buffer as xml.js writes it; false, with the reason,
    // for a document the browser refused or a buffer cut short.
    static bool replay(eng::SaxDelegate& delegate, const std::string& events, std::string* error);
};
