/*
 * Builds a fixed page once in init and turns its single button into an event for the owner. The
 * background picture carries the bars, the texts and the menu as children, so whatever moves or
 * hides it takes them along.
 */
#include "game/ui/screens/HelpLayer.h"

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

HelpLayer* HelpLayer::create() { return eng::make<HelpLayer>(); }

bool HelpLayer::init() {
    if (!BaseUILayer::init()) return false;
    eng::Sprite* background = UiFactory::sprite(Res::background::s_level, {0.0f, 0.0f}, {0.0f, 0.0f});
    addChild(background);
    const struct {
        const char* file;
        eng::Vec2 position;
    } pieces[] = {
        {Res::ui::s_top_bar_02, {400.0f, 447.0f}},
        {Res::ui::s_bottom_bar_02, {400.0f, 22.0f}},
        {Res::text::s_help, {400.0f, 450.0f}},
        {Res::text::s_help_content, {407.0f, 231.0f}},
    };
    for (const auto& piece : pieces) {
        eng::Sprite* picture = UiFactory::sprite(piece.file);
        picture->setPosition(piece.position);
        background->addChild(picture);
    }
    eng::MenuItemSprite* back = UiFactory::button(Res::ui::s_back_01, Res::ui::s_back_02,
                                                  [this](eng::MenuItem* item) { onBackSelected(item); });
    back->setPosition(52.0f, 453.0f);
    eng::Menu* menu = eng::Menu::create({back});
    // The background's corner sits at the layer's origin and the menu's at the background's, so
    // the button's 52, 453 is measured from the same corner as the positions of the pieces above.
    menu->setPosition(0.0f, 0.0f);
    background->addChild(menu);
    return true;
}

void HelpLayer::onBackSelected(eng::MenuItem* /*item*/) {
    GameManager::sharedInstance()->playSound(Res::sound::s_back, false);
    sendEvent(kEventBack);
}
