/*
 * Asks fontconfig for the closest match to a family and optional language, and returns its file
 * with the face index.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace eng {

std::optional<FontLocator::FontFile> FontLocator::find(const std::string& family, const std::string& language) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!language.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Matching goes by closeness, so an unknown family usually yields a substitute font. Both
    // substitution calls above must come first for the pattern to be complete.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The file string belongs to match, so the result is built before match is destroyed.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace eng
