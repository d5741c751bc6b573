/*
 * Moves the player between the screens by answering the events they send to this one root layer.
 * Screens to come back to are made on first need, attached by adopt and made current by
 * showScreen, while battles and the intro are made anew. The pages stack remembers where the
 * weapons and loading screens were opened from, and their events are resolved by the page on top,
 * so pushes and pops must stay paired. Start-up resources load in scheduled steps and battle
 * resources through picture callbacks; both add to loadProgress, and a tap on the loading screen
 * then pops its page and opens the next screen.
 */
#include "game/core/GameScene.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Route.h"
#include "game/battle/content/Waves.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/world/EndlessGame.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/CallJava.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/GameMap.h"
#include "game/core/LevelTask.h"
#include "game/core/SoundMix.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/framework/DialogLayer.h"
#include "game/ui/screens/ComicsLayer.h"
#include "game/ui/screens/GameLevelLayer.h"
#include "game/ui/screens/GameMapsLayer.h"
#include "game/ui/screens/HelpLayer.h"
#include "game/ui/screens/LoadingLayer.h"
#include "game/ui/screens/MainLayer.h"
#include "game/ui/screens/SplashLayer.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

// The start-up sounds are split over three lists, one for each scheduled loading step, so the
// loading bar can move between the parts.
constexpr const char* kStep1Effects[] = {
    Res::sound::s_jinBiChuan, Res::sound::s_boss_bullet, Res::sound::s_boss_light,
    Res::sound::s_boss_missile, Res::sound::s_click, Res::sound::s_fail,
};
constexpr const char* kStep2Effects[] = {
    Res::sound::s_golden,
    Res::sound::s_guard_full,
    Res::sound::s_light_machine_gun,
    Res::sound::s_obstacle_hit,
    Res::sound::s_roll_page,
    Res::sound::s_sound_hells_messager_skill_1,
    Res::sound::s_sound_hells_messager_skill_2,
    Res::sound::s_sound_terminator_skill_1,
    Res::sound::s_sound_terminator_skill_2,
};
constexpr const char* kStep3Effects[] = {
    Res::sound::s_rocket2, Res::sound::s_rocket3, Res::sound::s_bomb0,       Res::sound::s_bomb1,
    Res::sound::s_bomb2,   Res::sound::s_victor,  Res::sound::s_zombie_dead, Res::sound::s_time_count,
};

// The pictures of a level battle, loaded while the loading bar runs.
constexpr const char* kGameWorldPictures[] = {
    Res::text::s_abuse_01,           Res::text::s_abuse_02,         Res::text::s_abuse_03,
    Res::text::s_abuse_04,           Res::text::s_abuse_05,         Res::text::s_abuse_06,
    Res::text::s_abuse_07,           Res::game::s_transition_win,   Res::game::s_enemy_blood_prg,
    Res::game::s_enemy_blood_bg,     Res::game::s_golden,           Res::text::s_critical,
    Res::text::s_golden100,          Res::text::s_num_combo,        Res::game::s_transition_fail,
    Res::game::s_nuclear_wave,       Res::game::s_attack_area,      Res::frames::s_bomb_01_png,
    Res::frames::s_bomb_02_png,      Res::frames::s_enemy_01_png,   Res::frames::s_enemy_02_png,
    Res::frames::s_enemy_03_png,     Res::frames::s_enemy_04_png,   Res::frames::s_enemy_05_png,
    Res::frames::s_enemy_06_png,     Res::frames::s_enemy_07_png,   Res::frames::s_enemy_08_png,
    Res::frames::s_enemy_09_png,     Res::frames::s_enemy_10_png,   Res::frames::s_enemy_11_png,
    Res::frames::s_enemy_dead_01_png, Res::frames::s_golden_png,    Res::frames::s_guard_golden_big_png,
    Res::frames::s_guard_golden_png, Res::frames::s_guns_png,       Res::frames::s_gurad_fire_enemy_png,
    Res::frames::s_gurad_fire_png,   Res::frames::s_hero_png,       Res::frames::s_wall_png,
};
// The picture of each sheet also stands in the list above. The sheets are read by
// loadGameWorldFiles, once enough pictures have arrived to bring the progress to its threshold.
constexpr const char* kGameWorldSheets[] = {
    Res::frames::s_bomb_01_plist,          Res::frames::s_bomb_02_plist,       Res::frames::s_enemy_01_plist,
    Res::frames::s_enemy_02_plist,         Res::frames::s_enemy_03_plist,      Res::frames::s_enemy_04_plist,
    Res::frames::s_enemy_05_plist,         Res::frames::s_enemy_06_plist,      Res::frames::s_enemy_07_plist,
    Res::frames::s_enemy_08_plist,         Res::frames::s_enemy_09_plist,      Res::frames::s_enemy_10_plist,
    Res::frames::s_enemy_11_plist,         Res::frames::s_enemy_dead_01_plist, Res::frames::s_golden_plist,
    Res::frames::s_guard_golden_big_plist, Res::frames::s_guard_golden_plist,  Res::frames::s_guns_plist,
    Res::frames::s_gurad_fire_enemy_plist, Res::frames::s_gurad_fire_plist,    Res::frames::s_hero_plist,
    Res::frames::s_wall_plist,
};

// The last level of maps 0..8: going on leads to the map selection.
bool isLastOfMap(int level) { return level % GameLevel::kPerMap == GameLevel::kPerMap - 1 && level < GameLevel::kCount - 1; }

// The pictures of the endless battle, loaded while the loading bar runs,
// and the sheets that come with the last of them.
constexpr const char* kEndlessGamePictures[] = {
    Res::text::s_abuse_01,          Res::text::s_abuse_02,      Res::text::s_abuse_03,
    Res::text::s_abuse_04,          Res::text::s_abuse_05,      Res::text::s_abuse_06,
    Res::text::s_abuse_07,          Res::text::s_critical,      Res::text::s_golden100,
    Res::text::s_num_combo,         Res::game::s_transition_fail, Res::game::s_nuclear_wave,
    Res::game::s_attack_area,       Res::frames::s_bomb_01_png, Res::frames::s_bomb_02_png,
    Res::frames::s_boss_01_png,     Res::frames::s_boss_02_png, Res::frames::s_boss_03_png,
    Res::frames::s_boss_04_png,     Res::frames::s_golden_png,  Res::frames::s_guard_golden_big_png,
    Res::frames::s_guard_golden_png, Res::frames::s_guns_png,   Res::frames::s_hero_png,
    Res::frames::s_smoke_png,       Res::frames::s_wall_png,
};
constexpr const char* kEndlessGameSheets[] = {
    Res::frames::s_bomb_01_plist, Res::frames::s_bomb_02_plist, Res::frames::s_boss_01_plist,
    Res::frames::s_boss_02_plist, Res::frames::s_boss_03_plist, Res::frames::s_boss_04_plist,
    Res::frames::s_golden_plist,  Res::frames::s_guns_plist,    Res::frames::s_hero_plist,
    Res::frames::s_smoke_plist,   Res::frames::s_wall_plist,
};

// Whether a dialog stands on the node: the back key then leaves it be, so
// that no second dialog covers the buttons of the first.
bool holdsDialog(const eng::Node& node) {
    // Looks at direct children only, so a dialog deeper in the tree is not found. That is why
    // keyBackClicked asks about both the scene and the main layer.
    const std::vector<eng::Node*>& children = node.children();
    return std::any_of(children.begin(), children.end(),
                       [](const eng::Node* child) { return dynamic_cast<const DialogLayer*>(child) != nullptr; });
}

}  // namespace

// Static, so it can be filled in before a scene exists. The first tap on the start-up loading
// screen takes the plan and clears it.
GameScene::StartPlan GameScene::s_startPlan;

// Answers a scene even when the root layer could not be made; it is then empty, and running finds
// no GameScene in it.
eng::Scene* GameScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* root = create()) scene->addChild(root);
    return scene;
}

GameScene* GameScene::create() { return eng::make<GameScene>(); }

// Finds the root layer by type among the direct children of the running scene. Callers must expect
// null, both when no scene runs and when the running scene holds no such layer.
GameScene* GameScene::running() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (scene == nullptr) return nullptr;
    for (eng::Node* child : scene->children()) {
        if (auto* root = dynamic_cast<GameScene*>(child)) return root;
    }
    return nullptr;
}

bool GameScene::init() {
    if (!eng::Layer::init()) return false;
    eng::log("===== GameScene::init 1");
    setKeypadEnabled(true);
    Utils::loadPlistFrames(Res::frames::s_guns_plist);
    currentScreen = kScreenSplash;
    // The configuration chooses the kind of splash, so it is read first.
    GameManager::initCfgByCfgFile();

    SplashLayer* splash = adopt(SplashLayer::create(), &GameScene::onSplashLayerEvent);
    if (splash == nullptr) return false;
    // The tag is how the splash is found again for removal once it has faded; no member of its own
    // keeps it.
    splash->setTag(kTagSplash);
    currentLayer = splash;
    eng::log("===== GameScene::init ok");
    return true;
}

// Common entry for the screens and battles: puts the layer at the origin, routes its events to the
// given handler and adds it to the scene. A null layer is passed through untouched, so a failed
// create shows up as null at the caller.
template <class ScreenLayer>
ScreenLayer* GameScene::adopt(ScreenLayer* layer, void (GameScene::*handler)(const IEventListener::Event&)) {
    if (layer == nullptr) return nullptr;
    layer->setAnchorPoint({0.0f, 0.0f});
    layer->setPosition(0.0f, 0.0f);
    layer->setListener(this, handlerOf(handler));
    addChild(layer);
    return layer;
}

// Made on the first call and kept for the life of the scene, like the other getters below. If
// creation fails the member stays null, so the next call tries again.
LoadingLayer* GameScene::getLoadingLayer() {
    if (loadingLayer == nullptr) loadingLayer = adopt(LoadingLayer::create(), &GameScene::onLoadingLayerEvent);
    return loadingLayer;
}

MainLayer* GameScene::getMainLayer() {
    if (mainLayer == nullptr) mainLayer = adopt(MainLayer::create(), &GameScene::onMainLayerEvent);
    return mainLayer;
}

GameMapsLayer* GameScene::getGameMapsLayer() {
    if (mapsLayer == nullptr) mapsLayer = adopt(GameMapsLayer::create(), &GameScene::onGameMapsLayerEvent);
    return mapsLayer;
}

GameLevelLayer* GameScene::getGameLevelLayer() {
    if (levelLayer == nullptr) levelLayer = adopt(GameLevelLayer::create(), &GameScene::onGameLevelLayerEvent);
    return levelLayer;
}

WeaponsLayer* GameScene::getWeaponsLayer() {
    if (weaponsLayer == nullptr) weaponsLayer = adopt(WeaponsLayer::create(), &GameScene::onWeaponsLayerEvent);
    return weaponsLayer;
}

// A new intro every time: it starts its strips when it is made.
ComicsLayer* GameScene::createComicsLayer() {
    comicsLayer = adopt(ComicsLayer::create(), &GameScene::onComicsLayerEvent);
    return comicsLayer;
}

HelpLayer* GameScene::getHelpLayer() {
    if (helpLayer == nullptr) helpLayer = adopt(HelpLayer::create(), &GameScene::onHelpLayerEvent);
    return helpLayer;
}

// Makes the layer current and shows it, but does not hide the screen before it: the caller has to
// hide or remove that one itself. With a null layer the screen number still changes and nothing is
// shown.
void GameScene::showScreen(int screen, eng::Node* layer) {
    currentScreen = screen;
    currentLayer = layer;
    if (auto* ui = dynamic_cast<BaseUILayer*>(layer)) ui->show();
}

void GameScene::showWeapons(int entryMode) {
    WeaponsLayer* weapons = getWeaponsLayer();
    if (weapons == nullptr) return;
    // The mode is set before the screen is shown, so that it is in place when show runs.
    weapons->setEntryMode(entryMode);
    showScreen(kScreenWeapons, weapons);
}

// Chooses what to load from the page on top of the stack, so the caller must push that page first.
// For the splash page only the bar is reset here, and onSplashLayerEvent schedules the loading
// steps itself. For a weapons page the parameter tells a level battle from an endless one.
void GameScene::showLoadingLayer() {
    LoadingLayer* loading = getLoadingLayer();
    if (loading == nullptr) return;
    // Stands for an empty stack: screen -1 is meant to match none of the cases below, so the
    // loading screen would be shown without starting a load.
    const Res::Page top = pages.empty() ? Res::Page{-1, 0} : pages.back();
    if (top.screen == kScreenSplash) {
        loadProgress = 0.0f;
        loading->setProgress(0);
        loading->animToProgress(0);
    } else if (top.screen == kScreenWeapons && top.param == kPageLevelBattle) {
        // Has to come before the pictures are requested, because it sets loadProgress to its start
        // value and the picture callbacks add to it.
        beginBattleLoading(loading);
        loadGameWorldRes();
    } else if (top.screen == kScreenWeapons && top.param == kPageEndlessBattle) {
        beginBattleLoading(loading);
        loadEndlessGameRes();
    }
    showScreen(kScreenLoading, loading);
}

void GameScene::beginBattleLoading(LoadingLayer* loading) {
    GameManager::sharedInstance()->stopMusic(false);
    loadProgress = kBattleLoadStart;
    loading->setProgress(0);
    loading->animToProgress(static_cast<int>(kBattleLoadStart));
}

void GameScene::loadGameWorldRes() {
    // Shares the pictures' part of the bar out equally: with the 39 pictures listed, each one adds
    // a thirty-ninth of kBattleLoadPictures. A longer list needs no other change here.
    loadStep = kBattleLoadPictures / static_cast<float>(std::size(kGameWorldPictures));
    for (const char* picture : kGameWorldPictures) {
        // The callback holds a plain pointer to this scene, so the scene has to live until the
        // last picture has arrived.
        eng::TextureCache::instance().addImageAsync(picture, [this](eng::Texture2D*) { onGameWorldProgress(); });
    }
}

void GameScene::onGameWorldProgress() {
    loadProgress += loadStep;
    animLoadingTo(loadProgress);
    // Callbacks below the threshold only move the bar; the one that reaches it also reads the
    // files. The threshold must therefore lie above the sum after the last but one picture, or the
    // files would be read more than once, and not above the final sum, or they would not be read
    // at all. Since the sum is made of float steps, it should not be set exactly at the end value.
    if (loadProgress < kBattleFilesAt) return;
    loadGameWorldFiles(currentLevel);
    animLoadingTo(kProgressDone);
}

void GameScene::loadGameWorldFiles(int level) {
    for (const char* sheet : kGameWorldSheets) Utils::loadPlistFrames(sheet);
    // showGameWorld asks for the task of currentLevel with the same second argument. The level
    // must not change between loading and the tap, or the battle would run with the routes and
    // waves of another level.
    const LevelTask* task = LevelTask::getByGameLevel(level, 0);
    Route::initRoutes(task);
    Waves::initWaves(task);
}

void GameScene::loadEndlessGameRes() {
    loadStep = kBattleLoadPictures / static_cast<float>(std::size(kEndlessGamePictures));
    for (const char* picture : kEndlessGamePictures) {
        eng::TextureCache::instance().addImageAsync(picture, [this](eng::Texture2D*) { onEndlessGameProgress(); });
    }
}

// Works like onGameWorldProgress, with 26 pictures instead of 39 and a threshold of its own. Only
// sheets are read at the end; no level task, routes or waves are prepared for this battle.
void GameScene::onEndlessGameProgress() {
    loadProgress += loadStep;
    animLoadingTo(loadProgress);
    if (loadProgress < kEndlessSheetsAt) return;
    loadEndlessGameSheets();
    animLoadingTo(kProgressDone);
}

void GameScene::loadEndlessGameSheets() {
    for (const char* sheet : kEndlessGameSheets) Utils::loadPlistFrames(sheet);
}

void GameScene::animLoadingTo(float percent) {
    if (loadingLayer != nullptr) loadingLayer->animToProgress(static_cast<int>(percent));
}

// Besides loading each effect, hands the audio engine the number of voices and the pitch spread
// that SoundMix gives for it. An effect left out of the three lists does not get these settings
// here.
void GameScene::preloadEffects(std::span<const char* const> files) {
    for (const char* file : files) {
        eng::AudioEngine::instance().preloadEffect(file);
        eng::AudioEngine::instance().setEffectVoices(file, SoundMix::voicesOf(file));
        eng::AudioEngine::instance().setEffectPitchSpread(file, SoundMix::pitchSpreadOf(file));
    }
}

// First of three steps that each schedule the next, which lets frames be drawn in between. The
// saved game values and the bullet, enemy and weapon tables are set up here, before the main menu
// or a battle can be opened.
void GameScene::onScCallbackLoadResStep1(float) {
    eng::log("===== GameScene::onLoadMainLayerRes1 1.0");
    GameManager::sharedInstance()->initGameData();
    Bullet::initAllBullets();
    Enemy::initAllEnemys();
    Weapon::initAllWeapons();
    eng::AudioEngine::instance().preloadMusic(Res::music::s_menu);
    preloadEffects(kStep1Effects);
    loadProgress += kStepProgress;
    animLoadingTo(loadProgress);
    scheduleOnce(&GameScene::onScCallbackLoadResStep2, kNextStepDelay);
    eng::log("===== GameScene::onLoadMainLayerRes1 ok");
}

void GameScene::onScCallbackLoadResStep2(float) {
    eng::log("===== GameScene::onLoadMainLayerRes2 1.0");
    preloadEffects(kStep2Effects);
    loadProgress += kStepProgress;
    animLoadingTo(loadProgress);
    scheduleOnce(&GameScene::onScCallbackLoadResStep3, kNextStepDelay);
    eng::log("===== GameScene::onLoadMainLayerRes2 ok");
}

void GameScene::onScCallbackLoadResStep3(float) {
    eng::log("===== GameScene::onLoadMainLayerRes3 1.0");
    preloadEffects(kStep3Effects);
    // Set to the end value rather than increased, so the bar finishes full whatever the first two
    // steps added up to.
    loadProgress = kProgressDone;
    animLoadingTo(loadProgress);
    eng::log("===== GameScene::onLoadMainLayerRes3 ok");
}

// Does nothing when the node is not a splash layer. Otherwise it tells the splash that its time is
// over; the splash is taken away only when it reports kEventFaded.
void GameScene::onCallbackResLoadEnd(eng::Node* splash) {
    if (auto* layer = dynamic_cast<SplashLayer*>(splash)) layer->resLoadEnd();
}

void GameScene::onSplashLayerEvent(const IEventListener::Event& event) {
    if (event.id == SplashLayer::kEventShownFully) {
        // The sender is first named as the SplashLayer it is and then turned into a node, so that
        // the conversion to the base class is a proper one.
        auto* splash = static_cast<eng::Node*>(static_cast<SplashLayer*>(event.sender));
        runAction(eng::Sequence::create(eng::DelayTime::create(kSplashStaySeconds),
                                        eng::CallFunc::create([this, splash] { onCallbackResLoadEnd(splash); })));
    } else if (event.id == SplashLayer::kEventFaded) {
        removeChildByTag(kTagSplash, true);
        // The page must be on the stack before showLoadingLayer looks at it. It also marks this
        // load as the start-up one for the tap handler and for the back key.
        pages.push_back({kScreenSplash, 0});
        showLoadingLayer();
        scheduleOnce(&GameScene::onScCallbackLoadResStep1, kFirstStepDelay);
    }
}

void GameScene::onLoadingLayerEvent(const IEventListener::Event& event) {
    // Taking the back of an empty stack is undefined, so an event without a page is dropped. The
    // page is copied below, which keeps it usable after the pop.
    if (pages.empty()) return;
    const Res::Page top = pages.back();
    // Battle music starts as soon as loading is done, before the player taps. At start-up the top
    // page is the splash, so this music does not start.
    if (event.id == LoadingLayer::kEventLoaded && top.screen == kScreenWeapons) {
        GameManager::sharedInstance()->playMusic(Res::music::s_gaming, true);
    }
    if (event.id != LoadingLayer::kEventTapped) return;
    loadingLayer->hide();
    // Popped before going on, because startLevel and startEndless push pages of their own. After a
    // battle load, the page left on top is the one the weapons screen was opened from.
    pages.pop_back();
    if (top.screen == kScreenSplash) {
        // Taken and cleared in one step, so the plan is used once and a later pass through here
        // opens the main menu.
        const StartPlan plan = std::exchange(s_startPlan, StartPlan());
        if (plan.kind == StartPlan::kLevel) {
            startLevel(plan.level);
        } else if (plan.kind == StartPlan::kEndless) {
            startEndless();
        } else {
            showScreen(kScreenMain, getMainLayer());
        }
    } else if (top.screen == kScreenWeapons && top.param == kPageLevelBattle) {
        showGameWorld();
    } else if (top.screen == kScreenWeapons && top.param == kPageEndlessBattle) {
        showEndlessGame();
    }
}

void GameScene::startLevel(int level) {
    currentLevel = level;
    // As if the map had been chosen, the level picked and begin pressed.
    GameMap::checkInit();
    // Whole division gives the map: levels 0 to kPerMap - 1 belong to map 0, and level kPerMap is
    // the first of map 1. The level has to be below GameLevel::kCount.
    getGameLevelLayer()->setGameMap(&GameMap::s_all[level / GameLevel::kPerMap]);
    getWeaponsLayer()->setEntryMode(level == kSecondLevel ? kWeaponsBeforeSecondLevel : kWeaponsBeforeBattle);
    // Made for the way back but not shown: hidden, their buttons take no
    // touches from under the battle.
    getGameLevelLayer()->hide();
    getWeaponsLayer()->hide();
    // Leaves the stack as the normal path would. The tap on the loading screen pops the weapons
    // page, and the levels page stays below for retry, next level and back.
    pages.push_back({kScreenLevels, 0});
    pages.push_back({kScreenWeapons, kPageLevelBattle});
    showLoadingLayer();
}

void GameScene::showGameWorld() {
    GameWorld* world = adopt(GameWorld::create(currentLevel, LevelTask::getByGameLevel(currentLevel, 0)),
                             &GameScene::onGameWorldEvent);
    if (world == nullptr) return;
    // The state kept from the last battle is dropped only once the new battle has been made, so a
    // failed creation leaves it readable.
    endedBattle.reset();
    gameWorld = world;
    showScreen(kScreenLevelBattle, world);
}

void GameScene::removeGameWorld() {
    if (gameWorld == nullptr) return;
    removeBattle(gameWorld);
    gameWorld = nullptr;
}

// Copies the battle's state into endedBattle first, while the battle still exists. It does not
// clear gameWorld or endlessGame; the two callers do that right after, so that battle() does not
// answer a removed battle.
void GameScene::removeBattle(BaseGameWorld* battle) {
    BattleState last;
    battle->describe(last);
    endedBattle = last;
    battle->hide();
    removeChild(battle, true);
}

// Answers a level battle first, then an endless one, and null when neither exists. A battle hidden
// behind the weapons screen still counts.
BaseGameWorld* GameScene::battle() const {
    if (gameWorld != nullptr) return gameWorld;
    return endlessGame;
}

void GameScene::startEndless() {
    getWeaponsLayer()->setEntryMode(kWeaponsBeforeBattle);
    // The main page takes the place that the levels page has in startLevel, so going back from the
    // weapons screen or the battle leads to the main menu.
    pages.push_back({kScreenMain, 0});
    pages.push_back({kScreenWeapons, kPageEndlessBattle});
    showLoadingLayer();
}

void GameScene::showEndlessGame() {
    EndlessGame* world = adopt(EndlessGame::create(), &GameScene::onEndlessGameEvent);
    if (world == nullptr) return;
    endedBattle.reset();
    endlessGame = world;
    showScreen(kScreenEndlessBattle, world);
}

void GameScene::removeEndlessGame() {
    if (endlessGame == nullptr) return;
    removeBattle(endlessGame);
    endlessGame = nullptr;
}

// Leaves the stack alone: onWeaponsLayerEvent pops the battle's page, before this call for back
// and after it for begin.
void GameScene::returnToEndlessGame() {
    weaponsLayer->hide();
    if (endlessGame != nullptr) showScreen(kScreenEndlessBattle, endlessGame);
}

void GameScene::onEndlessGameEvent(const IEventListener::Event& event) {
    switch (event.id) {
        // The main page stays on the stack, so pressing begin on the weapons screen loads an
        // endless battle again.
        case EndlessGame::kEventRetry:
            removeEndlessGame();
            showWeapons(kWeaponsBeforeBattle);
            break;
        case EndlessGame::kEventBack:
            removeEndlessGame();
            showScreen(kScreenMain, getMainLayer());
            if (!pages.empty()) pages.pop_back();
            break;
        case EndlessGame::kEventChangeWeapons:
            // The battle is hidden, not removed, so the same one can go on afterwards. The page
            // pushed below tells the weapons screen to return to it.
            endlessGame->hide();
            showWeapons(kWeaponsDuringBattle);
            pages.push_back({kScreenEndlessBattle, 0});
            break;
        default:
            break;
    }
}

void GameScene::returnToGameWorld() {
    weaponsLayer->hide();
    if (gameWorld != nullptr) showScreen(kScreenLevelBattle, gameWorld);
}

void GameScene::onGameWorldEvent(const IEventListener::Event& event) {
    switch (event.id) {
        // The levels page is still on the stack and currentLevel is unchanged, so begin loads the
        // same level again and back leads to the level selection.
        case GameWorld::kEventRetry:
            removeGameWorld();
            showScreen(kScreenWeapons, getWeaponsLayer());
            break;
        case GameWorld::kEventNextLevel:
            // The map selection uses no page, so the levels page has to be popped with the battle.
            // Left behind, it would pile up with each map finished.
            if (isLastOfMap(currentLevel)) {
                removeGameWorld();
                showScreen(kScreenMaps, getGameMapsLayer());
                if (!pages.empty()) pages.pop_back();
            } else if (currentLevel >= GameLevel::kCount - 1) {
                backToLevels();
            } else {
                // Raised before the weapons screen opens, because both its entry mode and the next
                // load depend on it. The levels page stays on the stack for that battle.
                currentLevel += 1;
                removeGameWorld();
                showWeapons(currentLevel == kSecondLevel ? kWeaponsBeforeSecondLevel : kWeaponsBeforeBattle);
            }
            break;
        case GameWorld::kEventBack: backToLevels(); break;
        case GameWorld::kEventChangeWeapons:
            gameWorld->hide();
            showWeapons(currentLevel == kSecondLevel ? kWeaponsDuringSecondLevel : kWeaponsDuringBattle);
            pages.push_back({kScreenLevelBattle, 0});
            break;
        default:
            break;
    }
}

// Pops the levels page pushed when the level was chosen, since the level selection pushes a new
// one for the next choice.
void GameScene::backToLevels() {
    removeGameWorld();
    showScreen(kScreenLevels, getGameLevelLayer());
    if (!pages.empty()) pages.pop_back();
}

void GameScene::onMainLayerEvent(const IEventListener::Event& event) {
    switch (event.id) {
        case MainLayer::kEventBegin:
            // The map selection gets no page: its back event leads to the main menu in any case.
            CallJava::doLog(CallJava::kReportMapsFromMainMenu);
            mainLayer->hide();
            showScreen(kScreenMaps, getGameMapsLayer());
            break;
        case MainLayer::kEventWeapons:
            mainLayer->hide();
            showWeapons(WeaponsLayer::kEntryBrowse);
            // With the main page on top, back on the weapons screen returns to the menu, and begin
            // would start the endless battle.
            pages.push_back({kScreenMain, 0});
            break;
        case MainLayer::kEventEndless:
            CallJava::doLog(CallJava::kReportEndlessPressed);
            // While this level is locked only a message is shown. The menu stays as it is and the
            // stack is not touched.
            if (GameLevel::get(kEndlessUnlockLevel)->isLocked()) {
                AlertLayer::Builder builder;
                builder.type = AlertLayer::kTypePositive;
                builder.message = s_endlessLocked;
                builder.showAt(this);
            } else {
                mainLayer->hide();
                showWeapons(kWeaponsBeforeBattle);
                pages.push_back({kScreenMain, 0});
            }
            break;
        case MainLayer::kEventHelp:
            mainLayer->hide();
            showScreen(kScreenHelp, getHelpLayer());
            break;
        default:
            break;
    }
}

void GameScene::onGameMapsLayerEvent(const IEventListener::Event& event) {
    if (event.id == GameMapsLayer::kEventBack) {
        mapsLayer->hide();
        showScreen(kScreenMain, getMainLayer());
    } else if (event.id == GameMapsLayer::kEventMapChosen) {
        mapsLayer->hide();
        GameLevelLayer* levels = getGameLevelLayer();
        if (levels == nullptr) return;
        // The event's data is the chosen map, handed on as a pointer. It is set before the level
        // selection is shown.
        levels->setGameMap(static_cast<GameMap*>(event.data));
        showScreen(kScreenLevels, levels);
    }
}

void GameScene::onGameLevelLayerEvent(const IEventListener::Event& event) {
    if (event.id == GameLevelLayer::kEventBack) {
        levelLayer->hide();
        showScreen(kScreenMaps, getGameMapsLayer());
    } else if (event.id == GameLevelLayer::kEventLevelChosen && event.data != nullptr) {
        // The number is copied at once, so nothing here depends on the sender's data after the
        // event. An event without data is ignored.
        currentLevel = *static_cast<const int*>(event.data);
        levelLayer->hide();
        // The intro comes between this level and the weapons screen. Either way the levels page is
        // pushed below, and onComicsLayerEvent relies on finding it.
        if (currentLevel == kComicsLevel) {
            showScreen(kScreenComics, createComicsLayer());
        } else {
            showWeapons(currentLevel == kSecondLevel ? kWeaponsBeforeSecondLevel : kWeaponsBeforeBattle);
        }
        pages.push_back({kScreenLevels, 0});
    }
}

void GameScene::onComicsLayerEvent(const IEventListener::Event& event) {
    if (event.id != ComicsLayer::kEventSkipped && event.id != ComicsLayer::kEventFinished) return;
    // The level page goes and comes back: the weapons screen returns to the
    // level selection as if it had been opened from there.
    if (!pages.empty()) pages.pop_back();
    if (comicsLayer != nullptr) removeChild(comicsLayer, true);
    // Cleared with the removal so that no pointer to the old intro remains; choosing the level
    // again makes a new one.
    comicsLayer = nullptr;
    showWeapons(kWeaponsBeforeBattle);
    pages.push_back({kScreenLevels, 0});
}

// The page on top tells who opened the weapons screen. Back pops it and returns there. Begin from
// the menu or the level selection keeps it and pushes a loading page above, for example levels,
// then weapons; the loading tap takes off the upper one. Begin during a battle just returns to the
// battle and pops, as back does.
void GameScene::onWeaponsLayerEvent(const IEventListener::Event& event) {
    if (pages.empty()) return;
    const Res::Page top = pages.back();
    if (event.id == WeaponsLayer::kEventBack) {
        pages.pop_back();
        switch (top.screen) {
            case kScreenMain:
                weaponsLayer->hide();
                showScreen(kScreenMain, getMainLayer());
                break;
            case kScreenLevels:
                weaponsLayer->hide();
                showScreen(kScreenLevels, getGameLevelLayer());
                break;
            case kScreenLevelBattle: returnToGameWorld(); break;
            case kScreenEndlessBattle: returnToEndlessGame(); break;
            default:
                break;
        }
    } else if (event.id == WeaponsLayer::kEventBeginBattle) {
        switch (top.screen) {
            case kScreenMain:
                weaponsLayer->hide();
                pages.push_back({kScreenWeapons, kPageEndlessBattle});
                showLoadingLayer();
                break;
            case kScreenLevels:
                weaponsLayer->hide();
                pages.push_back({kScreenWeapons, kPageLevelBattle});
                showLoadingLayer();
                break;
            case kScreenLevelBattle:
                returnToGameWorld();
                pages.pop_back();
                break;
            case kScreenEndlessBattle:
                returnToEndlessGame();
                pages.pop_back();
                break;
            default:
                break;
        }
    }
}

// Help is opened from the main menu alone, so it needs no page to find its way back.
void GameScene::onHelpLayerEvent(const IEventListener::Event& event) {
    if (event.id != HelpLayer::kEventBack) return;
    helpLayer->hide();
    showScreen(kScreenMain, getMainLayer());
}

// Both answers play the click, but only the positive one ends the program. Other events of the
// dialog are ignored.
void GameScene::onExitLayerEvent(const IEventListener::Event& event) {
    if (event.id != AlertLayer::kEventPositive && event.id != AlertLayer::kEventNegative) return;
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    if (event.id == AlertLayer::kEventPositive) menuCloseCallback(this);
}

void GameScene::keyBackClicked() {
    int screen = currentScreen;
    // While loading, the page on top tells the kinds apart. During start-up it is the splash, so
    // the back key quits as on the splash itself; during a battle load it is the weapons page, and
    // the key does nothing.
    if (screen == kScreenLoading && !pages.empty()) screen = pages.back().screen;
    if (screen == kScreenSplash) {
        menuCloseCallback(this);
        return;
    }
    if (currentScreen != kScreenMain || mainLayer == nullptr) return;
    // The main layer is asked first and can keep the key for itself by answering false. The dialog
    // checks keep a second press from stacking another exit question on the first.
    if (!mainLayer->onBackKeyClicked() || holdsDialog(*this) || holdsDialog(*mainLayer)) return;
    AlertLayer::Builder builder;
    builder.type = AlertLayer::kTypeNegativePositive;
    builder.message = Res::str::getStr(Res::str::s_exit_game);
    AlertLayer* dialog = builder.showAt(this);
    if (dialog == nullptr) return;
    dialog->setTag(kTagExitDialog);
    dialog->setListener(this, handlerOf(&GameScene::onExitLayerEvent));
}

void GameScene::menuCloseCallback(eng::Object*) { eng::Director::instance().end(); }
