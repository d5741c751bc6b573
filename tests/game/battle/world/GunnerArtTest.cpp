// The gunner as the player sees him on the battlefield, drawn with the built
// content: the game turns him about a point under the screen's bottom edge,
// and at every aim enough of him must stay above that edge to read as a
// soldier, his helmet and shoulders, not a helmet's top peeping over it, and
// enough of his gun must show past him to tell which gun it is.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/scene/Sprite.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/world/GameWorld.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/ScreenInk.h"

namespace {

// Over the screen's bottom edge at every aim: his figure stands at least this
// tall (the helmet's top), and covers at least this many pixels (his helmet
// alone covers some 1700).
constexpr float kLeastHeight = 72.0f;
constexpr std::size_t kLeastPixels = 5000;

// Where the aim crosses from one body drawing's band into the next, his
// figure moves at most this far from one frame to the next (the middle of
// its box on the screen): the new drawing takes over where the old one
// showed him and glides into its own place.
constexpr float kMostStepPerFrame = 10.0f;

struct Centre {
    float x, y;
};

Centre centreOf(const screen_ink::Box& box) { return {(box.left + box.right) / 2, (box.bottom + box.top) / 2}; }

// How much of his gun shows past him, at least, by band of aims: facing
// straight ahead (the aims a player uses most) he stands in front of it; at
// the far aims the game's turn puts most of it under the screen's edge.
struct GunSight {
    std::vector<int> aims;
    std::size_t leastPixels;
};

}  // namespace

// Level 0's field with the gunner alone on it, and the screen to draw it on.
class GunnerArtTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle(0);
        clearField();
        renderer = screen_ink::screenRenderer();
        ASSERT_NE(renderer, nullptr);
        gunner = world->getPlayerSprite();
    }

    // Long enough for him to glide into a new body drawing's place.
    void settle() { runSeconds(0.3); }

    // His body drawing's ink, the gun he holds over him put aside.
    screen_ink::Ink figure() {
        gunner->getGunSprite()->setVisible(false);
        const screen_ink::Ink ink = screen_ink::inkOfNode(*renderer, gunner->getBodySprite(gunner->getBodyIndex()));
        gunner->getGunSprite()->setVisible(true);
        return ink;
    }

    std::unique_ptr<eng::SoftwareRenderer> renderer;
    PlayerSprite* gunner = nullptr;
};

TEST_F(GunnerArtTest, AtEveryAimHisHelmetAndShouldersStayOverTheScreensEdge) {
    // The ends and the middle of each body drawing's band of aims.
    for (const int aim : {20, 35, 50, 51, 64, 76, 77, 90, 102, 103, 116, 128, 129, 145, 160}) {
        gunner->setAngle(aim);
        settle();
        const screen_ink::Ink ink = figure();
        EXPECT_GE(ink.box.top, kLeastHeight) << "aim " << aim << ": his figure at " << screen_ink::describe(ink.box);
        EXPECT_GE(ink.contrasts.size(), kLeastPixels) << "aim " << aim << ": his figure at " << screen_ink::describe(ink.box);
    }
}

TEST_F(GunnerArtTest, AtEveryAimEveryGunShowsPastHim) {
    const GunSight sights[] = {
        {{20, 35, 50}, 120}, {{51, 64, 76}, 240}, {{77, 90, 102}, 300}, {{103, 116, 128, 129, 145, 160}, 230}};
    for (int type = 0; type < PlayerSprite::kWeaponTypes; ++type) {
        gunner->changeWeapon(Weapon::getWeapon(type));
        for (const GunSight& sight : sights) {
            for (const int aim : sight.aims) {
                gunner->setAngle(aim);
                const screen_ink::Ink ink = screen_ink::inkOfNode(*renderer, gunner->getGunSprite());
                EXPECT_GE(ink.contrasts.size(), sight.leastPixels)
                    << "gun " << type << ", aim " << aim << ": it shows at " << screen_ink::describe(ink.box);
            }
        }
    }
}

TEST_F(GunnerArtTest, WhereTheAimCrossesIntoTheNextBodyDrawingHeMovesOnWithoutAJump) {
    // Each band's edge, crossed both ways by one degree, then followed frame
    // by frame until he stands in the new drawing's place.
    for (const int edge : {51, 77, 103, 129}) {
        for (const bool upwards : {true, false}) {
            const int from = upwards ? edge - 1 : edge, to = upwards ? edge : edge - 1;
            gunner->setAngle(from);
            settle();
            Centre was = centreOf(figure().box);
            gunner->setAngle(to);
            for (int frame = 0; frame <= 12; ++frame) {
                if (frame > 0) runFrames(1);
                const Centre now = centreOf(figure().box);
                EXPECT_LE(std::hypot(now.x - was.x, now.y - was.y), kMostStepPerFrame)
                    << "aim " << from << " -> " << to << ", frame " << frame << ": from (" << was.x << ", " << was.y
                    << ") to (" << now.x << ", " << now.y << ")";
                was = now;
            }
        }
    }
}
