#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/sprites/DefaultMapMask.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "tests/support/SpriteFixture.h"

namespace {

struct Placed {
    std::string picture;
    eng::Vec2 centre;
};

struct PictureCase {
    int picture;
    int levelType;
    std::vector<Placed> masks;
};

class MapMaskTest : public SpriteFixture {};

TEST_F(MapMaskTest, EachPictureAddsItsMasksInOrderAtTheGivenDepth) {
    const PictureCase cases[] = {
        {1, 73, {{"maps/mask_01_01.png", {21, 168}}}},
        {2, 10, {{"maps/mask_02_01.png", {45, 415}}, {"maps/mask_02_02.png", {21, 153}}}},
        {3, 2, {}},
        {4, 11, {{"maps/mask_05_01.png", {770, 332}}}},
        {5, 17, {}},
        {6, 12, {}},
        {7, 18, {}},
        {8, 13,
         {{"maps/mask_08_01.png", {62, 454}}, {"maps/mask_08_02.png", {396, 408}}, {"maps/mask_08_03.png", {726, 448}}}},
        {9, 19, {{"maps/mask_09_02.png", {687, 455}}}},
        {10, 14, {{"maps/mask_10_01.png", {459, 405}}}},
    };
    for (const PictureCase& c : cases) {
        for (const Placed& mask : c.masks) writePicture(mask.picture, 16, 8);
    }
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.picture);
        eng::Ref<eng::Node> layer(eng::Node::create());
        eng::Ref<DefaultMapMask> mask(DefaultMapMask::create(c.levelType));
        mask->addMask(layer.get(), 3);
        ASSERT_EQ(layer->children().size(), c.masks.size());
        for (std::size_t i = 0; i < c.masks.size(); ++i) {
            const auto* sprite = static_cast<const eng::Sprite*>(layer->children()[i]);
            ASSERT_NE(sprite->texture(), nullptr);
            EXPECT_EQ(sprite->texture()->name(), c.masks[i].picture);
            EXPECT_EQ(sprite->position(), c.masks[i].centre);
            EXPECT_EQ(sprite->anchorPoint(), eng::Vec2(0.5f, 0.5f));
            EXPECT_EQ(sprite->zOrder(), 3);
        }
    }
}

TEST_F(MapMaskTest, NoParentOrUnknownLevelAddsNothing) {
    eng::Ref<eng::Node> layer(eng::Node::create());
    DefaultMapMask(100).addMask(layer.get(), 3);
    DefaultMapMask(-3).addMask(layer.get(), 3);
    EXPECT_TRUE(layer->children().empty());
    DefaultMapMask(0).addMask(nullptr, 3);
}

}  // namespace
