/*
 * Runs the whole game in the test process and plays it by touch. SetUp() prepares the content,
 * settings, sound and clock before the game is made, and takes the driver from it; every later
 * step goes through that driver, which runs frames or seconds on demand. reachScreen() polls the
 * current screen until the wanted one is up, and startLevel() builds on it. expectNothingLeftOf()
 * is the closing check that a removed battle has let go of its timers, touches and sounds.
 */
#include "tests/support/BattleRun.h"

#include <string>

#include "game/battle/content/Weapon.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/MenuItem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/TempFolder.h"

namespace {
// 2026-06-15 12:00:00 UTC.
constexpr std::int64_t kNoon = 1781524800;
// Differs from the finger tap() uses, so a test can tap a button while this one stays down.
constexpr int kHeldFinger = 1;
}  // namespace

void BattleRun::SetUp() {
    folder = TempFolder::forRunningTest("lastwall-battle-");
    eng::FileUtils::instance().setContentRoot(LASTWALL_CONTENT_DIR);
    // When the store does not open, SetUp() ends here with no game made; TearDown() still works,
    // as resetting an empty pointer does nothing.
    ASSERT_TRUE(eng::UserDefaults::instance().open((folder / "settings.db").string()));
    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    // The engine takes ownership of the backend below, so the plain pointer for reading the
    // recording is taken first.
    audio = backend.get();
    eng::AudioEngine::instance().setBackend(std::move(backend));
    eng::Clock::setTimeZone("UTC0");
    eng::Clock::setFixedTime(kNoon);
    m_game = std::make_unique<InProcessGame>();
    driver = &m_game->driver();
}

// Runs no frame itself; the caller runs them, and so decides how long the finger stays at each
// point.
void BattleRun::holdFinger(const eng::Vec2& at) {
    if (m_fingerDown) {
        driver->touchMove(kHeldFinger, at);
    } else {
        driver->touchDown(kHeldFinger, at);
        m_fingerDown = true;
    }
    m_fingerAt = at;
}

void BattleRun::liftFinger() {
    if (!m_fingerDown) return;
    driver->touchUp(kHeldFinger, m_fingerAt);
    frames(1);
    m_fingerDown = false;
}

void BattleRun::TearDown() {
    // The game goes first, while its clock and folder are still in place; the driver belongs to it
    // and is cleared with it.
    m_game.reset();
    driver = nullptr;
    eng::Clock::useSystemTime();
    eng::Clock::restoreTimeZone();
    // With an error code given, a folder that cannot be removed does not throw out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BattleRun::tap(const eng::Vec2& at) {
    driver->touchDown(9, at);
    frames(1);
    driver->touchUp(9, at);
    frames(1);
}

void BattleRun::tapItem(const eng::MenuItem* item) {
    // A null item fails the test but returns only from this method; the caller's next lines still
    // run.
    ASSERT_NE(item, nullptr);
    const eng::Rect box = item->worldBoundingBox();
    tap({box.midX(), box.midY()});
}

bool BattleRun::reachScreen(int screen, double most) {
    // Half-second steps: the default 30 seconds gives 60 checks, and anything under 0.5 gives
    // none, leaving just the final look at the screen. Taps on a loading screen add two frames
    // each on top of that time.
    const int checks = static_cast<int>(most / 0.5);
    for (int i = 0; i < checks; ++i) {
        if (GameView::screen() == screen) return true;
        if (GameView::screen() == GameScene::kScreenLoading) tap({400.0f, 240.0f});
        seconds(0.5);
    }
    return GameView::screen() == screen;
}

bool BattleRun::startLevel(int level) {
    // The plan is set before any frame runs here, so the start-up finds it when it picks where to
    // go.
    GameScene::s_startPlan = {GameScene::StartPlan::kLevel, level};
    return reachScreen(GameScene::kScreenLevelBattle);
}

std::optional<BattleState> BattleRun::battle() const { return GameView::battle(); }

GameScene* BattleRun::scene() { return GameScene::running(); }

GameWorld* BattleRun::world() { return scene() != nullptr ? scene()->getGameWorld() : nullptr; }

eng::Node* BattleRun::dialog(int tag) {
    return world() != nullptr ? world()->getDialogLayer()->getChildByTag(tag) : nullptr;
}

std::vector<eng::MenuItem*> BattleRun::visibleItems(const eng::Node* node) {
    std::vector<eng::MenuItem*> items;
    if (node == nullptr) return items;
    for (eng::Node* child : node->children()) {
        auto* item = dynamic_cast<eng::MenuItem*>(child);
        if (item != nullptr && item->isEnabled() && Utils::isVisibleInNodeTree(item)) items.push_back(item);
        // The search goes on below every child, even one that is no button or is disabled, and
        // lists a parent before its descendants.
        const std::vector<eng::MenuItem*> deeper = visibleItems(child);
        items.insert(items.end(), deeper.begin(), deeper.end());
    }
    return items;
}

int BattleRun::effectCalls() const { return static_cast<int>(audio->count("playEffect")); }

std::size_t BattleRun::timerCount() { return eng::Director::instance().scheduler().timerCount(); }

// Takes the reference by value, so the caller must move its own in; a copy left with the caller
// would make the count below 2 instead of 1.
void BattleRun::expectNothingLeftOf(eng::Ref<BaseGameWorld> kept, std::size_t timersBefore, const char* what) {
    for (eng::Node* child : scene()->children()) {
        EXPECT_EQ(dynamic_cast<BaseGameWorld*>(child), nullptr) << what << ": the battle is gone from the scene";
    }
    // Gives running actions time to end, then drains the pool, whose pending releases would still
    // be counted as owners.
    seconds(2.0);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(kept->retainCount(), 1) << what << ": nothing else keeps the battle";
    EXPECT_EQ(kept->parent(), nullptr) << what;
    const eng::TouchDispatcher& touches = eng::Director::instance().touchDispatcher();
    EXPECT_FALSE(touches.hasDelegate(kept.get())) << what;
    // Lets go of the last reference; the checks from here on look at what the battle's destruction
    // leaves behind.
    kept.reset();
    frames(1);
    EXPECT_EQ(GameManager::sharedInstance()->getListener(), nullptr) << what;
    for (Weapon::Type type = 0; type < Weapon::kCount; ++type) {
        const Weapon* weapon = Weapon::getWeapon(type);
        if (weapon->getSoundPlayer()) {
            EXPECT_TRUE(weapon->getSoundPlayer()->isIdle()) << what << ": gun " << type;
        }
    }
    EXPECT_EQ(timerCount(), timersBefore) << what << ": no timer left running";
    // Starts the recording afresh, so the count covers just the next three seconds.
    audio->clearCalls();
    seconds(3.0);
    EXPECT_EQ(effectCalls(), 0) << what << ": no sound goes on";
    EXPECT_EQ(audio->music(), Res::music::s_menu) << what;
    EXPECT_EQ(audio->musicState(), eng::RecordingAudioBackend::MusicState::Playing) << what;
    EXPECT_TRUE(touches.isDispatchEvents()) << what << ": touches reach the screen";
    EXPECT_EQ(touches.activeTouchCount(), 0u) << what;
}
