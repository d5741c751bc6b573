#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

// A textured rectangle: the whole texture or a rectangle of it (pixels,
// origin top-left), or a sprite frame. Its content size is the rectangle's
// size and its anchor the centre. The colour tints (multiplies) the texture;
// opacity is the alpha. A sprite without a texture draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(Texture2D* texture);
    static Sprite* create(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole texture.
    void setTexture(Texture2D* texture);
    Texture2D* texture() const { return m_texture.get(); }
    // What it hands the renderer: the texture's page, or the texture.
    const Texture2D* drawTexture() const { return m_drawTexture; }
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return m_rect; }

    void setSpriteFrame(SpriteFrame* frame);
    // The frame shown now, as a new (autoreleased) frame.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode blendMode() const { return m_blend; }

    // Texture coordinates of a point given as fractions of the shown
    // rectangle, (0, 0) bottom-left, with the flips applied.
    Vec2 textureCoordAt(float fractionX, float fractionY) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToOutput) override;

protected:
    friend class MakeAccess;
    Sprite() = default;
    bool init() override;
    void setTextureAndRect(Texture2D* texture, const Rect& rect);

private:
    void updateCornerUVs();

    // What a draw reads first, then the rest.
    const Texture2D* m_drawTexture = nullptr;
    // Texture coordinates of the corners BL, BR, TL, TR.
    std::array<Vec2, 4> m_cornerUVs{};
    Rect m_rect;
    BlendMode m_blend = BlendMode::Alpha;
    bool m_flipX = false;
    bool m_flipY = false;
    Ref<Texture2D> m_texture;
};

}  // namespace eng
