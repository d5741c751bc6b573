#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace eng {

// A rectangle of a texture, in pixels with the origin at the texture's
// top-left corner, as sprite sheets describe their frames.
class SpriteFrame : public Object {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);

    Texture2D* texture() const { return m_texture.get(); }
    const Rect& rect() const { return m_rect; }

private:
    SpriteFrame() = default;

    Ref<Texture2D> m_texture;
    Rect m_rect;
};

}  // namespace eng
