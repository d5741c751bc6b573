#include <cmath>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/WinTouchLayer.h"

namespace {

// The first point lies between the columns at x 475 and 525, so a tap counts without being aimed
// at one gift. The second is left of the leftmost column at 425 and well above the top row at 154.
constexpr eng::Vec2 kInside{500.0f, 110.0f};
constexpr eng::Vec2 kOutside{300.0f, 300.0f};

class WinTouchLayerTest : public UiFixture {
protected:
    // The order matters: the base set-up comes before the scene is used, and the battle has to be
    // in the scene before the layer is shown on it. The recorder listens before the first frame so
    // that it misses no event.
    void SetUp() override {
        UiFixture::SetUp();
        battle = BattleStandIn::create();
        scene->addChild(battle);
        gifts = WinTouchLayer::create();
        listenTo(gifts, recorder);
        gifts->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        runFrames(1);
    }

    // Taps are still refused at 0.5 s and are taken by 0.85 s, so tests that need counted taps
    // wait this long first.
    void landed() { runSeconds(0.85); }
    std::vector<int> giftValues() const {
        std::vector<int> values;
        for (const auto& e : recorder.events) {
            if (e.id == WinTouchLayer::kEventGift) values.push_back(e.value);
        }
        return values;
    }

    // Both are plain pointers that keep nothing alive; the layer is a child of the battle, which
    // is a child of the scene.
    BattleStandIn* battle = nullptr;
    WinTouchLayer* gifts = nullptr;
    EventRecorder recorder;
};

TEST_F(WinTouchLayerTest, GiftsDropOntoTheirPilesAndStartPulsingOnceLanded) {
    EXPECT_EQ(gifts->opacity(), 0);
    // The first entry starts 480 points straight above its landing place, at y 634, and falls to
    // 154.
    EXPECT_EQ(gifts->getGifts()[0]->position(), (eng::Vec2{575.0f, 154.0f + 480.0f}));
    runSeconds(0.5);
    EXPECT_FALSE(gifts->isCanTouch());
    runSeconds(0.35);
    EXPECT_TRUE(gifts->isCanTouch());
    // Gift k is kept in entry 7 - k.
    const eng::Vec2 landings[] = {{575, 154}, {525, 154}, {475, 154}, {425, 154},
                                  {575, 116}, {525, 116}, {475, 116}, {425, 116}};
    for (int i = 0; i < WinTouchLayer::kGifts; ++i) {
        EXPECT_EQ(gifts->getGifts()[i]->position(), landings[i]) << i;
        // Each gift is in the tap area and apart from the others, not lost in a lump.
        EXPECT_TRUE(gifts->getTapRect().containsPoint(landings[i])) << i;
        // Each pair is compared once. The tightest pairs are one above the other, 154 - 116 = 38
        // apart; neighbours in a row are 50 apart.
        for (int j = 0; j < i; ++j) {
            EXPECT_GE(std::hypot(landings[i].x - landings[j].x, landings[i].y - landings[j].y), 38.0f) << i << " and " << j;
        }
        EXPECT_TRUE(shows(gifts->getGifts()[i], Res::ui::s_gift));
        EXPECT_EQ(gifts->getGifts()[i]->numberOfRunningActions(), 1u) << i;
    }
    EXPECT_EQ(gifts->getFingerSprite()->position(), (eng::Vec2{556.0f, 89.0f}));
}

TEST_F(WinTouchLayerTest, EveryGiftStandsWhollyInTheTapAreaOnTheWallClearOfTheHud) {
    // The wall's top: below it lie the HUD's arrows, gold and the gunner's
    // shoulders, which a gift must not cover.
    constexpr float kWallTop = 92.0f;
    runSeconds(0.78);  // every gift has landed and bounced; none swells yet
    for (int i = 0; i < WinTouchLayer::kGifts; ++i) {
        SCOPED_TRACE(i);
        const eng::Sprite* gift = gifts->getGifts()[i];
        const float halfWidth = gift->contentSize().width * gift->scaleX() / 2;
        const float halfHeight = gift->contentSize().height * gift->scaleY() / 2;
        const eng::Rect box{gift->position().x - halfWidth, gift->position().y - halfHeight, 2 * halfWidth, 2 * halfHeight};
        const eng::Rect& area = gifts->getTapRect();
        EXPECT_GE(box.minX(), area.minX());
        EXPECT_LE(box.maxX(), area.maxX());
        // The lower edge is held to the wall's top rather than to the tap area. With the bottom
        // row centred at y 116, a gift may reach at most 24 points below its centre.
        EXPECT_GE(box.minY(), kWallTop);
        EXPECT_LE(box.maxY(), area.maxY());
    }
}

TEST_F(WinTouchLayerTest, TwelveCountedTapsOpenThreeGiftsThenClose) {
    landed();
    GameManager::sharedInstance()->setGolden(5);
    // The last tap takes the layer off the battle, and this reference lets the test still ask it
    // for its parent afterwards.
    const eng::Ref<WinTouchLayer> keep(gifts);
    // Opening a gift sets its entry to null, so the three sprites are held beforehand to check
    // later that they left the layer too.
    const eng::Ref<eng::Sprite> opened[] = {eng::Ref<eng::Sprite>(gifts->getGifts()[1]), eng::Ref<eng::Sprite>(gifts->getGifts()[2]),
                                            eng::Ref<eng::Sprite>(gifts->getGifts()[3])};
    for (int n = 1; n <= 11; ++n) {
        tap(kInside);
        EXPECT_EQ(gifts->getTapCount(), n + 1);
        // Integer division gives the gifts opened so far: none after tap 2, one after tap 3, three
        // after taps 9 to 11.
        EXPECT_EQ(static_cast<int>(giftValues().size()), n / 3) << "after tap " << n;
    }
    EXPECT_EQ(giftValues(), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 35);
    EXPECT_EQ(eng::UserDefaults::instance().getInt("golden", 0), 35);
    EXPECT_EQ(effectPlays(Res::sound::s_golden), 3);
    for (int i = 0; i < WinTouchLayer::kGifts; ++i) {
        EXPECT_EQ(gifts->getGifts()[i] == nullptr, i >= 1 && i <= 3) << i;
    }
    for (const auto& gift : opened) EXPECT_EQ(gift->parent(), nullptr);
    EXPECT_EQ(gifts->parent(), battle);

    tap(kInside);
    EXPECT_EQ(recorder.ids().back(), WinTouchLayer::kEventFinished);
    EXPECT_EQ(recorder.count(WinTouchLayer::kEventFinished), 1);
    EXPECT_EQ(gifts->parent(), nullptr);
    EXPECT_EQ(battle->touches, 0);
}

TEST_F(WinTouchLayerTest, TapsThatDoNotCountAreSwallowed) {
    const struct {
        const char* what;
        bool land;
        eng::Vec2 from;
        eng::Vec2 to;
    } cases[] = {
        {"before the gifts have landed", false, kInside, kInside},
        {"starts inside, ends outside", true, kInside, kOutside},
        {"starts outside, ends inside", true, kOutside, kInside},
        {"outside", true, kOutside, kOutside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new layer, so neither the landing time nor a count carries over from
        // the case before.
        gifts->removeFromParent(true);
        gifts = WinTouchLayer::create();
        gifts->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        runFrames(1);
        if (c.land) landed();
        gesture(c.from, c.to);
        EXPECT_EQ(gifts->getTapCount(), 1);
        EXPECT_EQ(gifts->getTrackedTouchId(), -1);
        EXPECT_EQ(battle->touches, 0);
    }
}

TEST_F(WinTouchLayerTest, ASecondFingerIsIgnoredAndACancelForgetsTheFirst) {
    landed();
    driver->touchDown(1, kInside);
    driver->touchDown(2, kInside);
    runFrames(1);
    // Lifting the second finger must neither count as a tap nor end the tracking of finger 1,
    // whose own release then counts.
    driver->touchUp(2, kInside);
    runFrames(1);
    EXPECT_EQ(gifts->getTapCount(), 1);
    EXPECT_EQ(gifts->getTrackedTouchId(), 1);
    driver->touchUp(1, kInside);
    runFrames(1);
    EXPECT_EQ(gifts->getTapCount(), 2);

    driver->touchDown(3, kInside);
    runFrames(1);
    driver->touchCancel(3);
    runFrames(1);
    EXPECT_EQ(gifts->getTrackedTouchId(), -1);
    tap(kInside);
    EXPECT_EQ(gifts->getTapCount(), 3);
    EXPECT_EQ(battle->touches, 0);
}

}  // namespace
