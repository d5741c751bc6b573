#pragma once

#include <memory>
#include <string>

#include "engine/base/Image.h"

namespace eng {

// One font at one pixel size, as the platform draws it. Label lays the text
// out with these few measures, so that every platform breaks and aligns
// lines alike.
class Font {
public:
    virtual ~Font() = default;
    // From the top of one line to the top of the next.
    virtual int lineSkip() const = 0;
    // How many UTF-8 characters from the start of `text` fit in `maxWidth`
    // pixels; 0 when not even the first does.
    virtual int fittingCharacters(const std::string& text, int maxWidth) const = 0;
    // One line in white: every pixel is (255, 255, 255, coverage). As wide
    // as the line's advance and as high as the font. Empty for an empty line
    // or when it cannot be drawn.
    virtual Image renderLine(const std::string& text) const = 0;
};

// Opens fonts; one implementation per platform.
class FontProvider {
public:
    virtual ~FontProvider() = default;
    // `name` is a font file's path or a family, matched for the language
    // zh-cn since the game's texts are Chinese; `pixelSize` is positive.
    // Null, after a log line naming the font, when none can be opened.
    virtual std::unique_ptr<Font> open(const std::string& name, int pixelSize) = 0;
};

}  // namespace eng
