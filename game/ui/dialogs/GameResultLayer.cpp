/*
 * Shows the result of a battle and, when medals were won, a paid lottery beside it. A Builder
 * makes the layer and its board; once shown, scoreEffect reveals medals and buttons, then a timer
 * slides the board aside and the lottery is built in the freed space. A press on its button takes
 * the price, a second timer draws and grants the prize, and an alert announces it. lotteryState
 * carries the progress through these steps: it admits one draw, and resultSelected checks it
 * before letting the player leave.
 */
#include "game/ui/dialogs/GameResultLayer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/core/GameManager.h"
#include "game/core/RandomDraw.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Vec2 kDialogPicturePosition{438.0f, 243.0f};
constexpr eng::Vec2 kResultTitlePosition{164.0f, 318.0f};
constexpr eng::Vec2 kRolePosition{169.0f, 236.0f};
constexpr eng::Vec2 kMedalPositions[GameResultLayer::kMedals] = {{81.0f, 218.0f}, {157.0f, 211.0f}, {233.0f, 218.0f}};
constexpr eng::Vec2 kKillLabelPosition{200.0f, 105.0f};
constexpr eng::Vec2 kGoldLabelPosition{200.0f, 65.0f};
constexpr char kLabelStartText[] = "100";
constexpr int kResultDigitWidth = 13;
constexpr int kResultDigitHeight = 19;
constexpr eng::Size kLabelSize{85.0f, 25.0f};
// The two buttons stand centred under the result board, where it overlaps
// its lower edge.
constexpr float kResultButtonY = 59.0f;
constexpr float kButtonHalfSpacing = 80.0f;
// With the picture centred at x 438 the buttons stand at 358 and 518.
constexpr eng::Vec2 kLeftButtonPosition{kDialogPicturePosition.x - kButtonHalfSpacing, kResultButtonY};
constexpr eng::Vec2 kRightButtonPosition{kDialogPicturePosition.x + kButtonHalfSpacing, kResultButtonY};

constexpr float kMedalStartScale = 1.5f;
constexpr float kMedalScaleSeconds = 0.2f;
constexpr float kMedalStagger = 0.3f;
constexpr float kButtonStartScale = 0.1f;
constexpr float kButtonScaleSeconds = 0.1f;
// Both lags count from the moment the last medal's turn is over. The second button starts at 0.2 s
// and needs 0.1 s to grow, so the lottery's start at 0.4 s finds both at full size.
constexpr float kSecondButtonLag = 0.2f;
constexpr float kLotteryLag = 0.4f;

// Moves the board's centre from x 438 to 358 and the right button from 518 to 438, which makes
// room for the lottery's box and button at x 620 to 640.
constexpr eng::Vec2 kSlide{-80.0f, 0.0f};
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRestSeconds = 0.2f;
constexpr eng::Vec2 kGlowPosition{620.0f, 290.0f};
constexpr float kGlowFrameSeconds = 0.1f;
constexpr int kGlowFrames = 4;
constexpr eng::Vec2 kBoxPosition{640.0f, 290.0f};
constexpr float kBoxFrameSeconds = 0.4f;
constexpr eng::Vec2 kLotteryButtonPosition{630.0f, 140.0f};
constexpr float kLotteryButtonFrameSeconds = 0.4f;
constexpr eng::Color3B kSpentLotteryTint{166, 166, 166};
constexpr float kPriceFontSize = 20.0f;
constexpr eng::Vec2 kPricePosition{560.0f, 88.0f};
constexpr float kBoxOpenSeconds = 0.2f;
constexpr int kCoinsOverTheGlow = 2;
// Counted in bytes, not characters: in UTF-8 each Chinese character of the prize texts takes
// three, so the text for 1000 gold needs 18 with its end mark.
constexpr std::size_t kMessageBytes = 50;

// The draw r in 0..99 and what it wins: 100 gold 61 %, 200 gold 20 %,
// 500 gold 10 %, 1000 gold 5 %, a nuclear bomb 4 %.
struct PrizeBand {
    // The highest draw that still belongs to the band; the band begins just after the previous
    // one's last draw.
    int lastDraw;
    int golden;
};
// Must stay in rising order of lastDraw, as lotteryPrize takes the first band that fits. The 100
// gold share is split in two, draws 0 to 50 and 86 to 95, which makes 51 + 10 = 61 of 100. Draws
// 96 to 99 are in no band and win the bomb.
constexpr PrizeBand kGoldenBands[] = {{50, 100}, {70, 200}, {80, 500}, {85, 1000}, {95, 100}};

// A number above kLabelMax is dropped and the label keeps the text it had.
void showNumber(eng::AtlasLabel* label, int n) {
    if (n > GameResultLayer::kLabelMax) return;
    label->setString(std::to_string(n));
    label->setContentSize(kLabelSize);
}


// Coins thrown out all round a point, flying off and fading: the prize
// bursting out of the opened box and again out of its stack on the board.
void burstCoins(eng::Node* parent, const eng::Vec2& from, int zOrder) {
    constexpr int kBurstCoins = 8;
    constexpr float kBurstReach = 120.0f;
    constexpr float kBurstSeconds = 0.6f;
    for (int c = 0; c < kBurstCoins; ++c) {
        // Eight coins spread evenly give steps of 45 degrees. The height is scaled by 0.6 below,
        // so the ring is flattened: coins fly 120 units sideways but only 72 up or down.
        const float angle = 2.0f * Utils::kPi * static_cast<float>(c) / kBurstCoins;
        eng::Sprite* coin = UiFactory::sprite(Res::game::s_golden, {0.5f, 0.5f}, from);
        parent->addChild(coin, zOrder);
        coin->runAction(eng::Sequence::create(
                eng::Spawn::create(eng::MoveBy::create(kBurstSeconds, {std::cos(angle) * kBurstReach, std::sin(angle) * kBurstReach * 0.6f}),
                                   eng::FadeOut::create(kBurstSeconds)),
                eng::Hide::create()));
    }
}

}  // namespace

// For example 50 gives 100 gold, 51 gives 200, 85 gives 1000, 86 gives 100 again and 96 falls
// through the loop to one bomb.
GameResultLayer::LotteryPrize GameResultLayer::lotteryPrize(int draw) {
    for (const PrizeBand& band : kGoldenBands) {
        if (draw <= band.lastDraw) return {band.golden, 0};
    }
    return {0, 1};
}

GameResultLayer* GameResultLayer::create() { return eng::make<GameResultLayer>(); }

bool GameResultLayer::init() { return initWithColor(kDefaultColor); }

// Has to run before the numbers are set or the layer is shown, since it makes the labels, medals
// and buttons those steps use. Everything goes under contentLayer, directly or through the
// picture, so that showLottery can slide the whole result with one action.
void GameResultLayer::setup(const Builder& builder) {
    contentLayer = eng::Layer::create();
    contentLayer->setPosition(0.0f, 0.0f);
    addChild(contentLayer);
    dialogPicture = UiFactory::sprite(Res::ui::s_dialog_game_result);
    dialogPicture->setPosition(kDialogPicturePosition);
    contentLayer->addChild(dialogPicture);

    const char* title = builder.isFail ? Res::ui::s_title_fail : Res::ui::s_title_win;
    dialogPicture->addChild(UiFactory::sprite(title, {0.5f, 0.5f}, kResultTitlePosition));
    roleSprite = UiFactory::sprite(Res::ui::s_role);
    roleSprite->setPosition(kRolePosition);
    contentLayer->addChild(roleSprite);

    addMedals();
    killLabel = addNumberLabel(kKillLabelPosition);
    goldLabel = addNumberLabel(kGoldLabelPosition);
    addButtons(builder.isFail);
}

void GameResultLayer::addMedals() {
    const char* pictures[kMedals] = {Res::ui::s_medal_small, Res::ui::s_medal_big, Res::ui::s_medal_small};
    for (int i = 0; i < kMedals; ++i) {
        medals[i] = UiFactory::sprite(pictures[i], {0.5f, 0.5f}, kMedalPositions[i]);
        dialogPicture->addChild(medals[i]);
    }
}

eng::AtlasLabel* GameResultLayer::addNumberLabel(const eng::Vec2& position) {
    eng::AtlasLabel* label = eng::AtlasLabel::create(
            kLabelStartText, eng::TextureCache::instance().addImage(Res::text::s_num_game_result), kResultDigitWidth,
            kResultDigitHeight, '0');
    label->setContentSize(kLabelSize);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(position);
    dialogPicture->addChild(label);
    return label;
}

// Back stands on the left in both cases. What changes is the order of appearance: after a win Next
// is firstItem and pops in ahead of Back, although it stands on the right; after a defeat Back is
// first and Retry takes the right.
void GameResultLayer::addButtons(bool isFail) {
    eng::MenuItemSprite* back = UiFactory::button(Res::ui::s_back02_01, Res::ui::s_back02_02,
                                                  [this](eng::MenuItem* item) { onBackSelected(item); });
    back->setPosition(kLeftButtonPosition);
    if (isFail) {
        firstItem = back;
        secondItem = UiFactory::button(Res::ui::s_retry02_01, Res::ui::s_retry02_02,
                                       [this](eng::MenuItem* item) { onRetrySelected(item); });
    } else {
        firstItem = UiFactory::button(Res::ui::s_next_01, Res::ui::s_next_02,
                                      [this](eng::MenuItem* item) { onNextSelected(item); });
        secondItem = back;
    }
    (isFail ? secondItem : firstItem)->setPosition(kRightButtonPosition);
    eng::Menu* menu = eng::Menu::create({firstItem, secondItem});
    menu->setAnchorPoint({0.0f, 0.0f});
    menu->setPosition(0.0f, 0.0f);
    contentLayer->addChild(menu);
}

void GameResultLayer::setKillNum(int n) { showNumber(killLabel, n); }

void GameResultLayer::setGolden(int n) { showNumber(goldLabel, n); }

// Takes medalCount as it stands at this moment; a later change does not alter the reveal.
void GameResultLayer::onAfterShow() { scoreEffect(medalCount); }

// Reveals n medals one after another, then the buttons, then the lottery. For n = 3 the medals
// start at 0, 0.3 and 0.6 s, the buttons at 0.9 and 1.1 s, and the lottery at 1.3 s. A count
// outside 0 to kMedals changes nothing and offers no lottery.
void GameResultLayer::scoreEffect(int n) {
    if (n < 0 || n > kMedals) return;
    for (int i = 0; i < n; ++i) {
        eng::Sprite* medal = medals[i];
        medal->setVisible(false);
        medal->setScale(kMedalStartScale);
        eng::FiniteTimeAction* appear =
                eng::Spawn::create(eng::Show::create(), eng::ScaleTo::create(kMedalScaleSeconds, 1.0f));
        medal->runAction(i == 0 ? appear
                                : eng::Sequence::create(eng::DelayTime::create(kMedalStagger * static_cast<float>(i)),
                                                        appear));
    }
    // Medals not won are also stopped and reset to full size, so an earlier reveal cannot bring
    // them back.
    for (int i = n; i < kMedals; ++i) {
        medals[i]->stopAllActions();
        medals[i]->setScale(1.0f);
        medals[i]->setVisible(false);
    }
    // A defeat has no medals: both buttons stay and no lottery is offered.
    if (n == 0) return;

    lotteryState = kLotteryRevealing;
    const float revealed = kMedalStagger * static_cast<float>(n);
    popIn(firstItem, revealed);
    popIn(secondItem, revealed + kSecondButtonLag);
    scheduleOnce(&GameResultLayer::onButtonShowFinish, revealed + kLotteryLag);
}

// Hides the item at a tenth of its size until the delay is over, then shows and grows it at the
// same moment. Old actions are stopped first, since a running scale would work against the new
// one.
void GameResultLayer::popIn(eng::Node* item, float delay) {
    item->stopAllActions();
    item->setScale(kButtonStartScale);
    item->setVisible(false);
    item->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::Spawn::create(eng::Show::create(), eng::ScaleTo::create(kButtonScaleSeconds, 1.0f))));
}

void GameResultLayer::onButtonShowFinish(float /*dt*/) { showLottery(); }

// The move is relative, so each call shifts the result another 80 units left. The lottery is built
// by the callback only after the slide of 0.3 s and a rest of 0.2 s.
void GameResultLayer::showLottery() {
    lotteryState = kLotterySliding;
    contentLayer->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::MoveBy::create(kSlideSeconds, kSlide)),
                                                  eng::DelayTime::create(kSlideRestSeconds),
                                                  eng::CallFunc::create([this] { onShowLottery(); })));
}

void GameResultLayer::onShowLottery() {
    // A sibling of contentLayer, not its child, so the positions below are not shifted by the
    // slide.
    lotteryLayer = eng::Layer::create();
    lotteryLayer->setPosition(0.0f, 0.0f);
    addChild(lotteryLayer);

    prizeGlow = UiFactory::sprite(Res::lottery::s_award_bg);
    prizeGlow->setPosition(kGlowPosition);
    // Both glow pictures wait unseen until the box is opened; the lower one is animated from the
    // start.
    prizeGlow->setVisible(false);
    prizeGlow->runAction(UiFactory::foreverAnimation(Res::lottery::s_golden_light_0x, kGlowFrameSeconds, kGlowFrames, 0));
    lotteryLayer->addChild(prizeGlow);
    // In front of the box.
    prizeGlowTop = UiFactory::sprite(Res::lottery::s_golden_light_top);
    prizeGlowTop->setPosition(kGlowPosition);
    prizeGlowTop->setVisible(false);
    lotteryLayer->addChild(prizeGlowTop, 1);
    prizeBox = UiFactory::sprite(Res::lottery::s_award_box_01);
    prizeBox->setPosition(kBoxPosition);
    prizeBox->runAction(UiFactory::foreverAnimation(Res::lottery::s_award_box_0x, kBoxFrameSeconds, 2, 1));
    lotteryLayer->addChild(prizeBox);

    // Kept in a field apart from its menu item, because onLotterySelected has to stop its
    // animation and tint it once the draw is spent.
    lotterySprite = UiFactory::sprite(Res::lottery::s_lottery_01);
    lotterySprite->runAction(UiFactory::foreverAnimation(Res::lottery::s_lottery_0x, kLotteryButtonFrameSeconds, 2, 1));
    lotteryButton = eng::MenuItemSprite::create(lotterySprite, UiFactory::sprite(Res::lottery::s_lottery_03),
                                                [this](eng::MenuItem* item) { onLotterySelected(item); });
    lotteryButton->setPosition(kLotteryButtonPosition);
    eng::Menu* menu = eng::Menu::create({lotteryButton});
    menu->setAnchorPoint({0.0f, 0.0f});
    menu->setPosition(0.0f, 0.0f);
    lotteryLayer->addChild(menu);

    eng::Label* price = eng::Label::create(s_lotteryPriceText, Res::font::s_default, kPriceFontSize);
    price->setColor(Res::color::s_lottery);
    price->setAnchorPoint({0.0f, 1.0f});
    price->setPosition(kPricePosition);
    lotteryLayer->addChild(price);

    // Set last: onLotterySelected ignores presses in any other state, and it uses the sprites made
    // above.
    lotteryState = kLotteryIdle;
}

// Pays for the one draw and opens the box; the prize itself is drawn later, when the box has stood
// open for kBoxOpenSeconds. With too little gold the state stays idle, so the player can press
// again.
void GameResultLayer::onLotterySelected(eng::MenuItem* /*item*/) {
    if (lotteryState != kLotteryIdle) return;
    GameManager* manager = GameManager::sharedInstance();
    if (manager->getGolden() < kLotteryPrice) {
        AlertLayer::Builder{AlertLayer::kTypePositive, s_notEnoughGolden}.showAt(this);
        return;
    }
    // The price is taken and saved before the draw, so leaving the game while the box opens does
    // not give it back.
    manager->diffGolden(-kLotteryPrice);
    manager->saveGolden();
    lotterySprite->stopAllActions();
    lotterySprite->setColor(kSpentLotteryTint);
    lotteryButton->setEnabled(false);
    // Nothing after this step returns the state to idle, so together with the disabled button it
    // limits the board to a single draw.
    lotteryState = kLotteryOpening;
    prizeBox->stopAllActions();
    prizeBox->setTexture(eng::TextureCache::instance().addImage(Res::lottery::s_award_box_open));
    prizeGlow->setVisible(true);
    prizeGlowTop->setVisible(true);
    burstCoins(lotteryLayer, kBoxPosition, kCoinsOverTheGlow);
    scheduleOnce(&GameResultLayer::onLotteryBoxOpenFinsh, kBoxOpenSeconds);
}

// Grants and saves the prize first, so the listener already finds the new amounts when it hears
// the event, and the prize does not depend on the alert being confirmed.
void GameResultLayer::onLotteryBoxOpenFinsh(float /*dt*/) {
    const LotteryPrize prize = lotteryPrize(randomBelow(100));
    char message[kMessageBytes];
    grantPrize(prize, message, sizeof message);

    // The listener may drop the layer while it handles the event, but the alert is still to be
    // shown on it and dressed; this reference keeps it alive until the end of the method.
    const eng::Ref<GameResultLayer> keepAlive(this);
    sendEvent(prize.nuclearBombs > 0 ? kEventLotteryNuclear : kEventLotteryGolden);
    // The message lives in a local buffer. That is enough because the alert reads its builder only
    // while it is being made.
    AlertLayer* alert = AlertLayer::Builder{AlertLayer::kTypePositive, message}.showAt(this);
    if (alert == nullptr) return;
    alert->setListener(this, handlerOf(&GameResultLayer::onLotteryResultEvent));
    dressAsPrize(alert, prize);
}

// The prize comes in the game's message box dressed as a win: the
// lottery's golden rays turn behind it, and over the message the prize
// itself pops in (a stack of coins by the amount won, or the bomb) beside
// the amount in the combo's big golden digits, which count up to it, while
// coins burst out of it; the message turns gold and moves under it, and
// the board glows with a gold rim.
void GameResultLayer::dressAsPrize(AlertLayer* alert, const LotteryPrize& prize) {
    constexpr float kRaysScale = 2.4f;
    constexpr float kPrizeY = 160.0f;
    constexpr float kMessageDrop = 30.0f;
    constexpr float kEmblemScale = 1.3f;
    constexpr float kRimScaleX = 1.04f;
    constexpr float kRimScaleY = 1.07f;
    constexpr eng::Color3B kRimGold{255, 190, 40};
    constexpr std::uint8_t kRimDim = 110;
    constexpr float kRimPulseSeconds = 0.4f;
    constexpr float kCoinScale = 1.5f;
    constexpr float kCoinRise = 9.0f;
    constexpr float kBombScale = 0.9f;
    constexpr float kPictureWidth = 64.0f;
    constexpr float kGap = 10.0f;
    constexpr int kDigitWidth = 32;
    constexpr int kDigitHeight = 46;
    constexpr float kPopSeconds = 0.25f;
    constexpr float kPopFrom = 0.25f;
    constexpr int kCountSteps = 12;
    constexpr float kCountStepSeconds = 0.04f;
    eng::Label* message = alert->getMessageLabel();
    message->setColor(Res::color::s_lottery);
    message->setPosition(message->position().x, message->position().y - kMessageDrop);
    // The board is found as the message's parent, so all positions below are in the board's
    // coordinates and rely on the label being its direct child.
    eng::Node* board = message->parent();
    const eng::Size& size = board->contentSize();
    eng::Sprite* rays = UiFactory::sprite(Res::lottery::s_golden_light_00, {0.5f, 0.5f}, {size.width / 2, size.height / 2});
    rays->setScale(kRaysScale);
    rays->runAction(UiFactory::foreverAnimation(Res::lottery::s_golden_light_0x, kGlowFrameSeconds, kGlowFrames, 0));
    board->addChild(rays, -1);
    // A gold rim round the board: the board's own picture a little larger
    // behind it, tinted gold and added as light, glowing and dimming.
    eng::Sprite* rim = UiFactory::sprite(Res::ui::s_alert_dialog, {0.5f, 0.5f}, {size.width / 2, size.height / 2});
    rim->setScaleX(kRimScaleX);
    rim->setScaleY(kRimScaleY);
    rim->setColor(kRimGold);
    rim->setBlendMode(eng::BlendMode::Additive);
    // One full pulse takes 0.8 s: down to 110 in 0.4 s and back to 255 in the same time.
    rim->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::FadeTo::create(kRimPulseSeconds, kRimDim),
                                                                     eng::FadeTo::create(kRimPulseSeconds, 255))));
    board->addChild(rim, -1);
    board->addChild(UiFactory::sprite(Res::lottery::s_golden_light_top, {0.5f, 0.5f}, {size.width / 2, kPrizeY}));

    const int amount = prize.nuclearBombs > 0 ? prize.nuclearBombs : prize.golden;
    const std::string digits = std::to_string(amount);
    const float digitsWidth = static_cast<float>(digits.size() * kDigitWidth);
    // Picture, gap and digits are centred as one row round the emblem's origin. For 1000 gold the
    // row is 64 + 10 + 4 * 32 = 202 wide: the picture's centre is at -69, and the digits run from
    // -27 to 101. For one bomb it is 106 wide, with the picture at -21 and the digit from 21 to
    // 53.
    const float rowWidth = kPictureWidth + kGap + digitsWidth;
    eng::Node* emblem = eng::Node::create();
    emblem->setPosition(size.width / 2, kPrizeY);
    board->addChild(emblem);
    const float pictureX = -rowWidth / 2 + kPictureWidth / 2;
    if (prize.nuclearBombs > 0) {
        eng::Sprite* bomb = UiFactory::sprite(Res::game::s_nuclear_01, {0.5f, 0.5f}, {pictureX, 0.0f});
        bomb->setScale(kBombScale);
        emblem->addChild(bomb);
    } else {
        // A coin more in the stack for each step of the prize: two for 100
        // gold, five for 1000.
        const int coins = prize.golden >= 1000 ? 5 : prize.golden >= 500 ? 4 : prize.golden >= 200 ? 3 : 2;
        // The coins lean left and right in turn, 5 units each way, and each lies 9 higher than the
        // last: five of them stand at heights -14, -5, 4, 13 and 22.
        for (int c = 0; c < coins; ++c) {
            eng::Sprite* coin = UiFactory::sprite(Res::game::s_golden, {0.5f, 0.5f},
                                                  {pictureX + (c % 2 ? 5.0f : -5.0f), -14.0f + kCoinRise * static_cast<float>(c)});
            coin->setScale(kCoinScale);
            emblem->addChild(coin);
        }
    }
    eng::AtlasLabel* number = eng::AtlasLabel::create(
            "0", eng::TextureCache::instance().addImage(Res::text::s_num_combo), kDigitWidth, kDigitHeight, '0');
    number->setAnchorPoint({0.0f, 0.5f});
    number->setPosition(-rowWidth / 2 + kPictureWidth + kGap, 0.0f);
    emblem->addChild(number);
    std::vector<eng::FiniteTimeAction*> count;
    for (int step = 1; step <= kCountSteps; ++step) {
        count.push_back(eng::DelayTime::create(kCountStepSeconds));
        // Multiplying before the integer division keeps the steps even and makes the last one
        // exact: 100 gold counts 8, 16, 25 and so on up to 100 in 0.48 s. A single bomb reads 0
        // until the twelfth step turns it to 1.
        const std::string shown = std::to_string(amount * step / kCountSteps);
        // The text is captured by value because the callbacks run long after the loop. The label
        // pointer stays valid, since the label itself runs this sequence.
        count.push_back(eng::CallFunc::create([number, shown] { number->setString(shown); }));
    }
    number->runAction(eng::Sequence::create(count));

    emblem->setScale(kPopFrom);
    emblem->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(kPopSeconds, kEmblemScale)));
    // Added inside the emblem, so the burst grows with it, and at z order -1 it flies out from
    // behind the stack.
    burstCoins(emblem, {pictureX, 0.0f}, -1);
}

// Adds the prize to the stored bombs or gold, saves at once, and writes the matching text into the
// caller's buffer. A text longer than size would be cut but still ended properly. A prize with
// bombs ignores its gold; lotteryPrize never gives both.
void GameResultLayer::grantPrize(const LotteryPrize& prize, char* message, std::size_t size) {
    if (prize.nuclearBombs > 0) {
        Bomb* nuclear = Bomb::getBomb(Bomb::kNuclear);
        nuclear->add(prize.nuclearBombs);
        nuclear->save();
        std::snprintf(message, size, "奖励核弹%d颗!", prize.nuclearBombs);
        return;
    }
    GameManager* manager = GameManager::sharedInstance();
    manager->diffGolden(prize.golden);
    manager->saveGolden();
    std::snprintf(message, size, "奖励%d金币!", prize.golden);
}

// Confirming the alert's only button marks the prize as taken, the state resultSelected compares
// against; other events leave the state alone.
void GameResultLayer::onLotteryResultEvent(const Event& event) {
    if (event.id == AlertLayer::kEventPositive) lotteryState = kLotteryPrizeTaken;
}

void GameResultLayer::onNextSelected(eng::MenuItem* /*item*/) { resultSelected(kEventNext); }

void GameResultLayer::onBackSelected(eng::MenuItem* /*item*/) { resultSelected(kEventBack); }

void GameResultLayer::onRetrySelected(eng::MenuItem* /*item*/) { resultSelected(kEventRetry); }

void GameResultLayer::resultSelected(int id) {
    // A press is dropped, without sound or event, while the state is numbered above
    // kLotteryPrizeTaken, so the order of the state values matters here.
    if (lotteryState > kLotteryPrizeTaken) return;
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    // Hidden before the battle hears of it: the battle may be torn down
    // while it handles the id, and must not be called again afterwards.
    const eng::Ref<GameResultLayer> keepAlive(this);
    if (hideOnSelect) hide();
    sendEvent(id);
}

// A layer whose init failed comes back as null and is not set up, so callers have to check the
// result.
GameResultLayer* GameResultLayer::Builder::create() const {
    GameResultLayer* layer = GameResultLayer::create();
    if (layer != nullptr) layer->setup(*this);
    return layer;
}

GameResultLayer* GameResultLayer::Builder::showAt(eng::Node* parent) const {
    // This is the builder's own create, so the board is already complete when the layer is shown
    // and scoreEffect finds its medals and buttons.
    GameResultLayer* layer = create();
    if (layer != nullptr) layer->showAt(parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    return layer;
}
