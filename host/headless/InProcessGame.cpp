/*
 * Starts and ends a whole game inside the calling process, for callers that play several games one
 * after another on the same process-wide singletons.
 */
#include "host/headless/InProcessGame.h"

#include "game/core/GameScene.h"
#include "game/core/StoreTables.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefaults.h"
#include "game/entry/NativeEntry.h"

InProcessGame::InProcessGame() {
    StoreTables::readAgain();
    eng::Director::instance().reset();
    // Made after the director's reset, because the driver installs its renderer there.
    m_driver = std::make_unique<HeadlessDriver>();
    NativeEntry::onLoad();
    NativeEntry::onSurfaceCreated(800, 480);
}

InProcessGame::~InProcessGame() {
    GameScene::s_startPlan = GameScene::StartPlan();
    eng::Director::instance().reset();
    NativeEntry::shutdown();
    // The driver goes only after the library's shutdown; its destructor puts the previous renderer
    // back.
    m_driver.reset();
    eng::SpriteFrameCache::instance().removeAllSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::AutoreleasePool::instance().drain();
    eng::UserDefaults::instance().close();
    eng::AudioEngine::instance().setBackend(nullptr);
}
