/*
 * Runs the game scene frame by frame, from the splash through loading to the main menu, and checks
 * which screen, layer, dialog or sound each step leaves behind. The fixture starts the scene; the
 * tests then advance the driver's frame count, tap, press the back key or hand events straight to
 * the scene's handlers. Most tests past the start-up first call reachMainMenu and then takeAward,
 * in that order, because the award board belongs to the main menu's intro. Host reports and audio
 * calls are recorded, so side effects can be compared as plain lists. The timing constants below
 * tie the checks to exact frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Weapon.h"
#include "game/core/CallJava.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/platform/Director.h"
#include "engine/platform/HostCall.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/dialogs/AwardLayer.h"
#include "game/ui/screens/GameLevelLayer.h"
#include "game/ui/screens/HelpLayer.h"
#include "game/ui/screens/LoadingLayer.h"
#include "game/ui/screens/MainLayer.h"
#include "game/ui/screens/SplashLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

// The start-up in frames of 1/60 s. The splash fades in for 0.6 s, waits
// 0.2 s, stays 3 s, fades out for 0.6 s and waits 0.2 s: 4.6 s. The three
// loading steps follow 0.5, 0.1 and 0.1 s later; the last one animates the
// bar from the 6.67 % it has reached to 100 at 30 ms a percent: 2.8 s.
constexpr int kSplashEnds = 276;
// In frames the steps fall at 306, 312 and 318, and the bar is full at 486, which is 8.1 s. Each
// constant builds on the one before, so a changed delay moves the later ones along.
constexpr int kStep1 = kSplashEnds + 30;
constexpr int kStep2 = kStep1 + 6;
constexpr int kStep3 = kStep2 + 6;
constexpr int kLoaded = kStep3 + 168;

// The configuration file chooses the splash, so it is read before the
// splash is built: a content folder whose cfg.plist asks for the other kind
// of splash shows that kind from the first frame. (The folder holds the
// file and the built splash pictures.)
class StartUpConfigurationTest : public UiFixture {};

// Each round writes the configuration first and starts a new scene afterwards, so the splash can
// only match if the scene read the file before building its layer.
TEST_F(StartUpConfigurationTest, TheSplashIsTheKindTheConfigurationAsksFor) {
    // The content root is about to move to the test's own folder, so the built pictures are linked
    // into it; otherwise the splash would find no images there.
    std::filesystem::create_directory_symlink(std::filesystem::path(LASTWALL_CONTENT_DIR) / "background",
                                              folder / "background");
    eng::FileUtils::instance().setContentRoot(folder.string());
    // Type 1 must end on the second splash picture and hold two children, type 0 on the single
    // picture with one child.
    const struct {
        int type;
        const char* lastPicture;
        std::size_t pictures;
    } cases[] = {{1, Res::background::s_splash2, 2}, {0, Res::background::s_splash, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        writeContentFile("cfg.plist", plistDict("<key>cfgInt_splashType</key><string>" + std::to_string(c.type) +
                                                "</string>"));
        // The static value outlives a scene, so it is set to the opposite kind: for type 1 it
        // holds 0. A splash built from the old value would show the wrong picture and fail the
        // check.
        GameManager::s_cfgInts[0] = 1 - c.type;  // what an earlier start left
        eng::Director::instance().runWithScene(GameScene::scene());
        const auto* splash = dynamic_cast<const SplashLayer*>(GameScene::running()->getCurrentLayer());
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(shows(splash->getLastSplash(), c.lastPicture));
        EXPECT_EQ(splash->children().size(), c.pictures);
    }
}

// Starts a new scene for each test and records what it reports to the host. Tests count frames
// from that start, so none may run before a helper or check that relies on the absolute frame
// constants.
class GameSceneTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The handler is registered before the scene starts, so reports made during start-up are
        // caught as well. It stores the first argument, which must be an int, or std::get throws.
        eng::HostCall::instance().registerMethod(CallJava::s_cls_NativeCallJava, CallJava::s_method_doLog,
                                                 CallJava::s_sig_doLog, [this](const eng::HostCall::Arguments& a) {
                                                     reports.push_back(std::get<int>(a[0]));
                                                 });
        eng::Director::instance().runWithScene(GameScene::scene());
        game = GameScene::running();
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use game
        // without checking it again.
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        // The registered handler captures this fixture, so it has to go before the fixture does; a
        // later report would otherwise write into a destroyed vector.
        eng::HostCall::instance().unregisterAll();
        UiFixture::TearDown();
    }

    bool ended() const { return eng::Director::instance().hasEnded(); }

    // Must be called while the scene is at its first frame, since it runs a fixed 488 frames
    // rather than up to a target. The two extra frames get past the moment the bar fills, because
    // an earlier tap is swallowed.
    void reachMainMenu() {
        runFrames(kLoaded + 2);
        tap({400, 240});
        ASSERT_EQ(game->getCurrentScreen(), GameScene::kScreenMain);
    }
    // The award board opens during the intro; taking it ends the intro.
    void takeAward() {
        // Two seconds are enough for the intro to open the board; the test of the back key during
        // the intro relies on the same span.
        runSeconds(2);
        auto* board = dynamic_cast<AwardLayer*>(game->getMainLayer()->getChildByTag(MainLayer::kTagAwardDialog));
        ASSERT_NE(board, nullptr);
        const auto items = menuItemsUnder(board);
        // The board is expected to offer a single item, so items[0] is the button that takes the
        // award.
        ASSERT_EQ(items.size(), 1u);
        tapItem(items[0]);
        runSeconds(0.1);
        ASSERT_EQ(game->getMainLayer()->getChildByTag(MainLayer::kTagAwardDialog), nullptr);
    }
    // Looks only at the scene's direct children, in child order. The pointers are borrowed from
    // the scene, so tests call this again after a dialog has closed instead of reusing an old
    // result.
    std::vector<AlertLayer*> alerts() const {
        std::vector<AlertLayer*> found;
        for (eng::Node* child : game->children()) {
            if (auto* alert = dynamic_cast<AlertLayer*>(child)) found.push_back(alert);
        }
        return found;
    }
    // Reduces each page to its screen and parameter, since pairs of ints can be compared and
    // printed by the test macros directly.
    std::vector<std::pair<int, int>> pageStack() const {
        std::vector<std::pair<int, int>> stack;
        for (const Res::Page& page : game->getPages()) stack.emplace_back(page.screen, page.param);
        return stack;
    }

    GameScene* game = nullptr;
    // Host report codes in the order they arrived; tests compare the whole list, so an extra
    // report fails them too.
    std::vector<int> reports;
};

// Checks both sides of each boundary: one frame before it the old state must still hold, shortly
// after it the new one.
TEST_F(GameSceneTest, StartUpShowsTheSplashThenLoadsInThreeStepsAndWaitsForATap) {
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenSplash);
    EXPECT_NE(game->getChildByTag(GameScene::kTagSplash), nullptr);
    // Frame 275 still shows the splash; two more frames lead to 277, just past its end at 276.
    runFrames(kSplashEnds - 1);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenSplash);
    runFrames(2);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
    EXPECT_EQ(game->getChildByTag(GameScene::kTagSplash), nullptr) << "the splash is removed";
    EXPECT_EQ(pageStack(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FLOAT_EQ(game->getLoadProgress(), 0.0f);

    // The bar's targets: 0, 30, 60, 100, one step after the other.
    const struct {
        // Absolute frames counted from the start of the scene, not distances between the steps.
        int frame;
        float progress;
    } steps[] = {{kStep1 - 1, 0}, {kStep1 + 1, 30}, {kStep2 + 1, 60}, {kStep3 + 1, 100}};
    for (const auto& step : steps) {
        // runFrames takes a distance, so the frames already run are subtracted: from 277 to the
        // first entry at 305 it runs 28. This also absorbs frames used by earlier calls.
        runFrames(step.frame - static_cast<int>(driver->frame()));
        // The progress is the bar's target, not what is drawn: it reads 100 at frame 319, while
        // the bar needs until 486 to get there.
        EXPECT_FLOAT_EQ(game->getLoadProgress(), step.progress) << "frame " << step.frame;
    }
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), GameManager::kGoldenAtFirstStart) << "step 1 read the data";

    // A tap before the bar is full is swallowed.
    tap({400, 240});
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
    // Stops at frame 484, two before the bar is full, where the prompt must still be hidden; the
    // next four frames lead to 488, two after.
    runFrames(kLoaded - 2 - static_cast<int>(driver->frame()));
    EXPECT_FALSE(game->getLoadingLayer()->getTapLabel()->isVisible());
    runFrames(4);
    EXPECT_TRUE(game->getLoadingLayer()->getTapLabel()->isVisible()) << "loaded at 8.1 s";

    tap({400, 240});
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMain);
    EXPECT_TRUE(game->getPages().empty());
    EXPECT_FALSE(game->getLoadingLayer()->isVisible());
    EXPECT_TRUE(game->getMainLayer()->isVisible());
    EXPECT_EQ(game->getCurrentLayer(), game->getMainLayer());
}

// Splits the loading into its three steps and checks that each one issues exactly its own
// preloads, in order, and that the first one also reads the tables.
TEST_F(GameSceneTest, TheLoadingStepsFillTheTablesAndPreloadTheAudio) {
    // Marks that only the table loaders put right.
    Bullet::Tuning markedBullet = Bullet::s_bullets[0].getTuning();
    markedBullet.harm = -1;
    Bullet::s_bullets[0].setTuning(markedBullet);
    Enemy::Tuning markedEnemy = Enemy::s_enemys[0].getTuning();
    markedEnemy.hp = -1;
    Enemy::s_enemys[0].setTuning(markedEnemy);
    Weapon::Tuning marked = Weapon::s_Weapons[0].getTuning();
    marked.cost = -1;
    Weapon::s_Weapons[0].setTuning(marked);
    // Runs to an absolute frame and returns the preload calls made since the last call. Clearing
    // the log at the end is what keeps one step's list free of the previous step's calls.
    const auto preloadsUntil = [this](int frame) {
        runFrames(frame - static_cast<int>(driver->frame()));
        std::vector<std::string> preloads;
        for (const std::string& call : audio->calls()) {
            // rfind with position 0 can match only at the start of the string, so this is a prefix
            // test that takes both music and effects.
            if (call.rfind("preload", 0) == 0) preloads.push_back(call);
        }
        audio->clearCalls();
        return preloads;
    };
    // Frame 305 is the last one before step 1, so neither a preload nor a table read may have
    // happened yet.
    EXPECT_TRUE(preloadsUntil(kStep1 - 1).empty());
    EXPECT_EQ(Enemy::s_enemys[0].getHp(), -1) << "nothing is read before the first step";

    EXPECT_EQ(preloadsUntil(kStep1 + 1),
              (std::vector<std::string>{"preloadMusic(music/music_menu.mp3)", "preloadEffect(sound/jinBiChuan.mp3)",
                                        "preloadEffect(sound/boss_bullet.mp3)", "preloadEffect(sound/boss_light.mp3)",
                                        "preloadEffect(sound/boss_missile.mp3)", "preloadEffect(sound/click.mp3)",
                                        "preloadEffect(sound/fail.mp3)"}));
    EXPECT_NE(Bullet::s_bullets[0].getHarm(), -1);
    EXPECT_NE(Enemy::s_enemys[0].getHp(), -1);
    EXPECT_NE(Weapon::s_Weapons[0].getCost(), -1);

    EXPECT_EQ(preloadsUntil(kStep2 + 1),
              (std::vector<std::string>{"preloadEffect(sound/golden.mp3)", "preloadEffect(sound/guard_full.mp3)",
                                        "preloadEffect(sound/light_machine_gun.mp3)",
                                        "preloadEffect(sound/obstacle_hit.mp3)", "preloadEffect(sound/roll_page.mp3)",
                                        "preloadEffect(sound/sound_hells_messager_skill_1.mp3)",
                                        "preloadEffect(sound/sound_hells_messager_skill_2.mp3)",
                                        "preloadEffect(sound/sound_terminator_skill_1.mp3)",
                                        "preloadEffect(sound/sound_terminator_skill_2.mp3)"}));
    EXPECT_EQ(preloadsUntil(kStep3 + 1),
              (std::vector<std::string>{"preloadEffect(sound/rocket2.mp3)", "preloadEffect(sound/rocket3.mp3)",
                                        "preloadEffect(sound/bomb0.mp3)", "preloadEffect(sound/bomb1.mp3)",
                                        "preloadEffect(sound/bomb2.mp3)", "preloadEffect(sound/victor.mp3)",
                                        "preloadEffect(sound/zombie_dead.mp3)", "preloadEffect(sound/time_count.mp3)"}));
}

// The mix plan comes with the preloads: each effect gets its voice limit,
// so that a held trigger or a crowd falling at once does not pile one
// sound on itself, and its pitch spread, so that the sounds of the fight
// that come again and again are not one sample repeated.
TEST_F(GameSceneTest, TheLoadingStepsGiveEveryEffectItsVoiceLimitAndPitchSpread) {
    // One frame past step 3, so the calls of all three steps are in the log, which is not cleared
    // on the way.
    runFrames(kStep3 + 1 - static_cast<int>(driver->frame()));
    std::vector<std::string> preloaded, limited, spread;
    for (const std::string& call : audio->calls()) {
        // The offsets are the lengths of the call names with their opening bracket, and the last
        // character dropped is the closing one. The limits keep only the file, up to the comma,
        // while the spreads keep file and value, as in "sound/click.mp3, 0.000000".
        if (call.rfind("preloadEffect(", 0) == 0) preloaded.push_back(call.substr(14, call.size() - 15));
        if (call.rfind("setEffectVoices(", 0) == 0) limited.push_back(call.substr(16, call.find(',') - 16));
        if (call.rfind("setEffectPitchSpread(", 0) == 0) spread.push_back(call.substr(21, call.size() - 22));
    }
    // Six effects from the first step, nine from the second and eight from the third; the music is
    // not counted.
    EXPECT_EQ(preloaded.size(), 23u);
    // Comparing whole lists demands one limit per effect, for the same files and in the same order
    // as the preloads.
    EXPECT_EQ(limited, preloaded);
    ASSERT_EQ(spread.size(), preloaded.size());
    for (const char* given : {"sound/light_machine_gun.mp3, 0.030000", "sound/zombie_dead.mp3, 0.080000",
                              "sound/click.mp3, 0.000000", "sound/victor.mp3, 0.000000"}) {
        EXPECT_NE(std::find(spread.begin(), spread.end(), given), spread.end()) << given;
    }
    struct Case {
        const char* file;
        std::size_t voices;
    };
    for (const Case& c : {Case{"sound/light_machine_gun.mp3", 2}, Case{"sound/zombie_dead.mp3", 3},
                          Case{"sound/jinBiChuan.mp3", 1}, Case{"sound/click.mp3", 2}}) {
        // Eight plays exceed each limit in the table, and no frame runs between them, so the
        // active count shows the limit itself: eight shots of the machine gun leave two voices.
        for (int i = 0; i < 8; ++i) GameManager::sharedInstance()->playSound(c.file, false);
        EXPECT_EQ(audio->activeCount(c.file), c.voices) << c.file;
    }
}

TEST_F(GameSceneTest, HelpAndBack) {
    reachMainMenu();
    takeAward();
    // The event goes straight to the handler instead of through a tap, which keeps the test
    // independent of where the button lies.
    game->onMainLayerEvent({game->getMainLayer(), 0, "MainLayer", MainLayer::kEventHelp, nullptr, 0, 0});
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenHelp);
    EXPECT_FALSE(game->getMainLayer()->isVisible());
    ASSERT_EQ(game->getCurrentLayer(), game->getHelpLayer());
    EXPECT_TRUE(game->getHelpLayer()->isVisible());
    HelpLayer* help = game->getHelpLayer();

    const auto items = menuItemsUnder(help);
    ASSERT_EQ(items.size(), 1u);
    tapItem(items[0]);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMain);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(game->getMainLayer()->isVisible());

    // Opening help a second time must show the same layer object, and help adds no entry to the
    // page stack either time.
    game->onMainLayerEvent({game->getMainLayer(), 0, "MainLayer", MainLayer::kEventHelp, nullptr, 0, 0});
    EXPECT_EQ(game->getHelpLayer(), help) << "the help page is kept";
    EXPECT_TRUE(game->getPages().empty());
}

TEST_F(GameSceneTest, LifeCycleAndUnknownIdsChangeNothing) {
    reachMainMenu();
    takeAward();
    // None of these ids may change the screen, push a page or open a dialog. The loading handler
    // gets 3 in place of 1, so id 1 is tried only on the other two handlers.
    for (int id : {-1, -2, 1, 4, 6, 99}) {
        const IEventListener::Event event{game->getMainLayer(), 0, "MainLayer", id, nullptr, 0, 0};
        game->onMainLayerEvent(event);
        game->onHelpLayerEvent({nullptr, 0, "undefined", id == 0 ? 1 : id, nullptr, 0, 0});
        game->onLoadingLayerEvent({game->getLoadingLayer(), 0, "LoadingLayer", id == 1 ? 3 : id, nullptr, 0, 0});
        EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMain) << id;
        EXPECT_TRUE(game->getMainLayer()->isVisible()) << id;
        EXPECT_TRUE(game->getPages().empty()) << id;
        EXPECT_TRUE(alerts().empty()) << id;
    }
}

TEST_F(GameSceneTest, EndlessStaysClosedWhileLevelTwoIsLocked) {
    reachMainMenu();
    takeAward();
    // The test rests on this level being locked in a new store; with it open, the refusal below
    // could not be seen.
    ASSERT_TRUE(GameLevel::get(GameScene::kEndlessUnlockLevel)->isLocked());
    game->onMainLayerEvent({game->getMainLayer(), 0, "MainLayer", MainLayer::kEventEndless, nullptr, 0, 0});
    EXPECT_EQ(reports, (std::vector<int>{CallJava::kReportEndlessPressed}));
    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getMessageLabel()->string(), GameScene::s_endlessLocked);
    EXPECT_EQ(shown[0]->getNegativeItem(), nullptr) << "one positive button";
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenMain);
    EXPECT_TRUE(game->getPages().empty());

    // Back over the notice stacks no exit dialog on it, which would leave
    // two dialogs whose buttons lie under each other's dimming.
    runSeconds(0.5);
    // The key is only queued here as far as the test is concerned; a frame is run before its
    // effect is checked, as after each back press in these tests.
    driver->backKey();
    runFrames(1);
    ASSERT_EQ(alerts().size(), 1u) << "back adds no second dialog";
    EXPECT_EQ(game->getChildByTag(GameScene::kTagExitDialog), nullptr);

    tapItem(shown[0]->getPositiveItem());
    runSeconds(0.1);
    EXPECT_TRUE(alerts().empty()) << "the notice closes itself";
    EXPECT_FALSE(ended());
    driver->backKey();
    runFrames(1);
    EXPECT_NE(game->getChildByTag(GameScene::kTagExitDialog), nullptr) << "with the notice gone, back offers the exit";
}

TEST_F(GameSceneTest, BackQuitsAtOnceOnTheSplashAndTheStartUpLoading) {
    // One moment for each state: frame 30 is inside the splash, 286 in the loading before its
    // first step, and 496 after the bar is full, while the prompt waits for a tap.
    for (int frames : {30, kSplashEnds + 10, kLoaded + 10}) {
        // The previous round ended the director, so it is reset and given a new scene. The game
        // pointer must be fetched again, since it still refers to the scene of the round before.
        eng::Director::instance().reset();
        eng::Director::instance().runWithScene(GameScene::scene());
        game = GameScene::running();
        runFrames(frames);
        // Read before the key is pressed, so that the failure message names the screen that
        // received it.
        const int screen = game->getCurrentScreen();
        driver->backKey();
        runFrames(1);
        EXPECT_TRUE(ended()) << "screen " << screen << " after " << frames << " frames";
        EXPECT_TRUE(alerts().empty());
    }
}

// The loading screen answers the back key for the screen it loads: the
// start-up quits (above), a battle's loading keeps going.
TEST_F(GameSceneTest, BackOnABattlesLoadingScreenKeepsLoading) {
    reachMainMenu();
    takeAward();
    // The event carries the level by address, so the variable has to stay alive while the event is
    // handled. The choice of a level must come before the start of the battle.
    int level = 5;
    game->getGameLevelLayer()->sendEvent(GameLevelLayer::kEventLevelChosen, &level);
    game->getWeaponsLayer()->sendEvent(WeaponsLayer::kEventBeginBattle);
    ASSERT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
    // The top page tells this loading from the start-up one, whose page is {0, 0}: here the
    // weapons screen is on top of the stack.
    ASSERT_EQ(game->getPages().back().screen, GameScene::kScreenWeapons);
    driver->backKey();
    runFrames(1);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenLoading);
}

TEST_F(GameSceneTest, BackOnTheMainMenuWaitsForTheIntroAndTheAward) {
    // takeAward is left out on purpose, as both the running intro and the open board are states
    // under test.
    reachMainMenu();
    driver->backKey();
    runFrames(1);
    EXPECT_TRUE(alerts().empty()) << "during the intro";
    runSeconds(2);
    ASSERT_NE(game->getMainLayer()->getChildByTag(MainLayer::kTagAwardDialog), nullptr);
    driver->backKey();
    runFrames(1);
    EXPECT_TRUE(alerts().empty()) << "while the award board is open";
    EXPECT_FALSE(ended());
}

// Goes through the dialog twice, since the negative button closes it and the positive one ends the
// game, after which nothing more could be tried.
TEST_F(GameSceneTest, TheExitDialogOpensOnceAndItsButtonsDecide) {
    reachMainMenu();
    takeAward();
    driver->backKey();
    runFrames(1);
    driver->backKey();
    runFrames(1);
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u) << "a second back press adds no second dialog";
    EXPECT_EQ(shown[0]->tag(), GameScene::kTagExitDialog);
    EXPECT_EQ(shown[0]->getMessageLabel()->string(), Res::str::getStr(Res::str::s_exit_game));
    ASSERT_NE(shown[0]->getNegativeItem(), nullptr);

    runSeconds(0.5);
    // Taken just before the tap, so sounds from the menu and the award do not count. The check
    // asks for at least one more click, not exactly one.
    const int clicks = effectPlays(Res::sound::s_click);
    tapItem(shown[0]->getNegativeItem());
    runSeconds(0.1);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(ended()) << "the negative button stays";
    EXPECT_GE(effectPlays(Res::sound::s_click), clicks + 1);

    driver->backKey();
    runSeconds(0.5);
    // The first dialog is gone, so the list is fetched again before its buttons are used.
    shown = alerts();
    ASSERT_EQ(shown.size(), 1u) << "offered again after it closed";
    tapItem(shown[0]->getPositiveItem());
    EXPECT_TRUE(ended()) << "the positive button quits";
}

TEST_F(GameSceneTest, BackOnTheHelpPageDoesNothing) {
    reachMainMenu();
    takeAward();
    game->onMainLayerEvent({game->getMainLayer(), 0, "MainLayer", MainLayer::kEventHelp, nullptr, 0, 0});
    driver->backKey();
    runFrames(1);
    EXPECT_EQ(game->getCurrentScreen(), GameScene::kScreenHelp);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(ended());
}

}  // namespace
