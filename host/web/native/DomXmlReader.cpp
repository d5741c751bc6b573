/*
 * Parses XML through an imported parser that returns its events as one flat buffer, then replays
 * them as delegate calls. parse asks for the length first, then has the bytes copied into a string
 * of that size; replay turns them into calls.
 */
#include "host/web/native/DomXmlReader.h"

#include <cstring>
#include <vector>

#include "engine/resources/SaxParser.h"
#include "host/web/native/WebImports.h"

bool DomXmlReader::parse(eng::SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) {
    const int32_t length = lw_xml_parse(data, static_cast<int32_t>(size));
    std::string events(static_cast<std::size_t>(length), '\0');
    if (length > 0) lw_xml_take(events.data());
    return replay(delegate, events, error);
}

// A leading '!' marks an error message. Otherwise each record is a kind letter and a terminated
// name or text; 'S' adds name and value pairs closed by an empty string. S a, k, v, empty, then E
// a, gives startElement with {k, v, null} and endElement.
bool DomXmlReader::replay(eng::SaxDelegate& delegate, const std::string& events, std::string* error) {
    if (!events.empty() && events[0] == '!') {
        if (error) *error = events.substr(1);
        return false;
    }
    const char* at = events.c_str();
    const char* const end = at + events.size();
    // The next string up to its terminator; null when the buffer ends first.
    auto take = [&at, end]() -> const char* {
        const char* text = at;
        const void* zero = std::memchr(at, '\0', static_cast<std::size_t>(end - at));
        if (zero == nullptr) return nullptr;
        at = static_cast<const char*>(zero) + 1;
        return text;
    };
    std::vector<const char*> attributes;
    while (at < end) {
        const char kind = *at++;
        const char* name = take();
        if (name == nullptr) break;
        if (kind == 'S') {
            attributes.clear();
            for (const char* attribute = take(); attribute != nullptr && *attribute != '\0'; attribute = take()) {
                const char* value = take();
                if (value == nullptr) break;
                attributes.push_back(attribute);
                // These pointers lead into the events string, so a delegate must copy what it
                // keeps.
                attributes.push_back(value);
            }
            // The null ends the list; an element without attributes gets just this null.
            attributes.push_back(nullptr);
            delegate.startElement(name, attributes.data());
        } else if (kind == 'E') {
            delegate.endElement(name);
        } else if (kind == 'T') {
            delegate.textHandler(name, static_cast<int>(std::strlen(name)));
        } else {
            break;
        }
    }
    if (at == end) return true;
    if (error) *error = "the browser's XML events were cut short";
    return false;
}
