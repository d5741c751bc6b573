/*
 * Asks fontconfig for the closest installed match to a family and optional language, and returns
 * its file and face index. The result can be a different family from the one asked for.
 */
#include "engine/backends/fontconfig/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace eng {

namespace {

// Fontconfig keeps its configuration for the whole process; it is handed
// back at exit so that leak checkers do not report it.
bool fontconfigReady() {
    // A function-local static, so initialisation runs once even with several threads, and a
    // failure is remembered too.
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

}  // namespace

std::optional<FontLocator::FontFile> FontLocator::find(const std::string& family, const std::string& language) {
    if (!fontconfigReady()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!language.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    // Both substitutions must come before FcFontMatch: they apply the configured aliases and fill
    // in defaults the matching relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file string belongs to the match, so it is copied before the pattern is destroyed.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace eng
