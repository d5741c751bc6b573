#pragma once

#include <optional>
#include <string>

namespace eng {

// Finds font files through fontconfig. Families are matched together with a
// language, because the game's texts are Chinese: "Thonburi" with "zh-cn"
// resolves to an installed CJK font, without it to a Latin-only one.
class FontLocator {
public:
    struct FontFile {
        std::string path;
        int faceIndex = 0;
    };

    // Nothing when fontconfig knows no font at all. An empty language means
    // no language preference.
    static std::optional<FontFile> find(const std::string& family, const std::string& language);
};

}  // namespace eng
