#include "core/GameScene.h"

#include "battle/content/Bullet.h"
#include "battle/content/Enemy.h"
#include "battle/content/Weapon.h"
#include "core/CallJava.h"
#include "core/GameLevel.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "ui/dialogs/AlertLayer.h"
#include "ui/framework/UiFactory.h"
#include "ui/screens/ComicsLayer.h"
#include "ui/screens/GameLevelLayer.h"
#include "ui/screens/GameMapsLayer.h"
#include "ui/screens/HelpLayer.h"
#include "ui/screens/LoadingLayer.h"
#include "ui/screens/MainLayer.h"
#include "ui/screens/SplashLayer.h"
#include "ui/screens/WeaponsLayer.h"

namespace {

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

}  // namespace

eng::Scene* GameScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* root = create()) scene->addChild(root);
    return scene;
}

GameScene* GameScene::create() { return UiFactory::initialised(new GameScene()); }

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

    SplashLayer* splash = adopt(SplashLayer::create(), &GameScene::onSplashLayerEvent);
    if (splash == nullptr) return false;
    splash->setTag(kTagSplash);
    currentLayer = splash;
    eng::log("===== GameScene::init ok");
    return true;
}

template <class ScreenLayer>
ScreenLayer* GameScene::adopt(ScreenLayer* layer, void (GameScene::*handler)(const IEventListener::Event&)) {
    if (layer == nullptr) return nullptr;
    layer->setAnchorPoint({0.0f, 0.0f});
    layer->setPosition(0.0f, 0.0f);
    layer->listener = this;
    layer->handler = handlerOf(handler);
    addChild(layer);
    return layer;
}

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

void GameScene::showScreen(int screen, eng::Node* layer) {
    currentScreen = screen;
    currentLayer = layer;
    if (auto* ui = dynamic_cast<BaseUILayer*>(layer)) ui->show();
}

void GameScene::showWeapons(int entryMode) {
    WeaponsLayer* weapons = getWeaponsLayer();
    if (weapons == nullptr) return;
    weapons->entryMode = entryMode;
    showScreen(kScreenWeapons, weapons);
}

void GameScene::showLoadingLayer() {
    LoadingLayer* loading = getLoadingLayer();
    if (loading == nullptr) return;
    if (!pages.empty() && pages.back().screen == kScreenSplash) {
        loadProgress = 0.0f;
        loading->setProgress(0);
        loading->animToProgress(0);
    }
    showScreen(kScreenLoading, loading);
}

void GameScene::animLoadingTo(float percent) {
    if (loadingLayer != nullptr) loadingLayer->animToProgress(static_cast<int>(percent));
}

void GameScene::preloadEffects(std::span<const char* const> files) {
    for (const char* file : files) eng::AudioEngine::instance().preloadEffect(file);
}

void GameScene::onScCallbackLoadResStep1(float) {
    eng::log("===== GameScene::onLoadMainLayerRes1 1.0");
    GameManager::initCfgByCfgFile();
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
    loadProgress = kProgressDone;
    animLoadingTo(loadProgress);
    eng::log("===== GameScene::onLoadMainLayerRes3 ok");
}

void GameScene::onCallbackResLoadEnd(eng::Node* splash) {
    if (auto* layer = dynamic_cast<SplashLayer*>(splash)) layer->resLoadEnd();
}

void GameScene::onSplashLayerEvent(const IEventListener::Event& event) {
    if (event.id == SplashLayer::kEventShownFully) {
        auto* splash = static_cast<eng::Node*>(static_cast<SplashLayer*>(event.sender));
        runAction(eng::Sequence::create(eng::DelayTime::create(kSplashStaySeconds),
                                        eng::CallFunc::create([this, splash] { onCallbackResLoadEnd(splash); })));
    } else if (event.id == SplashLayer::kEventFaded) {
        removeChildByTag(kTagSplash, true);
        pages.push_back({kScreenSplash, 0});
        showLoadingLayer();
        scheduleOnce(&GameScene::onScCallbackLoadResStep1, kFirstStepDelay);
    }
}

void GameScene::onLoadingLayerEvent(const IEventListener::Event& event) {
    if (event.id != LoadingLayer::kEventTapped || pages.empty()) return;
    loadingLayer->hide();
    const Res::Page top = pages.back();
    pages.pop_back();
    if (top.screen == kScreenSplash) showScreen(kScreenMain, getMainLayer());
}

void GameScene::onMainLayerEvent(const IEventListener::Event& event) {
    switch (event.id) {
        case MainLayer::kEventBegin:
            CallJava::doLog(CallJava::kReportMapsFromMainMenu);
            mainLayer->hide();
            showScreen(kScreenMaps, getGameMapsLayer());
            break;
        case MainLayer::kEventWeapons:
            mainLayer->hide();
            showWeapons(WeaponsLayer::kEntryBrowse);
            pages.push_back({kScreenMain, 0});
            break;
        case MainLayer::kEventEndless:
            CallJava::doLog(CallJava::kReportEndlessPressed);
            if (GameLevel::get(kEndlessUnlockLevel)->locked) {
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
        levels->gameMap = static_cast<GameMap*>(event.data);
        showScreen(kScreenLevels, levels);
    }
}

void GameScene::onGameLevelLayerEvent(const IEventListener::Event& event) {
    if (event.id == GameLevelLayer::kEventBack) {
        levelLayer->hide();
        showScreen(kScreenMaps, getGameMapsLayer());
    } else if (event.id == GameLevelLayer::kEventLevelChosen && event.data != nullptr) {
        currentLevel = *static_cast<const int*>(event.data);
        levelLayer->hide();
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
    comicsLayer = nullptr;
    showWeapons(kWeaponsBeforeBattle);
    pages.push_back({kScreenLevels, 0});
}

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
            default:
                break;
        }
    }
}

void GameScene::onHelpLayerEvent(const IEventListener::Event& event) {
    if (event.id != HelpLayer::kEventBack) return;
    helpLayer->hide();
    showScreen(kScreenMain, getMainLayer());
}

void GameScene::onExitLayerEvent(const IEventListener::Event& event) {
    if (event.id != AlertLayer::kEventPositive && event.id != AlertLayer::kEventNegative) return;
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    if (event.id == AlertLayer::kEventPositive) menuCloseCallback(this);
}

void GameScene::keyBackClicked() {
    int screen = currentScreen;
    if (screen == kScreenLoading && !pages.empty()) screen = pages.back().screen;
    if (screen == kScreenSplash) {
        menuCloseCallback(this);
        return;
    }
    if (currentScreen != kScreenMain || mainLayer == nullptr) return;
    if (!mainLayer->onBackKeyClicked() || getChildByTag(kTagExitDialog) != nullptr) return;
    AlertLayer::Builder builder;
    builder.type = AlertLayer::kTypeNegativePositive;
    builder.message = Res::str::getStr(Res::str::s_exit_game);
    AlertLayer* dialog = builder.showAt(this);
    if (dialog == nullptr) return;
    dialog->setTag(kTagExitDialog);
    dialog->listener = this;
    dialog->handler = handlerOf(&GameScene::onExitLayerEvent);
}

void GameScene::menuCloseCallback(eng::Object*) { eng::Director::instance().end(); }
