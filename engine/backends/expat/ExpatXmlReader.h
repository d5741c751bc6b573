#pragma once

#include "engine/platform/XmlReader.h"

namespace eng {

// The XML reader over expat, for desktop, headless and the JVM.
class ExpatXmlReader : public XmlReader {
public:
    bool parse(SaxDelegate& delegate, const char* data, std::size_t size, std::string* error) override;
};

}  // namespace eng
