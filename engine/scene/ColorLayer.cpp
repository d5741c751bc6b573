#include "engine/scene/ColorLayer.h"

#include "engine/platform/Director.h"
#include "engine/render/VertexTransform.h"

namespace eng {

ColorLayer* ColorLayer::create(const Color4B& color) {
    const Size& design = Director::instance().designSize();
    return create(color, design.width, design.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return make<ColorLayer>([&](ColorLayer& layer) { return layer.initWithColor(color, width, height); });
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Has to follow Layer::init(), which sets the design size.
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToOutput) {
    Vertex local[4]{};
    setQuadPositions(local, 0.0f, 0.0f, contentSize().width, contentSize().height);
    renderer.drawQuads(nullptr, m_blend, local, 1, nodeToOutput, colorWithOpacity());
}

}  // namespace eng
