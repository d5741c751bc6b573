#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FontCache.h"

namespace eng {

namespace {

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t utf8Prefix(const std::string& text, int count) {
    // Steps over a lead byte and then its continuation bytes (10xxxxxx), so a cut never splits a
    // character. For "é" followed by "a", a count of 1 gives 2 bytes and a count of 2 gives 3.
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Splits at "\n", then wraps each line to `maxWidth` pixels (0: no limit),
// breaking after the last space that fits, or between characters.
std::vector<std::string> layoutLines(const Font& font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string rest = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (maxWidth > 0 && !rest.empty()) {
            std::size_t cut = utf8Prefix(rest, std::max(font.fittingCharacters(rest, maxWidth), 1));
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

// Each line in white; empty for an empty line.
std::vector<Image> renderLines(const Font& font, const std::vector<std::string>& lines) {
    std::vector<Image> images;
    for (const std::string& line : lines) images.push_back(font.renderLine(line));
    return images;
}

int widestLine(const std::vector<Image>& lines) {
    int width = 0;
    for (const Image& line : lines) width = std::max(width, line.width());
    return width;
}

// Where a run of `inner` pixels starts in `outer` pixels for an alignment
// value of 0 (start), 1 (middle) or 2 (end).
int alignedOffset(int outer, int inner, int alignment) {
    // For 100 outer and 40 inner pixels the offsets are 0, 30 and 60. Content larger than the box
    // gives a negative offset for middle and end, so it sticks out at the start.
    return alignment == 0 ? 0 : alignment == 1 ? (outer - inner) / 2 : outer - inner;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, HAlignment::Left, VAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     HAlignment hAlignment, VAlignment vAlignment) {
    Label* label = make<Label>();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->renderText();
    return label;
}

void Label::setString(const std::string& text) {
    // Rendering is costly, so setting the same text again does nothing.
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
    const Font* font = FontCache::instance().font(m_fontName, static_cast<int>(std::lround(m_fontSize)));
    if (!font) {
        setTextureAndRect(nullptr, {0.0f, 0.0f, m_dimensions.width, m_dimensions.height});
        return;
    }
    const int boxWidth = static_cast<int>(std::lround(m_dimensions.width));
    const int boxHeight = static_cast<int>(std::lround(m_dimensions.height));
    const std::vector<Image> lines = renderLines(*font, layoutLines(*font, m_text, boxWidth));
    const int lineSkip = font->lineSkip();
    const int textHeight = lineSkip * static_cast<int>(lines.size());
    const int width = boxWidth > 0 ? boxWidth : widestLine(lines);
    const int height = boxHeight > 0 ? boxHeight : textHeight;
    const Rect rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};

    // Lines are copied, not blended, over transparent white, so the edges of
    // the glyphs keep their white when the texture is filtered.
    Image canvas(width, height);
    canvas.fill({255, 255, 255, 0});
    int y = alignedOffset(height, textHeight, static_cast<int>(m_vAlignment));
    for (const Image& line : lines) {
        if (!line.empty()) canvas.copyFrom(line, alignedOffset(width, line.width(), static_cast<int>(m_hAlignment)), y);
        y += lineSkip;
    }
    if (canvas.empty()) {
        setTextureAndRect(nullptr, rect);
        return;
    }

    // The label keeps one texture and swaps its pixels, so backends re-upload
    // it instead of collecting a texture per text.
    Texture2D* target = texture();
    if (!target || !target->replaceImage(std::move(canvas))) {
        target = Texture2D::createWithImage(std::move(canvas), "label:" + m_text);
    }
    setTextureAndRect(target, rect);
}

}  // namespace eng
