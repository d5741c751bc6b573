#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(Texture2D* texture) {
    SpriteBatchNode* batch = new SpriteBatchNode();
    batch->init();
    batch->m_texture.reset(texture);
    batch->autorelease();
    return batch;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        if (child) log("SpriteBatchNode: only sprites can be added; child ignored");
        return;
    }
    if (sprite->texture() != m_texture.get()) {
        log("SpriteBatchNode: sprite of another texture ignored");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = nodeToParentTransform().concat(parentToWorld);
    m_vertices.clear();
    BlendMode blend = BlendMode::Alpha;
    for (Node* child : children()) {
        if (!child->isVisible()) continue;
        auto* sprite = static_cast<Sprite*>(child);
        const bool batchable = sprite->texture() == m_texture.get() && sprite->children().empty();
        if (!batchable || (!m_vertices.empty() && sprite->blendMode() != blend)) flush(renderer, blend);
        if (!batchable) {
            sprite->visit(renderer, world);
            continue;
        }
        blend = sprite->blendMode();
        const std::size_t at = m_vertices.size();
        m_vertices.resize(at + 4);
        sprite->fillQuad(sprite->nodeToParentTransform().concat(world), &m_vertices[at]);
    }
    flush(renderer, blend);
}

void SpriteBatchNode::flush(Renderer& renderer, BlendMode blend) {
    if (m_vertices.empty()) return;
    renderer.drawQuads(m_texture.get(), blend, m_vertices.data(), m_vertices.size() / 4);
    m_vertices.clear();
}

}  // namespace eng
