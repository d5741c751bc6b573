// Every gun, at the angles the aiming allows, shows its muzzle where the
// battle starts its bullets: the barrel tip of the drawn gun frame, turned
// with the gunner, against the bullet origin the world computes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/SpriteStage.h"
#include "host/headless/SandboxWorld.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The gun frames are drawn muzzle up: the muzzle is the middle of the
// topmost row of solid pixels, in the frame's own points (origin bottom-left).
bool muzzleOf(SDL_Surface* atlas, const eng::Rect& rect, eng::Vec2& muzzle) {
    const int left = static_cast<int>(rect.origin.x), top = static_cast<int>(rect.origin.y);
    const int w = static_cast<int>(rect.size.width), h = static_cast<int>(rect.size.height);
    for (int y = 0; y < h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            const auto* pixel = static_cast<const unsigned char*>(atlas->pixels) + (top + y) * atlas->pitch + (left + x) * 4;
            if (pixel[3] < 128) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first >= 0) {
            muzzle = {(first + last + 1) / 2.0f, static_cast<float>(h - y)};
            return true;
        }
    }
    return false;
}

class GunMuzzleTest : public SpriteStage {
protected:
    void SetUp() override {
        SpriteStage::SetUp();
        ASSERT_TRUE(Utils::loadPlistFrames(Res::frames::s_wall_plist));
        atlas = loadRgba(std::string(LASTWALL_CONTENT_DIR) + "/frames/guns.png");
        ASSERT_TRUE(atlas) << IMG_GetError();
    }
    Surface atlas;
};

}  // namespace

TEST_F(GunMuzzleTest, EveryGunsMuzzleIsWhereItsBulletsStartAtEveryAim) {
    SandboxWorld* world = SandboxWorld::create(Res::maps::s_map_01);
    ASSERT_NE(world, nullptr);
    scene->addChild(world);
    PlayerSprite* gunner = world->addPlayer();
    for (int type = 0; type < Weapon::kCount; ++type) {
        Weapon* weapon = Weapon::getWeapon(static_cast<Weapon::Type>(type));
        gunner->changeWeapon(weapon);
        eng::Vec2 muzzle;
        ASSERT_TRUE(muzzleOf(atlas.get(), gunner->getGunSprite()->displayFrame()->rect(), muzzle)) << weapon->getGunFrame0();
        for (int angle : {20, 55, 90, 125, 160}) {
            SCOPED_TRACE(weapon->getGunFrame0() + " at " + std::to_string(angle) + " degrees");
            gunner->setAngle(angle);
            world->update(0.0f);
            const eng::Vec2 start = *world->getBulletPos();
            const eng::Vec2 tip = gunner->getGunSprite()->convertToWorldSpace(muzzle);
            EXPECT_LT(std::hypot(tip.x - start.x, tip.y - start.y), 4.0f)
                << "muzzle at (" << tip.x << ", " << tip.y << "), bullets from (" << start.x << ", " << start.y << ")";
            // The flash burns just past the muzzle, on the line of fire.
            const eng::Vec2 flash = gunner->convertToWorldSpace(gunner->getFireSprite()->position());
            const float r = static_cast<float>(angle) * Utils::kRadiansPerDegree;
            const float along = (flash.x - start.x) * std::cos(r) + (flash.y - start.y) * std::sin(r);
            const float across = -(flash.x - start.x) * std::sin(r) + (flash.y - start.y) * std::cos(r);
            EXPECT_GT(along, 0.0f);
            EXPECT_LT(along, 20.0f);
            EXPECT_LT(std::fabs(across), 3.0f);
        }
    }
}
