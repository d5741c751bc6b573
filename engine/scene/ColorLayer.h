#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace eng {

// A layer drawn as a flat rectangle of one colour, covering the design space
// unless given a size. Its opacity is the colour's alpha.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode blendMode() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToOutput) override;

protected:
    friend class MakeAccess;
    ColorLayer() = default;
    // For subclasses: what create() does after construction.
    bool initWithColor(const Color4B& color, float width, float height);

private:
    BlendMode m_blend = BlendMode::Alpha;
};

}  // namespace eng
