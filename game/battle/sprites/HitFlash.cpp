/*
 * Redraws the parent sprite's current frame additively: draw() copies the parent's texture,
 * rectangle and horizontal flip, while flash(), fadeOut() and end() drive opacity and visibility.
 */
#include "game/battle/sprites/HitFlash.h"

#include "engine/actions/Actions.h"
#include "engine/base/Object.h"

HitFlash* HitFlash::create(int layers) { return eng::make<HitFlash>(&HitFlash::initWithLayers, layers); }

bool HitFlash::initWithLayers(int layers) {
    if (layers < 1 || !eng::Sprite::init()) return false;
    m_layers = layers;
    setAnchorPoint({0.0f, 0.0f});
    setBlendMode(eng::BlendMode::Additive);
    setVisible(false);
    return true;
}

void HitFlash::flash(float seconds, std::uint8_t glowOpacity) {
    // A fadeOut() still running would otherwise keep lowering the opacity, and its final Hide
    // would blank the new flash.
    stopAllActions();
    setVisible(true);
    setOpacity(255);
    runAction(eng::FadeTo::create(seconds, glowOpacity));
}

void HitFlash::fadeOut(float seconds) {
    stopAllActions();
    runAction(eng::Sequence::create(eng::FadeOut::create(seconds), eng::Hide::create()));
}

void HitFlash::end() {
    stopAllActions();
    setVisible(false);
}

void HitFlash::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToOutput) {
    if (const auto* flashed = dynamic_cast<const eng::Sprite*>(parent())) {
        if (flashed->texture() != texture()) setTexture(flashed->texture());
        if (!(flashed->textureRect() == textureRect())) setTextureRect(flashed->textureRect());
        if (flashed->isFlipX() != isFlipX()) setFlipX(flashed->isFlipX());
    }
    // Each pass adds the picture again: at full opacity, two layers add a channel of 60 twice, 120
    // in all.
    for (int i = 0; i < m_layers; ++i) eng::Sprite::draw(renderer, nodeToOutput);
}
