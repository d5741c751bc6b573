#pragma once

#include <span>
#include <vector>

#include "core/IEventListener.h"
#include "core/Res.h"
#include "engine/scene/Layer.h"

class ComicsLayer;
class GameLevelLayer;
class GameMapsLayer;
class HelpLayer;
class LoadingLayer;
class MainLayer;
class WeaponsLayer;

namespace eng {
class Node;
class Object;
class Scene;
}  // namespace eng

// The root of the game's only scene and the only owner of screens. It makes
// each screen on first use and keeps it, shows and hides them as the
// screens report, runs the start-up loading in three timed steps, keeps a
// stack of pages to know where to return, and answers the back key.
class GameScene : public eng::Layer, public IEventListener {
public:
    // Screen ids, used for currentScreen and for the screen of a page.
    enum Screen {
        kScreenSplash = 0,
        kScreenLoading = 1,
        kScreenMain = 2,
        kScreenMaps = 3,
        kScreenLevels = 4,
        kScreenWeapons = 5,
        kScreenHelp = 6,
        kScreenComics = 7,
        kScreenLevelBattle = 9,
        kScreenEndlessBattle = 10,
    };
    // Tag of the splash layer, and of the exit dialog while it is open.
    static constexpr int kTagSplash = 1;
    static constexpr int kTagExitDialog = 1;
    // How long the fully shown splash stays before it fades out.
    static constexpr float kSplashStaySeconds = 3.0f;
    static constexpr float kFirstStepDelay = 0.5f;
    static constexpr float kNextStepDelay = 0.1f;
    static constexpr float kStepProgress = 30.0f;
    static constexpr float kProgressDone = 100.0f;
    // The endless mode opens once level index 2 is unlocked.
    static constexpr int kEndlessUnlockLevel = 2;
    static constexpr char s_endlessLocked[] = "请先通过前3关!";
    // Level index 0 is always entered through the comic intro.
    static constexpr int kComicsLevel = 0;
    // Entry modes of the weapons screen on the way into a battle: before
    // the battle of level index 1 (the one with the weapons tutorial), and
    // before any other.
    static constexpr int kWeaponsBeforeSecondLevel = 1;
    static constexpr int kWeaponsBeforeBattle = 2;
    static constexpr int kSecondLevel = 1;
    // The param of a weapons page (screen 5): the battle that is pending.
    static constexpr int kPageLevelBattle = 0;
    static constexpr int kPageEndlessBattle = 1;

    static eng::Scene* scene();
    static GameScene* create();
    // The GameScene of the director's running scene, or null.
    static GameScene* running();

    bool init() override;

    LoadingLayer* getLoadingLayer();
    MainLayer* getMainLayer();
    GameMapsLayer* getGameMapsLayer();
    GameLevelLayer* getGameLevelLayer();
    WeaponsLayer* getWeaponsLayer();
    HelpLayer* getHelpLayer();
    ComicsLayer* createComicsLayer();
    void showLoadingLayer();

    void onScCallbackLoadResStep1(float dt);
    void onScCallbackLoadResStep2(float dt);
    void onScCallbackLoadResStep3(float dt);
    void onCallbackResLoadEnd(eng::Node* splash);

    void onSplashLayerEvent(const IEventListener::Event& event);
    void onLoadingLayerEvent(const IEventListener::Event& event);
    void onMainLayerEvent(const IEventListener::Event& event);
    void onGameMapsLayerEvent(const IEventListener::Event& event);
    void onGameLevelLayerEvent(const IEventListener::Event& event);
    void onComicsLayerEvent(const IEventListener::Event& event);
    void onWeaponsLayerEvent(const IEventListener::Event& event);
    void onHelpLayerEvent(const IEventListener::Event& event);
    void onExitLayerEvent(const IEventListener::Event& event);

    void keyBackClicked() override;
    void menuCloseCallback(eng::Object* sender);

    LoadingLayer* loadingLayer = nullptr;
    float loadProgress = 0.0f;
    MainLayer* mainLayer = nullptr;
    GameMapsLayer* mapsLayer = nullptr;
    GameLevelLayer* levelLayer = nullptr;
    // The level chosen for the level battle, 0..99.
    int currentLevel = 0;
    ComicsLayer* comicsLayer = nullptr;
    WeaponsLayer* weaponsLayer = nullptr;
    HelpLayer* helpLayer = nullptr;
    int currentScreen = kScreenSplash;
    eng::Node* currentLayer = nullptr;
    std::vector<Res::Page> pages;

private:
    // Places a screen at the origin, makes this scene its listener and adds it.
    template <class ScreenLayer>
    ScreenLayer* adopt(ScreenLayer* layer, void (GameScene::*handler)(const IEventListener::Event&));
    void showScreen(int screen, eng::Node* layer);
    // Sets where the weapons screen was opened from, then shows it.
    void showWeapons(int entryMode);
    void animLoadingTo(float percent);
    static void preloadEffects(std::span<const char* const> files);
};
