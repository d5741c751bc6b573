#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/FontProvider.h"

namespace eng {

// Open fonts by (name, pixel size), kept for the process, from the
// platform's font provider.
class FontCache {
public:
    static FontCache& instance();

    // Null, with one log line per name and size, when no font can be opened.
    const Font* font(const std::string& name, int pixelSize);

private:
    FontCache() = default;

    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_fonts;
};

}  // namespace eng
