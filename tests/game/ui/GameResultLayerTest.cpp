#include <functional>
#include <string>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/core/GameManager.h"
#include "game/core/RandomDraw.h"
#include "game/core/Res.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/dialogs/GameResultLayer.h"

namespace {

// A seed whose first draw of 0..99 satisfies the test.
long seedDrawing(const std::function<bool(int)>& wanted) {
    // Tries seeds 1, 2, 3 and so on, with no upper limit, so a condition that no number from 0 to
    // 99 meets would loop forever. The search itself uses up the first draw of the seed it
    // returns, so the caller has to call srand48 with that seed again.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (wanted(randomBelow(100))) return seed;
    }
}

class GameResultLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The base set-up has to come first, because the battle is added to its scene.
        battle = BattleStandIn::create();
        scene->addChild(battle);
    }

    // The listener is attached before showAt, so that the shown event is recorded as well. The tag
    // 5 has no meaning of its own; the defeat test looks for it in the last event.
    GameResultLayer* showResult(bool isFail, int medals) {
        GameResultLayer* layer = GameResultLayer::Builder{isFail}.create();
        layer->setMedalCount(medals);
        layer->setTag(5);
        listenTo(layer, recorder);
        layer->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        return layer;
    }
    // A win whose lottery panel is open.
    GameResultLayer* showOpenLottery(int golden) {
        // The gold is set before the panel opens, so a draw made through this layer starts from
        // exactly this amount.
        GameManager::sharedInstance()->setGolden(golden);
        GameResultLayer* layer = showResult(false, 1);
        runSeconds(1.3);
        // EXPECT is used because ASSERT macros need a function that returns void. If 1.3 s were
        // too short for the reveal and the slide, the failure would show up here and not in the
        // test's own checks.
        EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryIdle);
        return layer;
    }
    // Returns null when no alert is a child of the layer, so the tests use it both to find an
    // alert and to prove that it has gone.
    AlertLayer* alertOver(const GameResultLayer* layer) const {
        for (eng::Node* child : layer->children()) {
            if (auto* alert = dynamic_cast<AlertLayer*>(child)) return alert;
        }
        return nullptr;
    }

    BattleStandIn* battle = nullptr;
    EventRecorder recorder;
};

TEST_F(GameResultLayerTest, ADefeatShowsBothButtonsAtOnceWithoutMedalsOrLottery) {
    const struct {
        bool retry;
        int id;
    } cases[] = {{true, GameResultLayer::kEventRetry}, {false, GameResultLayer::kEventBack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retry ? "retry" : "back");
        // Both passes share one recorder and one audio backend, so leftovers of the retry pass
        // would spoil the counts of the back pass.
        recorder.events.clear();
        audio->clearCalls();
        GameResultLayer* layer = showResult(true, 0);
        // The tap below takes the dialog out of its parent. This reference keeps it alive, so that
        // parent() can still be read afterwards.
        const eng::Ref<GameResultLayer> keep(layer);
        EXPECT_EQ(layer->opacity(), 204);
        EXPECT_STREQ(layer->getName(), "DialogLayer");
        // The item order depends on the outcome. After a defeat the first item is back at x 358
        // and the second is retry at 518; after a win the first is next at 518 and the second is
        // back at 358.
        EXPECT_EQ(layer->getFirstItem()->position(), (eng::Vec2{358.0f, 59.0f}));
        EXPECT_TRUE(shows(static_cast<eng::Sprite*>(layer->getFirstItem()->normalImage()), Res::ui::s_back02_01));
        EXPECT_EQ(layer->getSecondItem()->position(), (eng::Vec2{518.0f, 59.0f}));
        EXPECT_TRUE(shows(static_cast<eng::Sprite*>(layer->getSecondItem()->normalImage()), Res::ui::s_retry02_01));
        EXPECT_TRUE(layer->getFirstItem()->isVisible() && layer->getSecondItem()->isVisible());
        for (const eng::Sprite* medal : layer->getMedals()) EXPECT_FALSE(medal->isVisible());
        // A win with two medals has its lottery open about 1.5 s after the show, so after 2 s a
        // missing panel and an unmoved content layer mean that none is coming.
        runSeconds(2.0);
        EXPECT_EQ(layer->getLotteryLayer(), nullptr);
        EXPECT_EQ(layer->getContentLayer()->position(), (eng::Vec2{0.0f, 0.0f}));

        tapItem(c.retry ? layer->getSecondItem() : layer->getFirstItem());
        // The order matters: the dialog reports that it is hidden before it reports the choice, so
        // a listener acting on the choice deals with a dialog already closed.
        EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown, DialogLayer::kEventHidden, c.id}));
        EXPECT_EQ(recorder.events.back().tag, 5);
        EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
        EXPECT_EQ(layer->parent(), nullptr);
        // The battle lies under the dialog, and the tap on the button must not reach it.
        EXPECT_EQ(battle->touches, 0);
    }
}

TEST_F(GameResultLayerTest, AWinRevealsMedalsThenButtonsThenSlidesToTheLottery) {
    GameResultLayer* layer = showResult(false, 2);
    EXPECT_EQ(layer->getFirstItem()->position(), (eng::Vec2{518.0f, 59.0f}));
    EXPECT_TRUE(shows(static_cast<eng::Sprite*>(layer->getFirstItem()->normalImage()), Res::ui::s_next_01));
    EXPECT_EQ(layer->getSecondItem()->position(), (eng::Vec2{358.0f, 59.0f}));
    EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryRevealing);
    // {time, medal 0, medal 1, medal 2, next, back}
    const struct {
        double at;
        bool medal0, medal1, medal2, next, back;
    } steps[] = {
        {0.05, true, false, false, false, false},
        {0.35, true, true, false, false, false},
        {0.65, true, true, false, true, false},
        {0.85, true, true, false, true, true},
    };
    // The times in the table count from the show, while runSeconds takes a duration. The step from
    // 0.35 to 0.65 therefore runs 0.3 s.
    double now = 0.0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        runSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(layer->getMedals()[0]->isVisible(), s.medal0);
        EXPECT_EQ(layer->getMedals()[1]->isVisible(), s.medal1);
        EXPECT_EQ(layer->getMedals()[2]->isVisible(), s.medal2);
        EXPECT_EQ(layer->getFirstItem()->isVisible(), s.next);
        EXPECT_EQ(layer->getSecondItem()->isVisible(), s.back);
    }
    // Next does nothing while the buttons pop in or the panel slides.
    tapItem(layer->getFirstItem());
    // Here now is 0.85, so this runs 0.15 s and lands about 1.0 s after the show, while the panel
    // is sliding.
    runSeconds(1.05 - now - 0.05);
    EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotterySliding);
    tapItem(layer->getFirstItem());
    EXPECT_EQ(recorder.count(GameResultLayer::kEventNext), 0);
    // The lottery panel is created when the slide is over, so getLotteryLayer() is still null
    // during it.
    EXPECT_EQ(layer->getLotteryLayer(), nullptr);
    runSeconds(0.5);
    ASSERT_NE(layer->getLotteryLayer(), nullptr);
    EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryIdle);
    // The content has moved 80 points to the left, which makes room for the lottery button and the
    // prize box on the right.
    EXPECT_EQ(layer->getContentLayer()->position(), (eng::Vec2{-80.0f, 0.0f}));
    EXPECT_EQ(layer->getLotteryButton()->position(), (eng::Vec2{630.0f, 140.0f}));
    EXPECT_EQ(layer->getPrizeBox()->position(), (eng::Vec2{640.0f, 290.0f}));
    EXPECT_FALSE(layer->getPrizeGlow()->isVisible());
    EXPECT_FALSE(layer->getPrizeGlowTop()->isVisible());

    const eng::Ref<GameResultLayer> keep(layer);
    tapItem(layer->getFirstItem());
    // The count of exactly 1 also proves that the two earlier taps were dropped and not held back
    // until the layer became idle.
    EXPECT_EQ(recorder.count(GameResultLayer::kEventNext), 1);
    EXPECT_EQ(layer->parent(), nullptr);
}

TEST_F(GameResultLayerTest, MedalCountsOutsideZeroToThreeRevealNothing) {
    for (int medals : {-1, 4}) {
        SCOPED_TRACE(medals);
        GameResultLayer* layer = showResult(false, medals);
        runSeconds(2.0);
        // With -1 or 4 the medals are not hidden and the timed reveal does not run. The state is
        // idle although there is no lottery panel, so idle alone does not tell that the panel
        // exists.
        for (const eng::Sprite* medal : layer->getMedals()) EXPECT_TRUE(medal->isVisible());
        EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryIdle);
        EXPECT_EQ(layer->getLotteryLayer(), nullptr);
        // No button closes this dialog, so it is removed by hand before the next count is tried.
        layer->removeFromParent(true);
    }
}

TEST_F(GameResultLayerTest, ThePrizeTableGivesGoldOrANuclearBombByTheDraw) {
    // The draws come in pairs, the first and last number of a band: 0 to 50, 51 to 70, 71 to 80,
    // 81 to 85, 86 to 95 and 96 to 99. Two bands give 100 gold, so with even draws that prize has
    // 51 + 10 = 61 chances in 100, and the bomb has 4.
    const struct {
        int draw;
        int golden;
        int bombs;
    } cases[] = {
        {0, 100, 0},  {50, 100, 0}, {51, 200, 0}, {70, 200, 0}, {71, 500, 0},  {80, 500, 0},
        {81, 1000, 0}, {85, 1000, 0}, {86, 100, 0}, {95, 100, 0}, {96, 0, 1}, {99, 0, 1},
    };
    for (const auto& c : cases) {
        const GameResultLayer::LotteryPrize prize = GameResultLayer::lotteryPrize(c.draw);
        EXPECT_EQ(prize.golden, c.golden) << c.draw;
        EXPECT_EQ(prize.nuclearBombs, c.bombs) << c.draw;
    }
}

TEST_F(GameResultLayerTest, ADrawCostsFiftyGoldAndGrantsAndSavesItsPrizeOnce) {
    Bomb* nuclear = Bomb::getBomb(Bomb::kNuclear);
    const struct {
        const char* what;
        std::function<bool(int)> draw;
        int golden;
        int bombs;
        int event;
        const char* message;
    } cases[] = {
        {"100 gold", [](int r) { return r <= 50; }, 100, 0, GameResultLayer::kEventLotteryGolden, "奖励100金币!"},
        {"500 gold", [](int r) { return r >= 71 && r <= 80; }, 500, 0, GameResultLayer::kEventLotteryGolden,
         "奖励500金币!"},
        {"a nuclear bomb", [](int r) { return r >= 96; }, 0, 1, GameResultLayer::kEventLotteryNuclear,
         "奖励核弹1颗!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.events.clear();
        // The bomb object is shared between the passes, so its count goes back to 2 each time.
        // Saving it makes the stored value start from 2 as well, which the check of the stored
        // count relies on.
        nuclear->setCount(2);
        nuclear->save();
        GameResultLayer* layer = showOpenLottery(50);
        const long seed = seedDrawing(c.draw);
        // The generator is seeded again right before the tap, so that the prize comes from the
        // first draw after it. The search in seedDrawing has already used that draw up.
        srand48(seed);
        tapItem(layer->getLotteryButton());
        // Exactly 50 gold is enough and leaves none before the prize.
        EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 0);
        // The 50 gold are taken at once, but the prize follows only after the box has opened.
        // Between the two the button is disabled and the sprite is greyed.
        EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryOpening);
        EXPECT_FALSE(layer->getLotteryButton()->isEnabled());
        EXPECT_EQ(layer->getLotterySprite()->color(), (eng::Color3B{166, 166, 166}));
        EXPECT_TRUE(shows(layer->getPrizeBox(), Res::lottery::s_award_box_open));
        EXPECT_TRUE(layer->getPrizeGlow()->isVisible());

        runSeconds(0.25);
        EXPECT_EQ(GameManager::sharedInstance()->getGolden(), c.golden);
        // The default of -1 differs from any expected amount, so a key that was not written fails
        // the check instead of passing as 0.
        EXPECT_EQ(eng::UserDefaults::instance().getInt("golden", -1), c.golden);
        EXPECT_EQ(nuclear->getCount(), 2 + c.bombs);
        EXPECT_EQ(eng::UserDefaults::instance().getInt(Bomb::countKey(Bomb::kNuclear), -1), 2 + c.bombs);
        EXPECT_EQ(recorder.ids().back(), c.event);
        AlertLayer* alert = alertOver(layer);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getMessageLabel()->string(), c.message);
        // The prize alert has a single button, as there is nothing to decline.
        EXPECT_EQ(alert->getNegativeItem(), nullptr);

        // While the prize is shown the result buttons wait.
        runSeconds(0.35);
        // The second item of a win is back. The tap has to be ignored here, or the result could
        // close under the open alert.
        tapItem(layer->getSecondItem());
        EXPECT_EQ(recorder.count(GameResultLayer::kEventBack), 0);
        tapItem(alert->getPositiveItem());
        EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryPrizeTaken);
        // One draw per result.
        GameManager::sharedInstance()->setGolden(500);
        // The handler is called directly, past the button, so the refusal of a second draw has to
        // come from the layer's own state. The 500 gold rule out a refusal for lack of money.
        layer->onLotterySelected(layer->getLotteryButton());
        EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 500);
        EXPECT_EQ(alertOver(layer), nullptr);

        const eng::Ref<GameResultLayer> keep(layer);
        tapItem(layer->getSecondItem());
        EXPECT_EQ(recorder.count(GameResultLayer::kEventBack), 1);
        EXPECT_EQ(layer->parent(), nullptr);
    }
}

TEST_F(GameResultLayerTest, WithLessThanFiftyGoldTheLotteryOnlySaysSo) {
    // 49 is the largest amount that does not pay for a draw; the draw test covers 50.
    GameResultLayer* layer = showOpenLottery(49);
    tapItem(layer->getLotteryButton());
    AlertLayer* alert = alertOver(layer);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessageLabel()->string(), "不足50金币!");
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 49);
    // A refused draw changes nothing: the state stays idle and the button stays enabled, which is
    // what lets the later tap succeed on the same layer.
    EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryIdle);
    EXPECT_TRUE(layer->getLotteryButton()->isEnabled());
    EXPECT_FALSE(layer->getPrizeGlow()->isVisible());
    runSeconds(0.35);
    tapItem(alert->getPositiveItem());
    EXPECT_EQ(alertOver(layer), nullptr);

    // With enough gold afterwards, the draw goes ahead.
    GameManager::sharedInstance()->setGolden(80);
    // The cost comes off at once, so 80 gold leave 30 before any prize is added.
    tapItem(layer->getLotteryButton());
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 30);
    EXPECT_EQ(layer->getLotteryState(), GameResultLayer::kLotteryOpening);
}

TEST_F(GameResultLayerTest, TheNumbersShowUpToNineDigits) {
    // The labels are read without the layer being shown or added to a scene. Both start at "100"
    // until a number is set.
    GameResultLayer* layer = GameResultLayer::Builder{}.create();
    EXPECT_EQ(layer->getKillLabel()->string(), "100");
    EXPECT_EQ(layer->getGoldLabel()->string(), "100");
    EXPECT_EQ(layer->getKillLabel()->position(), (eng::Vec2{200.0f, 105.0f}));
    EXPECT_EQ(layer->getGoldLabel()->position(), (eng::Vec2{200.0f, 65.0f}));
    layer->setKillNum(37);
    layer->setGolden(999999999);
    EXPECT_EQ(layer->getKillLabel()->string(), "37");
    EXPECT_EQ(layer->getGoldLabel()->string(), "999999999");
    // This number has ten digits. It is refused as a whole and not cut short, so the label keeps
    // the 37 set before.
    layer->setKillNum(1000000000);
    EXPECT_EQ(layer->getKillLabel()->string(), "37");
    EXPECT_EQ(layer->getKillLabel()->contentSize(), (eng::Size{85.0f, 25.0f}));
}

}  // namespace
