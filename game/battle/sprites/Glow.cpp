/*
 * Makes additive light sprites from a named frame, either free-standing or hung beneath another
 * sprite as its child.
 */
#include "game/battle/sprites/Glow.h"

#include "game/core/Utils.h"
#include "engine/scene/Sprite.h"

namespace glow {

namespace {

constexpr int kUnderZ = -1;

}  // namespace

eng::Sprite* create(const char* frame, std::uint8_t opacity) {
    eng::Sprite* light = Utils::frameSprite(frame);
    light->setBlendMode(eng::BlendMode::Additive);
    light->setOpacity(opacity);
    return light;
}

eng::Sprite* addUnder(eng::Sprite* lit, const char* frame, std::uint8_t opacity) {
    eng::Sprite* light = create(frame, opacity);
    const eng::Size& size = lit->contentSize();
    // Half of `lit`'s content size is its middle in its own coordinates, wherever its anchor lies.
    light->setPosition(size.width / 2, size.height / 2);
    lit->addChild(light, kUnderZ);
    return light;
}

}  // namespace glow
