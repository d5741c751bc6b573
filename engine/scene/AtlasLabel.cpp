#include "engine/scene/AtlasLabel.h"

#include "engine/base/Log.h"
#include "engine/render/VertexTransform.h"

namespace eng {

AtlasLabel* AtlasLabel::create(const std::string& text, Texture2D* charMap, int itemWidth, int itemHeight,
                               char firstChar) {
    if (itemWidth <= 0 || itemHeight <= 0) {
        log("AtlasLabel: invalid item size %dx%d; nothing will be drawn", itemWidth, itemHeight);
    }
    AtlasLabel* label = make<AtlasLabel>();
    label->m_charMap.reset(charMap);
    label->m_itemWidth = itemWidth;
    label->m_itemHeight = itemHeight;
    label->m_firstChar = static_cast<unsigned char>(firstChar);
    label->setString(text);
    return label;
}

void AtlasLabel::setString(const std::string& text) {
    m_text = text;
    rebuild();
}

void AtlasLabel::rebuild() {
    m_local.clear();
    const bool usable = m_charMap && m_itemWidth > 0 && m_itemHeight > 0;
    // Whole cells only: a map 100 pixels wide with 16-pixel items has 6 columns, and the last 4
    // pixels are unused.
    const int columns = usable ? m_charMap->pixelsWide() / m_itemWidth : 0;
    const int rows = usable ? m_charMap->pixelsHigh() / m_itemHeight : 0;
    setContentSize(usable ? Size{static_cast<float>(m_text.size() * m_itemWidth), static_cast<float>(m_itemHeight)}
                          : Size{});
    if (columns == 0 || rows == 0) return;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const int glyph = static_cast<unsigned char>(m_text[i]) - m_firstChar;
        // With '0' first and 10 cells, '7' gives 55 - 48 = 7, while a space gives 32 - 48 = -16
        // and is skipped.
        if (glyph < 0 || glyph >= columns * rows) continue;
        const float left = static_cast<float>((glyph % columns) * m_itemWidth);
        const float top = static_cast<float>((glyph / columns) * m_itemHeight);
        const Vec2 uv0 = m_charMap->texCoord(left, top);
        const Vec2 uv1 =
            m_charMap->texCoord(left + static_cast<float>(m_itemWidth), top + static_cast<float>(m_itemHeight));
        const std::size_t at = m_local.size();
        m_local.resize(at + 4);
        // Taken after the resize, which may move the vertices.
        Vertex* quad = &m_local[at];
        // Placed by the index in the text, not by the quad count, so skipped characters still take
        // up width.
        const float x0 = static_cast<float>(i * m_itemWidth);
        setQuadPositions(quad, x0, 0.0f, x0 + static_cast<float>(m_itemWidth), static_cast<float>(m_itemHeight));
        quad[0].u = uv0.x; quad[0].v = uv1.y;
        quad[1].u = uv1.x; quad[1].v = uv1.y;
        quad[2].u = uv0.x; quad[2].v = uv0.y;
        quad[3].u = uv1.x; quad[3].v = uv0.y;
    }
}

void AtlasLabel::draw(Renderer& renderer, const AffineTransform& nodeToOutput) {
    if (m_local.empty()) return;
    renderer.drawQuads(m_charMap->drawTexture(), BlendMode::Alpha, m_local.data(), m_local.size() / 4, nodeToOutput,
                       colorWithOpacity());
}

}  // namespace eng
