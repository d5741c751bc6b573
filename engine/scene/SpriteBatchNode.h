#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// Holds sprites of one texture, which the renderer then draws in one batch.
// Only sprites of that texture may be added. A sprite that has children of
// its own, or whose texture or blend mode no longer matches, ends the batch
// in its turn.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(Texture2D* texture);

    Texture2D* texture() const { return m_texture.get(); }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    friend class MakeAccess;
    SpriteBatchNode() = default;

    Ref<Texture2D> m_texture;
};

}  // namespace eng
