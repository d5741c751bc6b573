// The gunner as the player sees him on the battlefield, drawn with the built
// content: the game turns him about a point under the screen's bottom edge,
// and at every aim enough of him must stay above that edge to read as a
// soldier, his helmet and shoulders, not a helmet's top peeping over it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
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

}  // namespace

class GunnerArtTest : public BattleFixture {};

TEST_F(GunnerArtTest, AtEveryAimHisHelmetAndShouldersStayOverTheScreensEdge) {
    startBattle(0);
    clearField();
    auto renderer = eng::SoftwareRenderer::create(screen_ink::kScreenWidth, screen_ink::kScreenHeight);
    ASSERT_NE(renderer, nullptr);
    renderer->setDesignSize(eng::Director::instance().designSize());
    PlayerSprite* gunner = world->getPlayerSprite();
    // The ends and the middle of each body drawing's band of aims.
    for (const int aim : {20, 35, 50, 51, 64, 76, 77, 90, 102, 103, 116, 128, 129, 145, 160}) {
        gunner->setAngle(aim);
        const screen_ink::Ink ink = screen_ink::inkOfNode(*renderer, gunner->getBodySprite(gunner->getBodyIndex()));
        EXPECT_GE(ink.box.top, kLeastHeight) << "aim " << aim << ": his figure at " << screen_ink::describe(ink.box);
        EXPECT_GE(ink.contrasts.size(), kLeastPixels) << "aim " << aim << ": his figure at " << screen_ink::describe(ink.box);
    }
}
