#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create(const Rect& clipRect) {
    ClippingNode* node = make<ClippingNode>();
    node->m_clipRect = clipRect;
    return node;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToOutput, bool parentMoved) {
    if (!isVisible()) {
        Node::visit(renderer, parentToOutput, parentMoved);
        return;
    }
    // Must come before the push: it refreshes nodeToOutput(), which places the clip rectangle.
    const bool moved = updateOutputTransform(parentToOutput, parentMoved);
    renderer.pushScissor(transformRect(m_clipRect, nodeToOutput()));
    drawSubtree(renderer, moved);
    renderer.popScissor();
}

}  // namespace eng
