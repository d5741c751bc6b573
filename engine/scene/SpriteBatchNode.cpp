/*
 * Makes a batch around one texture and passes a child on to Node only if it is a Sprite using that
 * texture; a null child is dropped without a log line.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(Texture2D* texture) {
    SpriteBatchNode* batch = make<SpriteBatchNode>();
    batch->m_texture.reset(texture);
    return batch;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        if (child) log("SpriteBatchNode: only sprites can be added; child ignored");
        return;
    }
    // Compares pointers, so a separate copy of the same picture is refused.
    if (sprite->texture() != m_texture.get()) {
        log("SpriteBatchNode: sprite of another texture ignored");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

}  // namespace eng
