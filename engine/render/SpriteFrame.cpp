/*
 * Pairs a texture with a rectangle of it, stored unchecked; no texture gives no frame.
 */
#include "engine/render/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    SpriteFrame* frame = new SpriteFrame();
    frame->m_texture.reset(texture);
    frame->m_rect = rect;
    frame->autorelease();
    return frame;
}

}  // namespace eng
