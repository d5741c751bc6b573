/*
 * Looks fonts up in a map that owns them, opening each through the platform's provider on first
 * request.
 */
#include "engine/render/FontCache.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace eng {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

const Font* FontCache::font(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second.get();
    // The slot is made before any attempt, so a failure stays stored as null and is not retried.
    std::unique_ptr<Font>& font = m_fonts[key];
    if (pixelSize <= 0) {
        log("font '%s': invalid size %d", name.c_str(), pixelSize);
        return nullptr;
    }
    font = Platform::fonts().open(name, pixelSize);
    return font.get();
}

}  // namespace eng
