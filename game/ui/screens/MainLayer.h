#pragma once

#include <functional>

#include "game/core/IEventListener.h"
#include "game/ui/framework/BaseUILayer.h"
#include "game/ui/framework/TouchBlock.h"

namespace eng {
class FiniteTimeAction;
class Menu;
class MenuItem;
class Sprite;
}  // namespace eng

// The main menu. When created it flies its bars and buttons in (touches are
// off meanwhile), checks the daily login and offers the day's award, then
// pulses the begin button; the background shakes now and then for as long
// as the menu exists. It reports the player's choice to its owner.
class MainLayer : public BaseUILayer, public IEventListener {
public:
    static constexpr char s_name[] = "MainLayer";
    // Event ids, which are also the tags of the buttons that send them.
    static constexpr int kEventBegin = 0;
    static constexpr int kEventWeapons = 2;
    static constexpr int kEventEndless = 3;
    static constexpr int kEventHelp = 5;
    // The daily award dialog while it is open.
    static constexpr int kTagAwardDialog = 1;
    // Toggle entries: 0 on, 1 off.
    static constexpr int kSwitchOn = 0;
    static constexpr int kSwitchOff = 1;

    static MainLayer* create();

    MainLayer() : BaseUILayer(s_name) {}

    bool init() override;
    // True once the intro is over and no award dialog is open.
    bool onBackKeyClicked() override;
    // Leaving the scene in the middle of the intro gives the touches back.
    void onExit() override;

    void onMenuItemSelected(eng::MenuItem* item);
    void onMenuHelpSelected(eng::MenuItem* item);
    void onMusicSelected(eng::MenuItem* toggle);
    void onSoundSelected(eng::MenuItem* toggle);
    void onAwardLayerEvent(const IEventListener::Event& event);

    // The stages of the intro.
    void effets();
    void onBottomBarRedEffectFinish();
    void onBarEffectFinish();
    void onSideButtonFinish();
    void onEffectFinish();
    void shakeEffect(float dt);
    void onShakeEffectFinish();
    void onScCallbackEffectStart(float dt);
    void onScCallbackCheckLogin(float dt);

    // What it holds, for its owner, the tests and the players to read.
    eng::Sprite* getBackground() const { return background; }
    bool isIntroRunning() const { return introRunning; }
    int getLoginDay() const { return loginDay; }
    eng::Menu* getMenu() const { return menu; }

private:
    bool introRunning = false;
    int loginDay = 0;
    eng::Sprite* background = nullptr;
    eng::Menu* menu = nullptr;
    eng::Sprite* beginPicture = nullptr;

    static eng::FiniteTimeAction* thenCall(eng::FiniteTimeAction* action, const std::function<void()>& next);
    void addBar(const char* file, const eng::Vec2& from, const eng::Vec2& to, float seconds,
                const std::function<void()>& next = {});
    eng::MenuItem* addButton(const char* normal, const char* pressed, int tag, void (MainLayer::*handler)(eng::MenuItem*));
    eng::MenuItem* addSwitch(const char* on, const char* off, bool enabled, void (MainLayer::*handler)(eng::MenuItem*));
    void slideIn(eng::MenuItem* item, const eng::Vec2& from, const eng::Vec2& to, float delay,
                 const std::function<void()>& next = {});
    void scaleIn(eng::MenuItem* item, const eng::Vec2& at);
    static void playClick();
    TouchBlock touchBlock;
};
