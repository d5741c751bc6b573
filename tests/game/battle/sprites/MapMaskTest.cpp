/*
 * Compares the sprites that DefaultMapMask adds to a layer with the list the design gives for the
 * same battlefield. A mask is made from a level type, while the list is asked for by battlefield,
 * so the table of cases ties the two together and a wrong mapping shows up as wrong pictures or
 * places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Battlefields.h"
#include "game/battle/sprites/DefaultMapMask.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "tests/support/SpriteFixture.h"

namespace {

struct PictureCase {
    int battlefield;
    int levelType;  // one of the level types played on it
};

class MapMaskTest : public SpriteFixture {};

// The battle lays the masks of the level's battlefield, as design/Battlefields.h
// lists them, centred on their places and at the depth it asks for.
TEST_F(MapMaskTest, EachBattlefieldAddsItsMasksInOrderAtTheGivenDepth) {
    const PictureCase cases[] = {{0, 73}, {1, 10}, {2, 2},  {3, 11}, {4, 17},
                                 {5, 12}, {6, 18}, {7, 13}, {8, 19}, {9, 14}};
    int masks = 0;
    // All pictures are written before the first mask is laid, because the sprites' textures are
    // checked by picture name.
    for (const PictureCase& c : cases) {
        for (const design::Mask& mask : design::masks(c.battlefield)) writePicture(mask.picture, 16, 8);
    }
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.battlefield);
        const std::vector<design::Mask>& expected = design::masks(c.battlefield);
        // A new layer for each battlefield, so its children are the masks of that one alone.
        eng::Ref<eng::Node> layer(eng::Node::create());
        eng::Ref<DefaultMapMask> mask(DefaultMapMask::create(c.levelType));
        mask->addMask(layer.get(), 3);
        // Stops here on a wrong number, since the loop below uses the same index for both lists.
        ASSERT_EQ(layer->children().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto* sprite = static_cast<const eng::Sprite*>(layer->children()[i]);
            ASSERT_NE(sprite->texture(), nullptr);
            EXPECT_EQ(sprite->texture()->name(), expected[i].picture);
            EXPECT_EQ(sprite->position(), eng::Vec2(expected[i].x, expected[i].y));
            EXPECT_EQ(sprite->anchorPoint(), eng::Vec2(0.5f, 0.5f));
            EXPECT_EQ(sprite->zOrder(), 3);
        }
        masks += static_cast<int>(expected.size());
    }
    // Some battlefields may have no mask, and empty lists would match without a check; the total
    // shows that nine were really compared.
    EXPECT_EQ(masks, 9);
}

TEST_F(MapMaskTest, NoParentOrUnknownLevelAddsNothing) {
    eng::Ref<eng::Node> layer(eng::Node::create());
    DefaultMapMask(100).addMask(layer.get(), 3);
    DefaultMapMask(-3).addMask(layer.get(), 3);
    EXPECT_TRUE(layer->children().empty());
    // Passes by returning without touching the missing parent.
    DefaultMapMask(0).addMask(nullptr, 3);
}

}  // namespace
