#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FontCache.h"

namespace eng {

namespace {

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t utf8Prefix(const std::string& text, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Splits at "\n", then wraps each line to `maxWidth` pixels (0: no limit),
// breaking after the last space that fits, or between characters.
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string rest = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (maxWidth > 0 && !rest.empty()) {
            int extent = 0;
            int count = 0;
            TTF_MeasureUTF8(font, rest.c_str(), maxWidth, &extent, &count);
            std::size_t cut = utf8Prefix(rest, std::max(count, 1));
            if (cut >= rest.size()) break;
            const std::size_t space = rest.rfind(' ', cut);
            if (space != std::string::npos && space > 0) cut = space;
            lines.push_back(rest.substr(0, cut));
            rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
        }
        lines.push_back(rest);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

struct RenderedLine {
    SDL_Surface* surface = nullptr;
    int width = 0;
};

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, HAlignment::Left, VAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     HAlignment hAlignment, VAlignment vAlignment) {
    Label* label = new Label();
    label->init();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->renderText();
    label->autorelease();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    renderText();
}

void Label::setFontName(const std::string& fontName) {
    m_fontName = fontName;
    renderText();
}

void Label::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    renderText();
}

void Label::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    renderText();
}

void Label::setHorizontalAlignment(HAlignment alignment) {
    m_hAlignment = alignment;
    renderText();
}

void Label::setVerticalAlignment(VAlignment alignment) {
    m_vAlignment = alignment;
    renderText();
}

void Label::renderText() {
    TTF_Font* font = FontCache::instance().font(m_fontName, static_cast<int>(std::lround(m_fontSize)));
    if (!font) {
        setTextureAndRect(nullptr, {0.0f, 0.0f, m_dimensions.width, m_dimensions.height});
        return;
    }
    const int boxWidth = static_cast<int>(std::lround(m_dimensions.width));
    const std::vector<std::string> lines = layoutLines(font, m_text, boxWidth);
    const int lineSkip = TTF_FontLineSkip(font);
    std::vector<RenderedLine> rendered;
    int textWidth = 0;
    for (const std::string& line : lines) {
        RenderedLine out;
        if (!line.empty()) out.surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (out.surface) out.width = out.surface->w;
        textWidth = std::max(textWidth, out.width);
        rendered.push_back(out);
    }
    const int textHeight = lineSkip * static_cast<int>(lines.size());
    const int width = boxWidth > 0 ? boxWidth : textWidth;
    const int boxHeight = static_cast<int>(std::lround(m_dimensions.height));
    const int height = boxHeight > 0 ? boxHeight : textHeight;

    SDL_Surface* canvas =
        width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (canvas) {
        SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
        int y = 0;
        if (m_vAlignment == VAlignment::Center) y = (height - textHeight) / 2;
        if (m_vAlignment == VAlignment::Bottom) y = height - textHeight;
        for (const RenderedLine& line : rendered) {
            if (line.surface) {
                int x = 0;
                if (m_hAlignment == HAlignment::Center) x = (width - line.width) / 2;
                if (m_hAlignment == HAlignment::Right) x = width - line.width;
                SDL_Rect target{x, y, line.surface->w, line.surface->h};
                SDL_SetSurfaceBlendMode(line.surface, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(line.surface, nullptr, canvas, &target);
            }
            y += lineSkip;
        }
    }
    for (RenderedLine& line : rendered) SDL_FreeSurface(line.surface);

    Texture2D* target = texture();
    if (!canvas) {
        setTextureAndRect(nullptr, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
        return;
    }
    if (target && target->replaceSurface(canvas)) {
        setTextureAndRect(target, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
        return;
    }
    target = Texture2D::createWithSurface(canvas, "label:" + m_text);
    setTextureAndRect(target, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace eng
