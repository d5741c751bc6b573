/*
 * Builds the board that the reward dialogs share and reports which button was pressed. A derived
 * dialog calls buildBoard() once its layer is initialised; until then getBoard() returns null. A
 * press goes through one of two handlers into buttonSelected(), which clicks, sends the id and
 * queues the hide, so the listener hears of the choice while the dialog is still up.
 */
#include "game/ui/dialogs/RewardDialog.h"

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/DialogStyles.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Vec2 kRewardBoardPosition{406.0f, 275.0f};
constexpr eng::Vec2 kTitleBarPosition{235.0f, 212.0f};
constexpr eng::Vec2 kRewardCaptionPosition{126.0f, 79.0f};
constexpr eng::Vec2 kRewardTitlePosition{20.0f, 166.0f};
constexpr eng::Size kTitleBox{444.0f, 60.0f};
constexpr float kTitleFontSize = 22.0f;
constexpr float kDescriptionFontSize = 14.0f;
constexpr eng::Color3B kTitleColor{226, 255, 155};
constexpr eng::Color3B kDescriptionColor{0, 91, 32};
constexpr eng::Vec2 kRewardPicturePosition{181.0f, 38.0f};
constexpr eng::Vec2 kLinkPosition{182.0f, 17.0f};
constexpr eng::Vec2 kClosePosition{30.0f, 203.0f};
constexpr eng::Vec2 kConfirmPosition{420.0f, 3.0f};
// What the buttons say when drawn from text.
constexpr char kConfirmText[] = "确定";
constexpr char kCloseText[] = "关闭";

// The anchor is the top left corner, so `position` is where the first line starts and text runs
// downwards: the title at y 166 in a box 60 high reaches down to 106. Null text gives an empty
// label.
eng::Label* boardLabel(const char* text, float fontSize, const eng::Size& box, const eng::Color3B& color,
                       const eng::Vec2& position) {
    eng::Label* label = eng::Label::create(text != nullptr ? text : "", Res::font::s_default, fontSize, box,
                                           eng::Label::HAlignment::Left, eng::Label::VAlignment::Top);
    label->setColor(color);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setPosition(position);
    return label;
}

}  // namespace

void RewardDialog::buildBoard(const BoardText& text, int type, int singleConfirmId) {
    board = UiFactory::sprite(Res::ui::s_dialog_bg_02);
    board->setPosition(kRewardBoardPosition);
    addChild(board);

    eng::Sprite* titleBar = UiFactory::sprite(Res::ui::s_title_bg);
    titleBar->setPosition(kTitleBarPosition);
    board->addChild(titleBar);
    eng::Sprite* caption = UiFactory::sprite(text.caption);
    // Measured inside the title bar, not the board, because the caption is the bar's child and
    // moves with it.
    caption->setPosition(kRewardCaptionPosition);
    titleBar->addChild(caption);

    board->addChild(boardLabel(text.title, kTitleFontSize, kTitleBox, kTitleColor, kRewardTitlePosition));
    board->addChild(boardLabel(text.description, kDescriptionFontSize, text.descriptionBox, kDescriptionColor,
                               text.descriptionPosition));
    if (text.picture != nullptr) board->addChild(UiFactory::sprite(text.picture, {0.5f, 0.5f}, kRewardPicturePosition));
    board->addChild(UiFactory::sprite(Res::ui::s_link, {0.5f, 0.5f}, kLinkPosition));

    eng::Menu* menu = eng::Menu::create();
    menu->setAnchorPoint({0.0f, 0.0f});
    menu->setPosition(0.0f, 0.0f);
    // The battle waits behind the board, so a missing button picture gives
    // a button drawn from text rather than a board with no way on.
    using Handler = void (RewardDialog::*)(eng::MenuItem*);
    // Takes the handler as a member pointer so that the picture button and the text fallback call
    // the same method and send the same id.
    auto addButton = [this, menu](const char* file, const char* text, const eng::Vec2& position, Handler handler) {
        eng::MenuItemSprite* item = Utils::scaleSpriteMenuItemByFile(this, handler, file, kButtonPressedScale);
        if (item == nullptr) {
            item = UiFactory::textButton(text, file, [this, handler](eng::MenuItem* pressed) { (this->*handler)(pressed); });
        }
        item->setPosition(position);
        menu->addChild(item);
    };
    // Any type other than kTypeCloseConfirm gets the single button. With two buttons
    // singleConfirmId is ignored: close sends 1 and confirm sends 0.
    if (type == kTypeCloseConfirm) {
        addButton(Res::ui::s_close_01, kCloseText, kClosePosition, &RewardDialog::onItemNegativeSelected);
        addButton(Res::ui::s_positive_red_01, kConfirmText, kConfirmPosition, &RewardDialog::onItemPositiveSelected);
    } else {
        // The look is the same either way; just the id differs. Any value but kEventPositive makes
        // the button send 1.
        addButton(Res::ui::s_positive_red_01, kConfirmText, kConfirmPosition,
                  singleConfirmId == kEventPositive ? &RewardDialog::onItemPositiveSelected
                                                    : &RewardDialog::onItemNegativeSelected);
    }
    board->addChild(menu);

    setContentNode(board);
    setShowStyle(DialogStyles::get(0));
}

void RewardDialog::onItemNegativeSelected(eng::MenuItem* /*item*/) { buttonSelected(kEventNegative); }

void RewardDialog::onItemPositiveSelected(eng::MenuItem* /*item*/) { buttonSelected(kEventPositive); }

// The listener may let go of the dialog while it handles the event, so keepAlive holds it until
// runAction() has been called. Hiding comes as an action after the event, so the dialog is not
// taken down in the middle of its own button's handler.
void RewardDialog::buttonSelected(int id) {
    const eng::Ref<RewardDialog> keepAlive(this);
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    sendEvent(id);
    runAction(eng::CallFunc::create([this] { onCallbackHide(); }));
}

void RewardDialog::onCallbackHide() { hide(); }
