/*
 * Lays the mask pictures of a level's battlefield over a parent node, all at the z order the
 * caller gives.
 */
#include "game/battle/sprites/DefaultMapMask.h"

#include "design/Battlefields.h"
#include "game/core/GameLevel.h"
#include "game/core/Utils.h"
#include "engine/scene/Sprite.h"

DefaultMapMask* DefaultMapMask::create(int levelType) { return eng::autoreleased(new DefaultMapMask(levelType)); }

void DefaultMapMask::addMask(eng::Node* parent, int zOrder) {
    if (parent == nullptr) return;
    for (const design::Mask& mask : design::masks(GameLevel::battlefieldOf(m_levelType))) {
        eng::Sprite* sprite = Utils::pictureSprite(mask.picture);
        sprite->setPosition({mask.x, mask.y});
        // Nothing remembers earlier sprites, so a second call stacks another set.
        parent->addChild(sprite, zOrder);
    }
}
