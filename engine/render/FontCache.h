#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Open TrueType fonts by (name, pixel size), kept for the process. A name
// that is a font file's path is opened directly; any other name is a family
// looked up with the language "zh-cn".
class FontCache {
public:
    static FontCache& instance();
    ~FontCache();

    // Null, with one log line per name and size, when no font can be opened.
    TTF_Font* font(const std::string& name, int pixelSize);

private:
    FontCache() = default;

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace eng
