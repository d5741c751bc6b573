#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// Text drawn from a char-map picture: glyphs of itemWidth x itemHeight
// pixels in rows, left to right, the first one being `firstChar` (e.g.
// '0' for digits). Characters the map does not hold leave a gap. The anchor
// is the bottom-left corner; the content size is the string's width by one
// item's height.
class AtlasLabel : public Node {
public:
    static AtlasLabel* create(const std::string& text, Texture2D* charMap, int itemWidth, int itemHeight,
                              char firstChar);

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    Texture2D* charMap() const { return m_charMap.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToOutput) override;

private:
    friend class MakeAccess;
    AtlasLabel() = default;
    void rebuild();

    Ref<Texture2D> m_charMap;
    std::string m_text;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    unsigned char m_firstChar = 0;
    std::vector<Vertex> m_local;
};

}  // namespace eng
