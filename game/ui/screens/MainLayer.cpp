/*
 * Plays the menu's entrance as a chain in which the end of one animation starts the next, then
 * turns button presses into events and switch changes into settings. The chain runs from effets
 * through the bars, the side buttons and the centre buttons to onEffectFinish, which lets touches
 * in and starts the recurring shake. The login check branches off in onBarEffectFinish on its own
 * timer and clears introRunning, so the back key and the touches are released at different
 * moments. Stages create the nodes they show, so beginPicture stays null until onSideButtonFinish.
 */
#include "game/ui/screens/MainLayer.h"

#include <vector>

#include "game/core/AwardDaily.h"
#include "game/core/GameManager.h"
#include "game/core/RandomDraw.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/input/MenuItemToggle.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/AwardLayer.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/DialogStyles.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr float kIntroStartDelay = 0.01f;
constexpr float kLoginCheckDelay = 0.1f;
constexpr float kSideSlideSeconds = 0.128f;
constexpr float kButtonGrowSeconds = 0.2f;
constexpr float kBeginFrameSeconds = 0.4f;
constexpr float kShakeFrameSeconds = 0.05f;
constexpr unsigned kShakeRepeats = 5;
constexpr float kShakeRestSeconds = 2.0f;
constexpr float kShakeRestSpread = 3.0f;

// The cast is unchecked, so this is only for items made by addSwitch.
eng::MenuItemToggle* toggleOf(eng::MenuItem* item) { return static_cast<eng::MenuItemToggle*>(item); }

}  // namespace

MainLayer* MainLayer::create() { return eng::make<MainLayer>(); }

bool MainLayer::init() {
    if (!BaseUILayer::init()) return false;
    background = UiFactory::sprite(Res::background::s_main_01, {0.0f, 0.0f}, {0.0f, 0.0f});
    addChild(background);
    menu = eng::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    background->addChild(menu, 1);
    introRunning = true;
    // Nothing can be pressed while the intro runs.
    touchBlock.set(true);
    scheduleOnce(&MainLayer::onScCallbackEffectStart, kIntroStartDelay);
    GameManager::sharedInstance()->playMusic(Res::music::s_menu, true);
    return true;
}

bool MainLayer::onBackKeyClicked() { return !introRunning && getChildByTag(kTagAwardDialog) == nullptr; }

void MainLayer::onExit() {
    touchBlock.release();
    BaseUILayer::onExit();
}

void MainLayer::playClick() { GameManager::sharedInstance()->playSound(Res::sound::s_click, false); }

void MainLayer::onMenuItemSelected(eng::MenuItem* item) {
    playClick();
    sendEvent(item->tag());
}

// Help answers like the other buttons: its tag is its event.
void MainLayer::onMenuHelpSelected(eng::MenuItem* item) { onMenuItemSelected(item); }

void MainLayer::onMusicSelected(eng::MenuItem* toggle) {
    playClick();
    GameManager* manager = GameManager::sharedInstance();
    // The index is taken as the new state: 0 stores music as enabled and starts the menu track, 1
    // stores it as disabled and stops the track.
    const bool on = toggleOf(toggle)->selectedIndex() == kSwitchOn;
    manager->setMusicEnabled(on);
    if (on) {
        manager->playMusic(Res::music::s_menu, true);
    } else {
        manager->stopMusic(false);
    }
}

void MainLayer::onSoundSelected(eng::MenuItem* toggle) {
    // The click still follows the old setting.
    playClick();
    GameManager::sharedInstance()->setSoundEnabled(toggleOf(toggle)->selectedIndex() == kSwitchOn);
}

void MainLayer::onAwardLayerEvent(const IEventListener::Event& event) {
    if (event.id != AwardLayer::kEventGetAward) return;
    // loginDay was stored by onScCallbackCheckLogin before the dialog opened, so the award is for
    // the same day the dialog was given.
    AwardDaily(loginDay).award();
}

void MainLayer::onScCallbackEffectStart(float /*dt*/) { effets(); }

// An empty next returns the action unchanged, which lets addBar and slideIn serve both as links of
// the chain and as movements nothing waits for.
eng::FiniteTimeAction* MainLayer::thenCall(eng::FiniteTimeAction* action, const std::function<void()>& next) {
    return next ? eng::Sequence::create(action, eng::CallFunc::create(next)) : action;
}

void MainLayer::addBar(const char* file, const eng::Vec2& from, const eng::Vec2& to, float seconds,
                       const std::function<void()>& next) {
    eng::Sprite* bar = UiFactory::sprite(file);
    bar->setPosition(from);
    // Bars go in at order 0 and the menu at 1, so buttons are drawn over bars even though the bars
    // are added later.
    background->addChild(bar, 0);
    bar->runAction(thenCall(eng::MoveTo::create(seconds, to), next));
}

void MainLayer::effets() {
    addBar(Res::ui::s_bottom_bar_01, {400.0f, 0.0f}, {400.0f, 104.0f}, 0.416f,
           [this] { onBottomBarRedEffectFinish(); });
}

void MainLayer::onBottomBarRedEffectFinish() {
    // The next stage hangs on the top bar because it is the slower one: at 0.132 s the bottom bar,
    // done after 0.088 s, is already in place.
    addBar(Res::ui::s_top_bar, {400.0f, 480.0f}, {400.0f, 447.0f}, 0.132f, [this] { onBarEffectFinish(); });
    addBar(Res::ui::s_bottom_bar_02, {400.0f, 0.0f}, {400.0f, 22.0f}, 0.088f);
}

eng::MenuItem* MainLayer::addButton(const char* normal, const char* pressed, int tag,
                                    void (MainLayer::*handler)(eng::MenuItem*)) {
    eng::MenuItem* item = UiFactory::button(normal, pressed, [this, handler](eng::MenuItem* sender) {
        (this->*handler)(sender);
    });
    // onMenuItemSelected sends this tag as the event id, so a button using that handler needs the
    // right kEvent value here.
    item->setTag(tag);
    menu->addChild(item);
    return item;
}

eng::MenuItem* MainLayer::addSwitch(const char* on, const char* off, bool enabled,
                                    void (MainLayer::*handler)(eng::MenuItem*)) {
    // The entries must stand in the order on, off to match kSwitchOn and kSwitchOff. They get
    // empty callbacks because the toggle itself calls the handler.
    eng::MenuItemToggle* toggle =
        eng::MenuItemToggle::create({UiFactory::button(on, on, {}), UiFactory::button(off, off, {})},
                                    [this, handler](eng::MenuItem* sender) { (this->*handler)(sender); });
    toggle->setSelectedIndex(enabled ? kSwitchOn : kSwitchOff);
    menu->addChild(toggle);
    return toggle;
}

void MainLayer::slideIn(eng::MenuItem* item, const eng::Vec2& from, const eng::Vec2& to, float delay,
                        const std::function<void()>& next) {
    item->setPosition(from);
    item->runAction(thenCall(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::MoveTo::create(kSideSlideSeconds, to)), next));
}

void MainLayer::onBarEffectFinish() {
    GameManager* manager = GameManager::sharedInstance();
    eng::MenuItem* weapons =
        addButton(Res::ui::s_weapons_01, Res::ui::s_weapons_02, kEventWeapons, &MainLayer::onMenuItemSelected);
    weapons->setPosition(0.0f, 94.0f);
    weapons->runAction(eng::MoveTo::create(0.208f, {52.0f, 94.0f}));

    eng::MenuItem* music =
        addSwitch(Res::ui::s_music_on, Res::ui::s_music_off, manager->isMusicEnabled(), &MainLayer::onMusicSelected);
    slideIn(music, {800.0f, 156.0f}, {768.0f, 156.0f}, 0.0f);
    eng::MenuItem* sound =
        addSwitch(Res::ui::s_sound_on, Res::ui::s_sound_off, manager->isSoundEnabled(), &MainLayer::onSoundSelected);
    // Each start is 0.8 * 0.128 = 0.1024 s after the one before, so the slides overlap slightly.
    // Help ends last, at 0.2048 + 0.128 = 0.3328 s, after the weapons button's 0.208 s, and
    // therefore carries the call to the next stage.
    slideIn(sound, {800.0f, 94.0f}, {768.0f, 94.0f}, 0.1024f);
    eng::MenuItem* help = addButton(Res::ui::s_help_01, Res::ui::s_help_02, kEventHelp, &MainLayer::onMenuHelpSelected);
    slideIn(help, {800.0f, 32.0f}, {768.0f, 32.0f}, 0.2048f, [this] { onSideButtonFinish(); });

    // This fires after 0.1 s, while the side buttons are still sliding, and does not hold up the
    // rest of the chain.
    scheduleOnce(&MainLayer::onScCallbackCheckLogin, kLoginCheckDelay);
}

void MainLayer::scaleIn(eng::MenuItem* item, const eng::Vec2& at) {
    item->setPosition(at);
    item->setScale(0.0f);
    item->runAction(eng::ScaleTo::create(kButtonGrowSeconds, 1.0f));
}

void MainLayer::onSideButtonFinish() {
    auto* begin = static_cast<eng::MenuItemSprite*>(
        addButton(Res::ui::s_begin_01, Res::ui::s_begin_03, kEventBegin, &MainLayer::onMenuItemSelected));
    scaleIn(begin, {400.0f, 165.0f});
    // Kept so that onEffectFinish can animate the picture inside the button; the button itself is
    // busy only with its scaling.
    beginPicture = static_cast<eng::Sprite*>(begin->normalImage());
    scaleIn(addButton(Res::ui::s_endless_01, Res::ui::s_endless_02, kEventEndless, &MainLayer::onMenuItemSelected),
            {400.0f, 87.0f});

    eng::Sprite* appName = UiFactory::sprite(Res::ui::s_app_name);
    appName->setPosition(800.0f, 449.0f);
    background->addChild(appName, 0);
    // The steps add up to 0.1 + 0.25 + 0.05 = 0.4 s, twice the time scaleIn needs, so both centre
    // buttons have full size before touches are let in.
    appName->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f),
                                             eng::MoveTo::create(0.25f, {400.0f, 449.0f}),
                                             eng::DelayTime::create(0.05f),
                                             eng::CallFunc::create([this] { onEffectFinish(); })));
}

void MainLayer::onEffectFinish() {
    eng::Animation* pulse = Utils::createAnimByFile(Res::ui::s_begin_0x, kBeginFrameSeconds, 2, 1);
    beginPicture->runAction(eng::RepeatForever::create(eng::Animate::create(pulse)));
    // Called directly for the first shake; later ones come from the scheduler, which is why the
    // method has a time parameter it ignores.
    shakeEffect(0.0f);
    touchBlock.set(false);
}

void MainLayer::shakeEffect(float /*dt*/) {
    std::vector<eng::SpriteFrame*> frames;
    // s_main_01 comes last so that a shake ends on the picture init gave the background. A picture
    // without a frame is left out.
    for (const char* file : {Res::background::s_main_02, Res::background::s_main_01}) {
        if (eng::SpriteFrame* frame = Utils::pictureFrame(file)) frames.push_back(frame);
    }
    eng::Animation* shake = eng::Animation::create(frames, kShakeFrameSeconds);
    // With both frames present a shake lasts 5 * 2 * 0.05 = 0.5 s. The call at its end schedules
    // the next one, so shakes never overlap.
    background->runAction(eng::Sequence::create(eng::Repeat::create(eng::Animate::create(shake), kShakeRepeats),
                                                eng::CallFunc::create([this] { onShakeEffectFinish(); })));
}

void MainLayer::onShakeEffectFinish() {
    // A random value of 0.5 gives a rest of 2 + 3 * 0.5 = 3.5 s; a new value is drawn after each
    // shake.
    scheduleOnce(&MainLayer::shakeEffect, kShakeRestSeconds + kShakeRestSpread * static_cast<float>(randomUnit()));
}

void MainLayer::onScCallbackCheckLogin(float /*dt*/) {
    loginDay = AwardLayer::checkLoginDay();
    // A day of 0 or less opens no dialog. Otherwise the tag, day and listener are set before
    // showAt, and the tag is what onBackKeyClicked looks for.
    if (loginDay > 0) {
        AwardLayer* award = AwardLayer::create();
        award->setShowStyle(DialogStyles::get(0));
        award->setTag(kTagAwardDialog);
        award->setDayCur(loginDay);
        award->setListener(this, IEventListener::handlerOf(&MainLayer::onAwardLayerEvent));
        award->showAt(this, {0.0f, 0.0f}, {0.0f, 0.0f});
    }
    // Cleared whether or not a dialog opened; with one open, its tag keeps onBackKeyClicked
    // returning false.
    introRunning = false;
}
