#include "game/battle/sprites/DefaultMapMask.h"

#include <vector>

#include "game/core/GameLevel.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/scene/Sprite.h"

namespace {

struct Mask {
    const char* picture;
    eng::Vec2 centre;
};

using Masks = std::vector<Mask>;

// By battlefield, in the order they are added.
const Masks& masksOf(int battlefield) {
    using namespace Res::maps;
    static const Masks kByBattlefield[] = {
        {{s_mask_01_01, {21, 168}}},
        {{s_mask_02_01, {45, 415}}, {s_mask_02_02, {21, 153}}},
        {},
        {{s_mask_05_01, {770, 332}}},
        {},
        {},
        {},
        {{s_mask_08_01, {62, 454}}, {s_mask_08_02, {396, 408}}, {s_mask_08_03, {726, 448}}},
        {{s_mask_09_02, {687, 455}}},
        {{s_mask_10_01, {459, 405}}},
    };
    static const Masks kNone;
    return battlefield >= 0 && battlefield < static_cast<int>(std::size(kByBattlefield)) ? kByBattlefield[battlefield]
                                                                                        : kNone;
}

}  // namespace

DefaultMapMask* DefaultMapMask::create(int levelType) { return eng::autoreleased(new DefaultMapMask(levelType)); }

void DefaultMapMask::addMask(eng::Node* parent, int zOrder) {
    if (parent == nullptr) return;
    for (const Mask& mask : masksOf(GameLevel::battlefieldOf(m_levelType))) {
        eng::Sprite* sprite = Utils::pictureSprite(mask.picture);
        sprite->setPosition(mask.centre);
        parent->addChild(sprite, zOrder);
    }
}
