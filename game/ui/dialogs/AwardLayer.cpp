/*
 * Builds the award board with its title, one tile per day and a single button, placed in the
 * board's own coordinates, and reports the button to the listener. setDayCur needs a board whose
 * init has succeeded, because init makes the tiles it lights. The board never asks which day is
 * due: its owner gets that from checkLoginDay and passes it in.
 */
#include "game/ui/dialogs/AwardLayer.h"

#include "game/core/AwardDaily.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/AwardNode.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Vec2 kBoardPosition{400.0f, 249.0f};
constexpr eng::Vec2 kTitlePosition{279.0f, 288.0f};
constexpr eng::Vec2 kExplainPosition{277.0f, 244.0f};
constexpr eng::Vec2 kButtonPosition{277.0f, 43.0f};
// Days 1-4 on the upper row, 5-7 below.
constexpr eng::Vec2 kTilePositions[AwardLayer::kDays] = {
    {100.0f, 191.0f}, {218.0f, 191.0f}, {336.0f, 191.0f}, {454.0f, 191.0f},
    {159.0f, 113.0f}, {277.0f, 113.0f}, {395.0f, 113.0f},
};

}  // namespace

// The streak rule lives with the award amounts in the core model.
int AwardLayer::checkLoginDay() { return AwardDaily::checkLoginDay(); }

AwardLayer* AwardLayer::create() { return eng::make<AwardLayer>(); }

bool AwardLayer::init() {
    if (!initWithColor(kDefaultColor)) return false;
    eng::Sprite* board = UiFactory::sprite(Res::ui::s_bg_alert);
    board->setPosition(kBoardPosition);
    addChild(board);

    eng::Sprite* title = UiFactory::sprite(Res::text::s_award);
    title->setPosition(kTitlePosition);
    board->addChild(title);
    eng::Sprite* explain = UiFactory::sprite(Res::text::s_award_explain);
    explain->setPosition(kExplainPosition);
    board->addChild(explain);

    // Days count from 1 and the arrays from 0: day 5 is held at index 4 and stands at (159, 113),
    // the first place of the lower row.
    for (int day = 1; day <= kDays; ++day) {
        AwardNode* tile = AwardNode::create();
        tile->setDay(day);
        tile->setPosition(kTilePositions[day - 1]);
        board->addChild(tile);
        dayNodes[day - 1] = tile;
    }

    eng::MenuItemSprite* take = UiFactory::button(Res::award::s_getAward_01, Res::award::s_getAward_02,
                                                  [this](eng::MenuItem* item) { onGetAwardSelected(item); });
    take->setPosition(kButtonPosition);
    eng::Menu* menu = eng::Menu::create({take});
    menu->setPosition(0.0f, 0.0f);
    board->addChild(menu);

    setContentNode(board);
    return true;
}

// This only switches a highlight on and leaves the other tiles as they are, so a second call with
// another day lights both.
void AwardLayer::setDayCur(int day) {
    if (day < 1 || day > kDays) return;
    dayNodes[day - 1]->setCur(true);
}

// Nothing is granted here; the listener gets the event first, and the board hides after it.
void AwardLayer::onGetAwardSelected(eng::MenuItem* /*item*/) {
    GameManager::sharedInstance()->playSound(Res::sound::s_golden, false);
    sendEvent(kEventGetAward);
    if (hideOnGet) hide();
}
