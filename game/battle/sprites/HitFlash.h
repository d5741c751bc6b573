#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

// The flash of a hit on a sprite that is tinted red when hit: the red
// tint multiplies, so it can only darken and leaves the picture's red channel
// alone, one flat red; this draws the sprite's own frame once more over it
// with an additive blend, bright at each flash() and then down to a glow that
// keeps the sprite's own colours and shapes showing under the red until
// fadeOut().
// Added as a child of the sprite it flashes, it shows whatever frame that
// sprite shows when drawn, mirrored as it is, so the sprite may go on
// animating and turning.
class HitFlash : public eng::Sprite {
public:
    // `layers` additive copies (more take the picture's dim channels nearer
    // to white).
    static HitFlash* create(int layers);

    // Starts the flash again at full strength; over `seconds` it comes down
    // to `glowOpacity` and stays there.
    void flash(float seconds, std::uint8_t glowOpacity);
    // Fades out from where it is over `seconds`, then hides.
    void fadeOut(float seconds);
    // Hides it at once (the flashed sprite is dying or changing its look).
    void end();

    void draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToOutput) override;

protected:
    friend class eng::MakeAccess;
    HitFlash() = default;
    bool initWithLayers(int layers);

private:
    int m_layers = 1;
};
