#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/battle/world/BattleState.h"
#include "game/core/IEventListener.h"
#include "game/core/Res.h"
#include "engine/scene/Layer.h"

class ComicsLayer;
class GameLevelLayer;
class GameMapsLayer;
class BaseGameWorld;
class EndlessGame;
class GameWorld;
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
    // ... and opened from inside a battle, that of level index 1 or another.
    static constexpr int kWeaponsDuringSecondLevel = 3;
    static constexpr int kWeaponsDuringBattle = 4;
    // The param of a weapons page (screen 5): the battle that is pending.
    static constexpr int kPageLevelBattle = 0;
    static constexpr int kPageEndlessBattle = 1;
    // A level battle's loading starts at 10 percent and its pictures take
    // it to 90; the battlefield's files come with the last picture.
    static constexpr float kBattleLoadStart = 10.0f;
    static constexpr float kBattleLoadPictures = 80.0f;
    static constexpr float kBattleFilesAt = 90.0f;
    // The endless battle's 26 steps of 80/26 add up in single precision to
    // a little less than 90, so its sheets come once 89.9 is passed: with
    // the last picture, not before.
    static constexpr float kEndlessSheetsAt = 89.9f;

    // Where the start-up leads once its loading screen is tapped: the main
    // menu, or straight into a battle the way the menus would start it (for
    // tests, bots and bug reports).
    struct StartPlan {
        enum Kind { kMainMenu, kLevel, kEndless };
        Kind kind = kMainMenu;
        int level = 0;
    };
    // Read once, by the start-up's loading screen.
    static StartPlan s_startPlan;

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
    void loadGameWorldRes();
    void onGameWorldProgress();
    void loadEndlessGameRes();
    void onEndlessGameProgress();
    // What the last picture of the endless battle's loading brings: the
    // sheets of the bosses, the smoke, the gunner, the bombs and the wall.
    static void loadEndlessGameSheets();
    // What the last picture of a level battle's loading brings: the sprite
    // sheets and the battlefield's corners, routes and waves.
    static void loadGameWorldFiles(int level);
    // The battle on screen, or kept hidden behind the weapons screen; null
    // when there is none.
    BaseGameWorld* battle() const;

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
    void onGameWorldEvent(const IEventListener::Event& event);
    void onEndlessGameEvent(const IEventListener::Event& event);
    void onExitLayerEvent(const IEventListener::Event& event);

    void keyBackClicked() override;
    void menuCloseCallback(eng::Object* sender);

    // Where the screen flow stands; the screens of getXLayer() are made on
    // first use, these answer what is there.
    int getCurrentScreen() const { return currentScreen; }
    eng::Node* getCurrentLayer() const { return currentLayer; }
    const std::vector<Res::Page>& getPages() const { return pages; }
    int getCurrentLevel() const { return currentLevel; }
    float getLoadProgress() const { return loadProgress; }
    float getLoadStep() const { return loadStep; }
    ComicsLayer* getComicsLayer() const { return comicsLayer; }
    GameWorld* getGameWorld() const { return gameWorld; }
    EndlessGame* getEndlessGame() const { return endlessGame; }
    const std::optional<BattleState>& getEndedBattle() const { return endedBattle; }

private:
    LoadingLayer* loadingLayer = nullptr;
    float loadProgress = 0.0f;
    float loadStep = 0.0f;
    MainLayer* mainLayer = nullptr;
    GameMapsLayer* mapsLayer = nullptr;
    GameLevelLayer* levelLayer = nullptr;
    // The level chosen for the level battle, 0..99.
    int currentLevel = 0;
    ComicsLayer* comicsLayer = nullptr;
    WeaponsLayer* weaponsLayer = nullptr;
    HelpLayer* helpLayer = nullptr;
    GameWorld* gameWorld = nullptr;
    EndlessGame* endlessGame = nullptr;
    // How the last battle stood when it was removed; kept until the next
    // battle is shown.
    std::optional<BattleState> endedBattle;
    int currentScreen = kScreenSplash;
    eng::Node* currentLayer = nullptr;
    std::vector<Res::Page> pages;

    // Places a screen at the origin, makes this scene its listener and adds it.
    template <class ScreenLayer>
    ScreenLayer* adopt(ScreenLayer* layer, void (GameScene::*handler)(const IEventListener::Event&));
    void showScreen(int screen, eng::Node* layer);
    // Sets where the weapons screen was opened from, then shows it.
    void showWeapons(int entryMode);
    void animLoadingTo(float percent);
    // What the menus do to start a level: the level selection page, the
    // pending battle page, then its loading.
    void startLevel(int level);
    void showGameWorld();
    void removeGameWorld();
    // What the menus do to start the endless battle: the main menu's page,
    // the pending battle page, then its loading.
    void startEndless();
    void showEndlessGame();
    void removeEndlessGame();
    // Keeps how the battle ended, then takes it away.
    void removeBattle(BaseGameWorld* battle);
    void returnToEndlessGame();
    void backToLevels();
    // The weapons screen goes; the battle it was opened over comes back.
    void returnToGameWorld();
    // Stops the menu music and starts the bar at 10 percent.
    void beginBattleLoading(LoadingLayer* loading);
    static void preloadEffects(std::span<const char* const> files);
};
