#include <vector>

#include "game/core/Res.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BattleStandIn.h"
#include "tests/support/UiFixture.h"
#include "game/ui/dialogs/PauseLayer.h"

namespace {

class PauseLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        battle = BattleStandIn::create();
        scene->addChild(battle);
        pause = PauseLayer::create();
        listenTo(pause, recorder);
        pause->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        runFrames(1);
    }

    // The three buttons, top to bottom.
    std::vector<eng::MenuItem*> items() const { return menuItemsUnder(pause); }

    BattleStandIn* battle = nullptr;
    PauseLayer* pause = nullptr;
    EventRecorder recorder;
};

TEST_F(PauseLayerTest, EachButtonHidesTheMenuThenSendsItsIdOnceWithoutASound) {
    const struct {
        int index;
        const char* picture;
        eng::Vec2 position;
        int id;
    } cases[] = {
        {0, Res::ui::s_continue_01, {400.0f, 296.0f}, PauseLayer::kEventContinue},
        {1, Res::ui::s_retry_01, {400.0f, 207.0f}, PauseLayer::kEventRetry},
        {2, Res::ui::s_exit_01, {400.0f, 118.0f}, PauseLayer::kEventExit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // The first row uses the menu SetUp already showed. A press takes that menu off the
        // battle, so later rows build a fresh one and clear the old events first.
        if (&c != cases) {
            recorder.events.clear();
            pause = PauseLayer::create();
            listenTo(pause, recorder);
            pause->showAt(battle, {0.0f, 0.0f}, {0.0f, 0.0f});
        }
        audio->clearCalls();
        ASSERT_EQ(items().size(), 3u);
        auto* item = static_cast<eng::MenuItemSprite*>(items()[c.index]);
        EXPECT_EQ(item->position(), c.position);
        EXPECT_TRUE(shows(static_cast<eng::Sprite*>(item->normalImage()), c.picture));
        // The press detaches the menu from its parent, so this reference keeps it alive for the
        // parent check below.
        const eng::Ref<PauseLayer> keep(pause);
        tapItem(item);
        EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown, DialogLayer::kEventHidden, c.id}));
        EXPECT_STREQ(recorder.events.back().name, "PauseLayer");
        EXPECT_EQ(pause->parent(), nullptr);
        EXPECT_TRUE(audio->calls().empty());
        EXPECT_EQ(battle->touches, 0);
    }
}

TEST_F(PauseLayerTest, TheMenuSwallowsTouchesOffItsButtonsAndCanStayAfterAPress) {
    EXPECT_EQ(pause->opacity(), 204);
    tap({50.0f, 50.0f});
    EXPECT_EQ(battle->touches, 0);
    EXPECT_EQ(recorder.ids(), (std::vector<int>{DialogLayer::kEventShown}));

    // With hiding off the same button can be pressed again, so two taps give two retry events.
    pause->setHideOnSelect(false);
    tapItem(items()[1]);
    tapItem(items()[1]);
    EXPECT_EQ(recorder.count(PauseLayer::kEventRetry), 2);
    EXPECT_EQ(pause->parent(), battle);
}

}  // namespace
