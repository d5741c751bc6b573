/*
 * Builds a modal message box with one or two buttons and reports the choice as an event. A Builder
 * creates the layer, setup assembles picture, message and menu from the builder's values, and the
 * layer then gets its show style before it is returned or shown. Both buttons end in
 * menuItemSelected, which plays the click, sends the event and hides the box if asked to.
 */
#include "game/ui/dialogs/AlertLayer.h"

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/DialogStyles.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Vec2 kPicturePosition{400.0f, 271.0f};
constexpr eng::Size kMessageBox{390.0f, 180.0f};
constexpr float kMessageLeft = 15.0f;
constexpr float kMessageBelowTop = 30.0f;
// Measured from the picture's bottom edge; being negative, it places the buttons below that edge.
constexpr float kButtonY = -30.5f;
// The buttons are centred on the picture: one alone, or a pair this far to
// either side of its middle.
constexpr float kPairHalfSpacing = 93.5f;

}  // namespace

AlertLayer* AlertLayer::create() { return eng::make<AlertLayer>(); }

AlertLayer* AlertLayer::createWithDef(const Def& def) { return eng::make<AlertLayer>(&AlertLayer::initWithDef, def); }

bool AlertLayer::init() { return initWithDef(Def{}); }

bool AlertLayer::initWithDef(const Def& def) { return initWithColor(def.color); }

// Meant to run once for each layer, since every call adds another picture with its own label and
// menu.
void AlertLayer::setup(const Builder& builder) {
    eng::Sprite* picture = UiFactory::sprite(Res::ui::s_alert_dialog);
    picture->setPosition(kPicturePosition);
    addChild(picture);

    messageLabel = eng::Label::create("", Res::font::s_default, kMessageFontSize, kMessageBox,
                                      eng::Label::HAlignment::Center, eng::Label::VAlignment::Center);
    messageLabel->setColor(Res::color::s_alert_message);
    // With the top left corner as anchor, the position below fixes that corner: 15 from the
    // picture's left edge and 30 under its top.
    messageLabel->setAnchorPoint({0.0f, 1.0f});
    messageLabel->setPosition(kMessageLeft, picture->contentSize().height - kMessageBelowTop);
    if (builder.message != nullptr) messageLabel->setString(builder.message);
    picture->addChild(messageLabel);

    positiveItem = UiFactory::button(Res::ui::s_positive_01, Res::ui::s_positive_02,
                                     [this](eng::MenuItem* item) { onPositiveSelected(item); });
    // The positive button is in the menu for every type; the negative one joins only for the pair.
    eng::Menu* menu = eng::Menu::create({positiveItem});
    const float middle = picture->contentSize().width / 2.0f;
    if (builder.type == kTypeNegativePositive) {
        negativeItem = UiFactory::button(Res::ui::s_negative_01, Res::ui::s_negative_02,
                                         [this](eng::MenuItem* item) { onNegativeSelected(item); });
        negativeItem->setPosition(middle - kPairHalfSpacing, kButtonY);
        menu->addChild(negativeItem);
        // On a picture 420 wide the middle is 210, which puts the negative button at 116.5 and the
        // positive one at 303.5.
        positiveItem->setPosition(middle + kPairHalfSpacing, kButtonY);
    } else {
        positiveItem->setPosition(middle, kButtonY);
    }
    menu->setAnchorPoint({0.0f, 0.0f});
    // With the menu at the picture's origin, the button positions above are picture coordinates.
    menu->setPosition(0.0f, 0.0f);
    picture->addChild(menu);

    setContentNode(picture);
}

void AlertLayer::onPositiveSelected(eng::MenuItem* /*item*/) { menuItemSelected(kEventPositive); }

void AlertLayer::onNegativeSelected(eng::MenuItem* /*item*/) { menuItemSelected(kEventNegative); }

void AlertLayer::menuItemSelected(int id) {
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    // The event goes out while the box is still up, and `hideOnSelect` is read afterwards, so a
    // listener can still change it.
    sendEvent(id);
    if (hideOnSelect) hide();
}

AlertLayer* AlertLayer::fromBuilder(const Builder& builder) {
    setup(builder);
    setShowStyle(DialogStyles::get(0));
    return this;
}

AlertLayer* AlertLayer::Builder::create() const {
    AlertLayer* alert = AlertLayer::create();
    return alert ? alert->fromBuilder(*this) : nullptr;
}

AlertLayer* AlertLayer::Builder::createWithDef(const Def& def) const {
    AlertLayer* alert = AlertLayer::createWithDef(def);
    return alert ? alert->fromBuilder(*this) : nullptr;
}

// Uses the default Def, as create() does; for another colour, call createWithDef and show the
// layer separately.
AlertLayer* AlertLayer::Builder::showAt(eng::Node* parent) const {
    AlertLayer* alert = create();
    if (alert != nullptr) alert->showAt(parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    return alert;
}
