/*
 * Stacks three buttons on a dimmed layer and turns a press into an event for the listener. Each
 * handler only picks its id; menuItemSelected() does the shared work of hiding and sending.
 */
#include "game/ui/dialogs/PauseLayer.h"

#include "game/core/Res.h"
#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Vec2 kContinuePosition{400.0f, 296.0f};
constexpr eng::Vec2 kRetryPosition{400.0f, 207.0f};
constexpr eng::Vec2 kExitPosition{400.0f, 118.0f};

}  // namespace

PauseLayer* PauseLayer::create() { return eng::make<PauseLayer>(); }

bool PauseLayer::init() {
    if (!initWithColor(kDefaultColor)) return false;
    eng::MenuItemSprite* continueItem = UiFactory::button(
            Res::ui::s_continue_01, Res::ui::s_continue_02, [this](eng::MenuItem* item) { onContinueSelected(item); });
    continueItem->setPosition(kContinuePosition);
    eng::MenuItemSprite* retryItem = UiFactory::button(Res::ui::s_retry_01, Res::ui::s_retry_02,
                                                       [this](eng::MenuItem* item) { onRetrySelected(item); });
    retryItem->setPosition(kRetryPosition);
    eng::MenuItemSprite* exitItem = UiFactory::button(Res::ui::s_exit_01, Res::ui::s_exit_02,
                                                      [this](eng::MenuItem* item) { onExitSelected(item); });
    exitItem->setPosition(kExitPosition);
    eng::Menu* menu = eng::Menu::create({continueItem, retryItem, exitItem});
    // With the menu at the origin, the button positions above are read directly in the layer's own
    // coordinates.
    menu->setPosition(0.0f, 0.0f);
    addChild(menu);
    return true;
}

void PauseLayer::onContinueSelected(eng::MenuItem* /*item*/) { menuItemSelected(kEventContinue); }

void PauseLayer::onRetrySelected(eng::MenuItem* /*item*/) { menuItemSelected(kEventRetry); }

void PauseLayer::onExitSelected(eng::MenuItem* /*item*/) { menuItemSelected(kEventExit); }

// keepAlive holds a reference until the function returns, so sendEvent() still runs on a live
// object even if hiding drops the last other one. With hideOnSelect false the menu stays up and
// the event is all that happens, which leaves closing it to the owner.
void PauseLayer::menuItemSelected(int id) {
    // The dialog is gone before the battle acts, so a retry or exit finds
    // no pause menu left over the battle it removes.
    const eng::Ref<PauseLayer> keepAlive(this);
    if (hideOnSelect) hide();
    sendEvent(id);
}
