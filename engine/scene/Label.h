#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace eng {

// TrueType text. The font name is a family found through fontconfig (with
// the language zh-cn) or a font file's path. "\n" breaks lines. Without a
// box the label is as large as its text; with a box (a zero height meaning
// "as high as the text") lines longer than the box are wrapped, at a space
// where there is one, and the text is aligned in the box. The text is drawn
// in white into the label's texture whenever it or its layout changes, so
// the colour tints it.
class Label : public Sprite {
public:
    // Both run from start (0) through middle (1) to end (2).
    enum class HAlignment { Left = 0, Center = 1, Right = 2 };
    enum class VAlignment { Top = 0, Center = 1, Bottom = 2 };

    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, HAlignment hAlignment, VAlignment vAlignment = VAlignment::Top);

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    void setFontName(const std::string& fontName);
    const std::string& fontName() const { return m_fontName; }
    void setFontSize(float fontSize);
    float fontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& dimensions() const { return m_dimensions; }
    void setHorizontalAlignment(HAlignment alignment);
    HAlignment horizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(VAlignment alignment);
    VAlignment verticalAlignment() const { return m_vAlignment; }

private:
    friend class MakeAccess;
    Label() = default;
    void renderText();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0.0f;
    Size m_dimensions;
    HAlignment m_hAlignment = HAlignment::Left;
    VAlignment m_vAlignment = VAlignment::Top;
};

}  // namespace eng
