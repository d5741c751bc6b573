#pragma once

#include <memory>
#include <string>

#include "engine/platform/FontProvider.h"

// Text drawn by the page's canvas in the shipped face (host/web/page/text.js).
class WebFontProvider : public eng::FontProvider {
public:
    std::unique_ptr<eng::Font> open(const std::string& name, int pixelSize) override;
};
