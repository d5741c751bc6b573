/*
 * Drives the game through the entry points a host platform calls: surface creation, pause, resume
 * and the back key. The first surface creates the application and launches it; later ones only
 * restore graphics. Pause, resume and the back key take effect with the next frame, so the tests
 * call runFrames before checking their results. Game events are caught by a recorder that SetUp
 * registers as the GameManager's listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backends/sdl/SoftwareRenderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/entry/AppDelegate.h"
#include "game/entry/NativeEntry.h"
#include "tests/support/UiFixture.h"

namespace {

class NativeEntryTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameManager::sharedInstance()->setListener(&recorder, recorder.handler());
    }
    // The listener and the observers point into this fixture, so they are detached before shutdown
    // and before the base class tears down the rest.
    void TearDown() override {
        GameManager::sharedInstance()->setListener(nullptr, nullptr);
        eng::NotificationCenter::instance().removeAllObservers(this);
        NativeEntry::shutdown();
        UiFixture::TearDown();
    }

    EventRecorder recorder;
};

TEST_F(NativeEntryTest, LoadAnswersTheInterfaceVersion) { EXPECT_EQ(NativeEntry::onLoad(), 65540); }

TEST_F(NativeEntryTest, TheFirstSurfaceLaunchesTheGame) {
    ASSERT_EQ(NativeEntry::application(), nullptr);
    // An obviously wrong design size is set first, so the 800 by 480 found below can only come
    // from the launch.
    eng::Director::instance().setDesignResolution({1, 1});
    NativeEntry::onSurfaceCreated(1280, 720);
    ASSERT_NE(NativeEntry::application(), nullptr);
    EXPECT_EQ(eng::Application::instance(), NativeEntry::application());
    const eng::Director& director = eng::Director::instance();
    EXPECT_EQ(director.frameSize(), (eng::Size{1280, 720}));
    // The design size stays fixed while the frame size follows the surface, here 1280 by 720.
    EXPECT_EQ(director.designSize(), (eng::Size{800, 480}));
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60.0);
    ASSERT_NE(GameScene::running(), nullptr);
    EXPECT_EQ(director.runningScene()->children().size(), 1u) << "GameScene is the scene's only child";
}

TEST_F(NativeEntryTest, ALaterSurfaceReloadsTexturesAndPostsTheNotificationOnly) {
    NativeEntry::onSurfaceCreated(800, 480);
    AppDelegate* app = NativeEntry::application();
    eng::Scene* scene = eng::Director::instance().runningScene();

    // Textures reach a renderer's cache when they are drawn, so a real renderer and one frame are
    // needed before there is anything to drop.
    auto renderer = eng::SoftwareRenderer::create(800, 480);
    ASSERT_NE(renderer, nullptr);
    eng::Director::instance().setRenderer(renderer.get());
    runFrames(1);
    ASSERT_GT(renderer->cachedTextureCount(), 0u) << "the splash was drawn";

    int posts = 0;
    // Registered with the fixture as owner, which is how TearDown can remove it again.
    eng::NotificationCenter::instance().addObserver(this, NativeEntry::s_eventComeToForeground,
                                                    [&posts](eng::Object* argument) {
                                                        EXPECT_EQ(argument, nullptr);
                                                        ++posts;
                                                    });
    NativeEntry::onSurfaceCreated(640, 360);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(renderer->cachedTextureCount(), 0u) << "every texture is made again from its pixels";
    EXPECT_EQ(NativeEntry::application(), app);
    EXPECT_EQ(eng::Director::instance().runningScene(), scene);
    // The second surface was 640 by 360, yet the frame size from the launch stays.
    EXPECT_EQ(eng::Director::instance().frameSize(), (eng::Size{800, 480}));
    // The director was given a plain pointer and the renderer ends with this test, so it is taken
    // away first.
    eng::Director::instance().setRenderer(nullptr);
}

TEST_F(NativeEntryTest, BackgroundPausesEngineAndAudioAndTellsTheBattle) {
    NativeEntry::onSurfaceCreated(800, 480);
    NativeEntry::onPause();
    EXPECT_TRUE(recorder.events.empty()) << "lifecycle arrives with the next frame";
    runFrames(1);
    EXPECT_EQ(recorder.ids(), (std::vector<int>{GameManager::kEventBackground}));
    EXPECT_TRUE(eng::Director::instance().isPaused());
    // The pause count goes up with the background event and must be back at 0 after resuming, so
    // the two calls have to balance.
    EXPECT_EQ(GameManager::sharedInstance()->getAudioPauseCount(), 1);
    EXPECT_EQ(audio->count("pauseMusic"), 1);

    NativeEntry::onResume();
    runFrames(1);
    EXPECT_EQ(recorder.ids(), (std::vector<int>{GameManager::kEventBackground, GameManager::kEventForeground}));
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(GameManager::sharedInstance()->getAudioPauseCount(), 0);
    EXPECT_EQ(audio->count("resumeMusic"), 1);
}

TEST_F(NativeEntryTest, TheBackKeyReachesTheGameWithTheNextFrame) {
    NativeEntry::onSurfaceCreated(800, 480);
    NativeEntry::onBackKey();
    // The key press is only queued here, and the game sees it when the frame below runs.
    EXPECT_FALSE(eng::Director::instance().hasEnded());
    runFrames(1);
    EXPECT_TRUE(eng::Director::instance().hasEnded()) << "back on the splash quits";
}

}  // namespace
