/*
 * Extends the core fixture with a running scene and made-up sprite frames, so sprites can be
 * stepped and checked without real artwork. Tests register frames by name, step the director at a
 * fixed frame time and then ask which frame a sprite shows. Frames and enemy animations are held
 * in shared caches, which are emptied both before and after a test.
 */
#include "tests/support/SpriteFixture.h"

#include <cmath>
#include <cstdio>

#include "game/battle/sprites/EnemySprite.h"
#include "engine/platform/Director.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSheetSize = 1024;

}  // namespace

void SpriteFixture::SetUp() {
    CoreFixture::SetUp();
    eng::SpriteFrameCache::instance().removeAllSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    EnemySprite::releaseAllAnim();
    scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
}

void SpriteFixture::TearDown() {
    // The director is reset before the caches are emptied, and the base teardown comes last
    // because it drains the autorelease pool and removes the folder.
    eng::Director::instance().reset();
    EnemySprite::releaseAllAnim();
    eng::SpriteFrameCache::instance().removeAllSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    CoreFixture::TearDown();
}

void SpriteFixture::addFrames(const std::vector<std::string>& names, int width, int height) {
    eng::Texture2D* sheet = eng::Texture2D::createWithImage(eng::Image(kSheetSize, kSheetSize), "sheet");
    ASSERT_NE(sheet, nullptr);
    for (const std::string& name : names) {
        // Shifting x by one pixel per frame gives frames on the same sheet different rectangles.
        // At width 64 the offsets wrap after 1024 - 64 = 960 frames. The width must stay below the
        // sheet size, or the remainder is taken by zero.
        const eng::Rect rect{static_cast<float>(m_nextFrameX % (kSheetSize - width)), 0.0f,
                             static_cast<float>(width), static_cast<float>(height)};
        ++m_nextFrameX;
        eng::SpriteFrameCache::instance().addSpriteFrame(eng::SpriteFrame::create(sheet, rect), name);
    }
}

void SpriteFixture::addNumberedFrames(const char* format, int count, int width, int height) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[128];
        // The format must take exactly one int, which counts from 0; names longer than 127
        // characters are cut.
        std::snprintf(name, sizeof name, format, i);
        names.emplace_back(name);
    }
    addFrames(names, width, height);
}

bool SpriteFixture::shows(const eng::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(eng::SpriteFrameCache::instance().spriteFrameByName(frame));
}

void SpriteFixture::frames(int count) {
    for (int i = 0; i < count; ++i) eng::Director::instance().mainLoopStep(kFrame);
}

// Rounds to the nearest whole frame, so a quotient just under a whole number does not lose one.
void SpriteFixture::seconds(float duration) { frames(static_cast<int>(std::lround(duration / kFrame))); }
