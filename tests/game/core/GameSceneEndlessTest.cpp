/*
 * Follows the endless mode from the main menu through the weapons to the loading screen. The tests
 * check the load progress, the textures and sprite frames that have arrived, and the audio calls.
 * Pictures load asynchronously, so a test has to wait for them and run frames before it looks at
 * the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameLevel.h"
#include "game/core/GameScene.h"
#include "game/core/Res.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Director.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/CampaignFixture.h"
#include "game/ui/screens/LoadingLayer.h"
#include "game/ui/screens/MainLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

// The endless rows of the screen flow, from a main menu that is up with
// the endless mode open.
class GameSceneEndlessTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        // The frame cache is shared by the process; sheets left by an earlier test would break the
        // check that no boss frame exists when loading starts.
        eng::SpriteFrameCache::instance().removeAllSpriteFrames();
        eng::Director::instance().runWithScene(GameScene::scene());
        game = GameScene::running();
        ASSERT_NE(game, nullptr);
        game->getMainLayer();
        GameLevel::get(GameScene::kEndlessUnlockLevel)->setLocked(false);
    }
    void TearDown() override {
        // The lock belongs to level data that outlives the fixture, so it is set again for the
        // tests that follow.
        GameLevel::get(GameScene::kEndlessUnlockLevel)->setLocked(true);
        CampaignFixture::TearDown();
    }

    void beginEndless() {
        game->getMainLayer()->sendEvent(MainLayer::kEventEndless);
        game->getWeaponsLayer()->sendEvent(WeaponsLayer::kEventBeginBattle);
    }
    // Every picture decoded and its completion delivered.
    void finishLoading() {
        // Waiting only finishes the decoding. The frames run afterwards let the completions arrive
        // and move the progress on.
        eng::TextureCache::instance().waitForAsyncLoads();
        runSeconds(1.0);
    }
    static bool hasFrame(const char* name) { return eng::SpriteFrameCache::instance().spriteFrameByName(name) != nullptr; }
    // Calls are recorded as text with their arguments, so the whole string has to match, as in
    // "stopMusic(false)".
    int callsOf(const std::string& call) const {
        const auto& calls = audio->calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    GameScene* game = nullptr;
};

TEST_F(GameSceneEndlessTest, LoadingStopsTheMusicAndStartsTheBarAtTen) {
    beginEndless();
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
    EXPECT_EQ(callsOf("stopMusic(false)"), 1);
    EXPECT_FLOAT_EQ(game->getLoadProgress(), 10.0f);
    // The pictures share the 80 percent between 10 and 90, so each of the 26 adds about 3.077.
    EXPECT_FLOAT_EQ(game->getLoadStep(), 80.0f / 26.0f);
    EXPECT_FALSE(hasFrame(Res::png_boss_01::s_boss_01_body));
}

// 26 single-precision steps of 80/26 stop just short of 90; the sheets
// still come, with the last picture, and the bar goes on to 100.
TEST_F(GameSceneEndlessTest, TheLastOfTheTwentySixPicturesBringsTheSheets) {
    beginEndless();
    finishLoading();
    // Since the sum stays below 90, a condition that waited for 90 would never come true; the
    // sheets have to depend on the last picture instead.
    EXPECT_LT(game->getLoadProgress(), 90.0f);
    EXPECT_GT(game->getLoadProgress(), 89.9f);
    for (const char* frame : {Res::png_boss_01::s_boss_01_body, Res::png_boss_02::s_boss_02_main_00,
                              Res::png_boss_03::s_boss_03_gun, Res::png_boss_04::s_boss_04_missile_00,
                              Res::png_smoke::s_smoke_bullet_00, Res::png_bomb_01::s_bomb_01_fall_00}) {
        EXPECT_TRUE(hasFrame(frame)) << frame;
    }
    for (const char* picture : {Res::text::s_abuse_07, Res::frames::s_boss_04_png, Res::game::s_attack_area}) {
        EXPECT_NE(eng::TextureCache::instance().textureForName(picture), nullptr) << picture;
    }
    // Time enough for a full hundred percent, so it surely covers the ten or so that remain.
    runSeconds(100 * LoadingLayer::kSecondsPerPercent);
    EXPECT_TRUE(game->getLoadingLayer()->getTapLabel()->isVisible()) << "the bar reached 100";
}

}  // namespace
