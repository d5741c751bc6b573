#include "game/entry/AppDelegate.h"

#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "engine/platform/Director.h"

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    // Exact fit: each axis of the design space stretches to the surface.
    director.setDesignResolution({kDesignWidth, kDesignHeight});
    director.setAnimationInterval(kFrameInterval);
    director.runWithScene(GameScene::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // The running battle listens and pauses itself behind its overlay.
    GameManager::sharedInstance()->sendEvent(GameManager::kEventBackground, nullptr);
    eng::Director::instance().pause();
    GameManager::sharedInstance()->pauseAudio();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().resume();
    GameManager::sharedInstance()->sendEvent(GameManager::kEventForeground, nullptr);
    GameManager::sharedInstance()->resumeAudio();
}
