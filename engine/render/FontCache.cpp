/*
 * Opens fonts through SDL_ttf on first request and answers later requests from a map, which owns
 * them until the cache is destroyed.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/FontLocator.h"

namespace eng {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    for (auto& [key, font] : m_fonts) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    // The null entry is made before anything can fail, so a failure is remembered as well: later
    // requests return null without a retry or another log line.
    TTF_Font*& font = m_fonts[key];
    if (pixelSize <= 0) {
        log("font '%s': invalid size %d", name.c_str(), pixelSize);
        return font;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("font '%s': cannot start SDL_ttf: %s", name.c_str(), TTF_GetError());
        return font;
    }
    std::error_code error;
    std::optional<FontLocator::FontFile> file;
    // The error_code overload reports a failed file check as false instead of throwing, and the
    // name is then looked up as a family.
    if (std::filesystem::is_regular_file(name, error)) {
        file = FontLocator::FontFile{name, 0};
    } else {
        file = FontLocator::find(name, "zh-cn");
    }
    if (!file) {
        log("font '%s': fontconfig found no font", name.c_str());
        return font;
    }
    font = TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->faceIndex);
    if (!font) log("font '%s': cannot open '%s': %s", name.c_str(), file->path.c_str(), TTF_GetError());
    return font;
}

}  // namespace eng
