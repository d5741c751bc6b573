#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/world/BattleState.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/InProcessGame.h"

class GameScene;
class BaseGameWorld;
class GameWorld;

namespace eng {
class MenuItem;
class Node;
}  // namespace eng

// The whole game in this process, as the headless host runs it: the built
// content, a settings store of its own, the recording audio backend, the
// clock at noon UTC and the headless driver. The test plays it with touches
// and reads it through GameView; the battle's own pointers are used only to
// check what a test asserts.
class BattleRun : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int count) { driver->runFrames(static_cast<uint64_t>(count)); }
    void seconds(double duration) { driver->runSeconds(duration); }
    void tap(const eng::Vec2& at);
    void tapItem(const eng::MenuItem* item);
    // One finger held on the field: pressed where it is first put, then
    // moved; lifted (and one frame run) only when it is down.
    void holdFinger(const eng::Vec2& at);
    void liftFinger();
    // Runs until the screen is up, tapping the loading screens once their
    // bars are full; false when it did not come within the time.
    bool reachScreen(int screen, double most = 30.0);
    // The start-up, then straight into the level as --start-level does.
    bool startLevel(int level);

    std::optional<BattleState> battle() const;
    static GameScene* scene();
    static GameWorld* world();
    // The battle's dialog with the tag, or null.
    static eng::Node* dialog(int tag);
    // The enabled buttons under the node that are on screen.
    static std::vector<eng::MenuItem*> visibleItems(const eng::Node* node);
    // Effects played since the recording was last cleared.
    int effectCalls() const;
    static std::size_t timerCount();
    // The battle, removed from the game, is held only by `kept`; once let go
    // it leaves no timer beyond those running before it was made, no sound
    // playing, the menu music on and touches reaching the screens.
    void expectNothingLeftOf(eng::Ref<BaseGameWorld> kept, std::size_t timersBefore, const char* what);

    HeadlessDriver* driver = nullptr;
    eng::RecordingAudioBackend* audio = nullptr;
    std::filesystem::path folder;

private:
    std::unique_ptr<InProcessGame> m_game;
    bool m_fingerDown = false;
    eng::Vec2 m_fingerAt;
};
