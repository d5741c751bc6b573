#pragma once

#include "engine/platform/FontProvider.h"

namespace eng {

// TrueType fonts through SDL_ttf, found by fontconfig: a name that is a font
// file's path is opened directly, any other is a family looked up with the
// language zh-cn.
class SdlFontProvider : public FontProvider {
public:
    std::unique_ptr<Font> open(const std::string& name, int pixelSize) override;
};

}  // namespace eng
