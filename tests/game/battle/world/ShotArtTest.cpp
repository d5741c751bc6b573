// The gun's fire as the player sees it, drawn with the built content: a
// bullet flies some 12 points a frame, so at 60 frames a second it only reads
// as a shot if its tracer stands out plainly from every battlefield's ground
// (grass, asphalt, sand, snow, burnt earth), wherever on the field it is; the
// muzzle flash shows for a frame or two and must be a burst of light round
// the muzzle, not a spark at its tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "design/Battlefields.h"
#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/scene/Sprite.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameLevel.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/ScreenInk.h"

namespace {

// A pixel counts as plain when it stands out from the ground under it by at
// least this contrast ratio. Every tracer has at least this many plain pixels
// wherever it flies (the sub-machine guns' thin ones some 120 on the darkest
// grounds; a streak of a few pixels has 30 to 150).
constexpr double kPlainContrast = 1.5;
constexpr std::size_t kLeastPlainPixels = 90;

// The muzzle flash spreads at least this far across and along the aim (a
// spark at the muzzle's tip some 30 points), with at least this many plain
// pixels on snow too.
constexpr float kLeastFlashSize = 44.0f;
constexpr std::size_t kLeastFlashPixels = 250;

// Tracers and flashes are light: round them the ground is lit (lighter in
// every channel), not painted over with a tan rim. Their blooms light at
// least 980 (tracer, at its worst spot) and 830 (flash) pixels on every
// battlefield; the painted glows only 40-140 and 100-590 (least on snow).
constexpr std::size_t kLeastTracerLitPixels = 600;
constexpr std::size_t kLeastFlashLitPixels = 600;

std::size_t plainPixels(const screen_ink::Ink& ink) {
    return static_cast<std::size_t>(std::count_if(ink.contrasts.begin(), ink.contrasts.end(),
                                                  [](double c) { return c >= kPlainContrast; }));
}

// The first level of the second map played on the battlefield: the first
// map's levels open with guides that cover the field.
int levelOn(int battlefield) {
    for (int level = GameLevel::kPerMap; level < GameLevel::kCount; ++level) {
        if (GameLevel::battlefieldOf(level) == battlefield) return level;
    }
    return -1;
}

}  // namespace

class ShotArtTest : public BattleFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        const int level = levelOn(GetParam());
        ASSERT_GE(level, 0) << "no level is played on battlefield " << GetParam();
        startBattle(level);
        clearField();
        renderer = screen_ink::screenRenderer();
        ASSERT_NE(renderer, nullptr);
    }

    std::unique_ptr<eng::SoftwareRenderer> renderer;
};

TEST_P(ShotArtTest, EveryTracerStandsOutFromTheGroundWhereverItFlies) {
    // Spots over the field from the wall's side to the far end, on roads and
    // on the ground beside them; aims straight up and slanting.
    const eng::Vec2 spots[] = {{120, 200}, {260, 330}, {400, 180}, {400, 420}, {540, 300}, {680, 220}, {700, 400}};
    for (int type = 0; type < Bullet::kCount; ++type) {
        for (const eng::Vec2& at : spots) {
            BulletSprite* bullet = addBullet(Bullet::getBullet(type), at);
            bullet->setAngle(at.x < 400 ? 70 : 110);
            const screen_ink::Ink ink = screen_ink::inkOfNode(*renderer, bullet);
            EXPECT_GE(plainPixels(ink), kLeastPlainPixels)
                << Bullet::getBullet(type)->getPicture() << " at (" << at.x << ", " << at.y << ") on battlefield "
                << GetParam() << ": " << screen_ink::describe(ink.box);
            EXPECT_GE(ink.lit, kLeastTracerLitPixels)
                << Bullet::getBullet(type)->getPicture() << " at (" << at.x << ", " << at.y << ") on battlefield "
                << GetParam() << " lights too little of the ground";
            bullet->setVisible(false);
        }
    }
}

TEST_P(ShotArtTest, EveryMuzzleFlashIsABurstRoundTheMuzzle) {
    PlayerSprite* gunner = world->getPlayerSprite();
    for (int type = 0; type < Weapon::kCount; ++type) {
        world->changeWeapon(Weapon::getWeapon(type));
        runFrames(1);
        eng::Sprite* flash = gunner->getFireSprite();
        flash->setVisible(true);
        const screen_ink::Ink ink = screen_ink::inkOfNode(*renderer, flash);
        flash->setVisible(false);
        const float across = ink.box.right - ink.box.left, along = ink.box.top - ink.box.bottom;
        EXPECT_GE(std::min(across, along), kLeastFlashSize)
            << "weapon " << type << " on battlefield " << GetParam() << ": " << screen_ink::describe(ink.box);
        EXPECT_GE(plainPixels(ink), kLeastFlashPixels) << "weapon " << type << " on battlefield " << GetParam();
        EXPECT_GE(ink.lit, kLeastFlashLitPixels)
            << "weapon " << type << " on battlefield " << GetParam() << " lights too little of the ground";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBattlefield, ShotArtTest, ::testing::Range(0, design::kBattlefields));
