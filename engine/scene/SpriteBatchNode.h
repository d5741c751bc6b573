#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// Holds sprites of one texture and draws them in one batch. Only sprites of
// that texture may be added. A sprite that has children of its own, or whose
// texture or blend mode no longer matches, is drawn on its own in its turn.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(Texture2D* texture);

    Texture2D* texture() const { return m_texture.get(); }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    SpriteBatchNode() = default;
    void flush(Renderer& renderer, BlendMode blend);

    Ref<Texture2D> m_texture;
    std::vector<Vertex> m_vertices;
};

}  // namespace eng
