/*
 * Turns a bomb record and the button that released it into a bomb sprite already on its way down.
 * The bomb's type decides where the fall starts and ends, and a type other than the two handled
 * gives null, as does a null argument.
 */
#include "game/battle/sprites/DefaultBombGenerator.h"

#include <cmath>

#include "game/battle/content/Bomb.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/core/Utils.h"

DefaultBombGenerator* DefaultBombGenerator::s_instance = nullptr;

namespace {

// Rockets enter at the top edge; the nuclear bomb drops from the top centre.
constexpr float kRocketStartY = 500.0f;
const eng::Vec2 kNuclearStart{400.0f, 480.0f};
const eng::Vec2 kNuclearTarget{400.0f, 240.0f};

}  // namespace

DefaultBombGenerator* DefaultBombGenerator::getInstance() {
    if (s_instance == nullptr) s_instance = new DefaultBombGenerator();
    return s_instance;
}

BombSprite* DefaultBombGenerator::createBombSprite(BombButton* button, Bomb* bomb) {
    if (button == nullptr || bomb == nullptr) return nullptr;
    eng::Vec2 start;
    eng::Vec2 destination;
    if (bomb->getType() == Bomb::kRocket) {
        const eng::Vec2 offset = button->getBombDstPos();
        destination = button->getTarget() + offset;
        const float tilt = std::tan(static_cast<float>(bomb->getFallAngle()) * Utils::kRadiansPerDegree);
        // Moves the start sideways by the height of the fall times the tangent of its angle: for a
        // destination of (300, 200) and 45 degrees, x is 300 + 300 x 1 = 600, so a positive angle
        // enters from the right.
        start = {destination.x + (kRocketStartY - destination.y) * tilt, kRocketStartY};
    } else if (bomb->getType() == Bomb::kNuclear) {
        start = kNuclearStart;
        destination = kNuclearTarget;
    } else {
        return nullptr;
    }
    BombSprite* sprite = BombSprite::create(bomb);
    if (sprite != nullptr) sprite->fallToDstPos(start, destination);
    return sprite;
}
