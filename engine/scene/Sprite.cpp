/*
 * Draws a pixel rectangle of a texture. Changes of texture or rectangle pass through
 * setTextureAndRect(), which keeps the draw texture, content size and corner coordinates in step
 * with them. The corner coordinates are cached there and on a flip, so draw() only hands them
 * over.
 */
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

Rect wholeTexture(const Texture2D* texture) {
    if (!texture) return {};
    return {0.0f, 0.0f, static_cast<float>(texture->pixelsWide()), static_cast<float>(texture->pixelsHigh())};
}

}  // namespace

Sprite* Sprite::create() {
    return create(nullptr);
}

Sprite* Sprite::create(Texture2D* texture) {
    return create(texture, wholeTexture(texture));
}

Sprite* Sprite::create(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = make<Sprite>();
    sprite->setTextureAndRect(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    // A null frame gives a sprite without a texture, whereas setSpriteFrame() ignores null and
    // keeps the current picture.
    return frame ? create(frame->texture(), frame->rect()) : create();
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    setTextureAndRect(texture, wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureAndRect(m_texture.get(), rect);
}

void Sprite::setTextureAndRect(Texture2D* texture, const Rect& rect) {
    m_texture.reset(texture);
    m_drawTexture = texture ? texture->drawTexture() : nullptr;
    m_rect = rect;
    setContentSize(rect.size);
    // Comes last, as it reads the texture and rectangle stored above.
    updateCornerUVs();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame) setTextureAndRect(frame->texture(), frame->rect());
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(m_texture.get(), m_rect);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares contents, not identity: another frame object with the same texture and rectangle
    // also counts as displayed.
    return frame && frame->texture() == m_texture.get() && frame->rect() == m_rect;
}

void Sprite::setFlipX(bool flip) {
    m_flipX = flip;
    updateCornerUVs();
}

void Sprite::setFlipY(bool flip) {
    m_flipY = flip;
    updateCornerUVs();
}

Vec2 Sprite::textureCoordAt(float fractionX, float fractionY) const {
    if (!m_texture || m_texture->pixelsWide() == 0 || m_texture->pixelsHigh() == 0) return {};
    const float fx = m_flipX ? 1.0f - fractionX : fractionX;
    // Texture rows run top-down, node space bottom-up.
    const float fy = m_flipY ? fractionY : 1.0f - fractionY;
    // For a rectangle at (10, 20) of 40 by 30 pixels, the unflipped bottom-left corner (0, 0) has
    // fy = 1 and maps to pixel (10, 50); with flipY it maps to (10, 20).
    return m_texture->texCoord(m_rect.origin.x + fx * m_rect.size.width, m_rect.origin.y + fy * m_rect.size.height);
}

void Sprite::updateCornerUVs() {
    static constexpr float kCornerFractions[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) m_cornerUVs[i] = textureCoordAt(kCornerFractions[i][0], kCornerFractions[i][1]);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToOutput) {
    if (!m_drawTexture) return;
    // The size comes from the rectangle, not contentSize(), so calling setContentSize() alone does
    // not change the size passed here.
    renderer.drawRect(m_drawTexture, m_blend, m_cornerUVs.data(), m_rect.size, nodeToOutput, colorWithOpacity());
}

}  // namespace eng
