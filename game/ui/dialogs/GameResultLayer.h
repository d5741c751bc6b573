#pragma once

#include <array>

#include "game/core/IEventListener.h"
#include "game/ui/framework/DialogLayer.h"

namespace eng {
class AtlasLabel;
class Layer;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace eng

// The end of a level battle. A defeat shows the kill count and the gold
// earned with back and retry. A win reveals its medals one by one, pops in
// next and back, then slides left and opens a lottery: for 50 gold one
// prize box, gold or a nuclear bomb. The result buttons work only while no
// reveal, slide or prize is under way.
class AlertLayer;

class GameResultLayer : public DialogLayer, public IEventListener {
public:
    static constexpr char s_name[] = "GameResultLayer";
    static constexpr int kEventRetry = 1;
    static constexpr int kEventNext = 2;
    static constexpr int kEventLotteryGolden = 4;
    static constexpr int kEventLotteryNuclear = 5;
    static constexpr int kEventBack = 6;
    static constexpr int kMedals = 3;
    static constexpr int kLotteryPrice = 50;
    static constexpr int kLabelMax = 999999999;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 204};
    static constexpr char s_notEnoughGolden[] = "不足50金币!";
    static constexpr char s_lotteryPriceText[] = "50金币抽一次";

    // `lotteryState`.
    static constexpr int kLotteryIdle = 0;
    static constexpr int kLotteryPrizeTaken = 1;
    static constexpr int kLotteryOpening = 2;
    static constexpr int kLotteryRevealing = 3;
    static constexpr int kLotterySliding = 4;

    struct Builder {
        // True: the defeat layout; false: the win layout.
        bool isFail = false;

        // Laid out, not shown. The battle sets the numbers and the medals,
        // then shows it: the reveal starts when it is shown.
        GameResultLayer* create() const;
        // Shown over `parent` at (0, 0) with anchor (0, 0), with no medals.
        GameResultLayer* showAt(eng::Node* parent) const;
    };

    // What a draw of 0..99 wins: gold, or else one nuclear bomb.
    struct LotteryPrize {
        int golden = 0;
        int nuclearBombs = 0;
    };
    static LotteryPrize lotteryPrize(int draw);

    static GameResultLayer* create();

    bool init() override;
    void setup(const Builder& builder);
    // Values above kLabelMax leave the label as it is.
    void setKillNum(int n);
    void setGolden(int n);

    void scoreEffect(int n);
    void showLottery();
    void onButtonShowFinish(float dt);
    void onShowLottery();
    void onLotterySelected(eng::MenuItem* item);
    void onLotteryBoxOpenFinsh(float dt);
    void onLotteryResultEvent(const Event& event);
    void onNextSelected(eng::MenuItem* item);
    void onBackSelected(eng::MenuItem* item);
    void onRetrySelected(eng::MenuItem* item);

    // What it holds, for its owner, the tests and the players to read.
    int getMedalCount() const { return medalCount; }
    void setMedalCount(int value) { medalCount = value; }
    eng::Layer* getContentLayer() const { return contentLayer; }
    eng::MenuItemSprite* getFirstItem() const { return firstItem; }
    eng::AtlasLabel* getGoldLabel() const { return goldLabel; }
    eng::AtlasLabel* getKillLabel() const { return killLabel; }
    eng::MenuItemSprite* getLotteryButton() const { return lotteryButton; }
    eng::Layer* getLotteryLayer() const { return lotteryLayer; }
    eng::Sprite* getLotterySprite() const { return lotterySprite; }
    int getLotteryState() const { return lotteryState; }
    const std::array<eng::Sprite*, 3>& getMedals() const { return medals; }
    eng::Sprite* getPrizeBox() const { return prizeBox; }
    eng::Sprite* getPrizeGlow() const { return prizeGlow; }
    eng::Sprite* getPrizeGlowTop() const { return prizeGlowTop; }
    eng::MenuItemSprite* getSecondItem() const { return secondItem; }

protected:
    friend class eng::MakeAccess;
    void onAfterShow() override;

private:
    bool hideOnSelect = true;
    eng::Layer* contentLayer = nullptr;
    eng::Sprite* dialogPicture = nullptr;
    eng::Sprite* roleSprite = nullptr;
    // 0..3; set by the battle before showing.
    int medalCount = 0;
    eng::AtlasLabel* killLabel = nullptr;
    eng::AtlasLabel* goldLabel = nullptr;
    // Left small, big, right small.
    std::array<eng::Sprite*, kMedals> medals{};
    eng::MenuItemSprite* firstItem = nullptr;
    eng::MenuItemSprite* secondItem = nullptr;
    eng::Layer* lotteryLayer = nullptr;
    eng::MenuItemSprite* lotteryButton = nullptr;
    eng::Sprite* lotterySprite = nullptr;
    eng::Sprite* prizeGlow = nullptr;
    eng::Sprite* prizeGlowTop = nullptr;
    eng::Sprite* prizeBox = nullptr;
    int lotteryState = kLotteryIdle;

    GameResultLayer() = default;

    void addMedals();
    eng::AtlasLabel* addNumberLabel(const eng::Vec2& position);
    void addButtons(bool isFail);
    void popIn(eng::Node* item, float delay);
    void grantPrize(const LotteryPrize& prize, char* message, std::size_t size);
    static void dressAsPrize(AlertLayer* alert, const LotteryPrize& prize);
    void resultSelected(int id);
};
