#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create(const Rect& clipRect) {
    ClippingNode* node = new ClippingNode();
    node->init();
    node->m_clipRect = clipRect;
    node->autorelease();
    return node;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = nodeToParentTransform().concat(parentToWorld);
    renderer.pushScissor(transformRect(m_clipRect, world));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace eng
