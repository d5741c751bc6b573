/*
 * Checks how screens and dialogs show, hide, report events and let touches through. Probe classes
 * write their hooks, and a listener writes the events it receives, into one shared log, so a
 * single comparison fixes both what happened and in which order. The fixture puts a touch-counting
 * screen on the scene; dialogs are shown over it, with or without an animated style, and taps tell
 * whether a touch reached it. Showing and hiding add to the log without emptying it, so a test
 * that looks at a later phase clears it first.
 */
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/support/UiFixture.h"
#include "game/ui/framework/BaseUILayer.h"
#include "game/ui/framework/DialogLayer.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/DialogStyles.h"

namespace {

using Log = std::vector<std::string>;

// A screen that writes its hooks into a log and counts the touches it gets.
class ProbeScreen : public BaseUILayer {
public:
    ProbeScreen() : BaseUILayer("ProbeScreen") {}
    static ProbeScreen* create(Log& log) { return eng::make<ProbeScreen>(log); }
    bool init(Log& into) {
        log = &into;
        return BaseUILayer::init();
    }
    // Returning true claims the touch, so the counter holds the taps that no dialog above kept for
    // itself.
    bool onTouchBegan(const eng::Touch&) override {
        ++touches;
        return true;
    }
    // Not owned, and null until init has run. The hooks write through it unchecked, so init must
    // come before the first show or hide, and the log must outlive the node.
    Log* log = nullptr;
    int touches = 0;

protected:
    void onBeforeShow() override { log->push_back("beforeShow"); }
    void onAfterShow() override { log->push_back("afterShow"); }
    void onBeforeHide() override { log->push_back("beforeHide"); }
    void onAfterHide() override { log->push_back("afterHide"); }
};

class ProbeDialog : public DialogLayer {
public:
    static ProbeDialog* create(Log& log) { return eng::make<ProbeDialog>(log); }
    bool init(Log& into) {
        log = &into;
        return DialogLayer::init();
    }
    Log* log = nullptr;

protected:
    void onBeforeShow() override { log->push_back("beforeShow"); }
    void onAfterShow() override { log->push_back("afterShow"); }
    void onBeforeHide() override { log->push_back("beforeHide"); }
    void onAfterHide() override { log->push_back("afterHide"); }
};

// Writes every event into the same log as the hooks, with whether the
// sender still had a parent at that moment.
class LoggingListener : public IEventListener {
public:
    explicit LoggingListener(Log& log) : log(log) {}
    // The parent is looked up while the event is being delivered, so an entry tells whether the
    // report came before or after removal: a dialog still on its screen gives "event -2 attached".
    // The sender is cast unchecked, so it has to be a node.
    void onEvent(const Event& event) {
        const auto* node = static_cast<eng::Node*>(event.sender);
        log.push_back("event " + std::to_string(event.id) + (node->parent() ? " attached" : " detached"));
        last = event;
    }
    Log& log;
    Event last;
};

class FrameworkTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = ProbeScreen::create(log);
        scene->addChild(screen);
        screen->setTouchEnabled(true);
    }

    // Sets at most a show style, so hide() works at once unless the test adds a hide style. The
    // dialog has no parent until showAt gives it one.
    ProbeDialog* makeDialog(bool styled) {
        ProbeDialog* dialog = ProbeDialog::create(log);
        if (styled) dialog->setShowStyle(DialogStyles::get(0));
        dialog->setListener(&listener, IEventListener::handlerOf(&LoggingListener::onEvent));
        return dialog;
    }

    // Must stay declared before the listener, whose initializer binds a reference to it.
    Log log;
    LoggingListener listener{log};
    ProbeScreen* screen = nullptr;
};

TEST_F(FrameworkTest, AScreenReportsShownAndHiddenAfterItsHooks) {
    screen->setListener(&listener, IEventListener::handlerOf(&LoggingListener::onEvent));
    screen->setTag(7);
    screen->hide();
    EXPECT_FALSE(screen->isVisible());
    screen->show();
    EXPECT_TRUE(screen->isVisible());
    // A screen reports hidden as -2 and shown as -1. Dialogs use the same two numbers the other
    // way round, as the -2 after afterShow in the tests below shows.
    EXPECT_EQ(log, (Log{"beforeHide", "afterHide", "event -2 attached", "beforeShow", "afterShow", "event -1 attached"}));
    EXPECT_EQ(listener.last.sender, screen);
    EXPECT_EQ(listener.last.tag, 7);
    EXPECT_STREQ(listener.last.name, "ProbeScreen");
    EXPECT_EQ(listener.last.data, nullptr);
    EXPECT_EQ(listener.last.value, 0);
    EXPECT_EQ(listener.last.value2, 0);
}

TEST_F(FrameworkTest, ScreensWithoutAListenerSendNothingAndAnswerNoToTheBackKey) {
    BaseUILayer plain;
    EXPECT_STREQ(plain.getName(), "undefined");
    EXPECT_EQ(plain.getTouchPriority(), 0);
    screen->show();
    screen->sendEvent(3);
    EXPECT_EQ(log, (Log{"beforeShow", "afterShow"}));
    EXPECT_FALSE(screen->onBackKeyClicked());
}

TEST_F(FrameworkTest, TheDefaultStyleGrowsTheDialogWithTouchesOffForItsAnimation) {
    ProbeDialog* dialog = makeDialog(true);
    dialog->showAt(screen, {0, 0}, {0, 0});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FLOAT_EQ(dialog->scale(), 0.0f);
    EXPECT_EQ(dialog->opacity(), 0);
    EXPECT_FALSE(touchesOn());
    EXPECT_EQ(log, (Log{"beforeShow"}));

    // Stops one frame short of the 0.3 s animation, where touches must still be off. The two
    // frames run next cover the last one and a spare.
    runSeconds(0.3 - 1.0 / 60);
    EXPECT_FALSE(touchesOn());
    EXPECT_EQ(log, (Log{"beforeShow"}));

    runFrames(2);
    EXPECT_TRUE(touchesOn());
    EXPECT_FLOAT_EQ(dialog->scale(), 1.0f);
    EXPECT_EQ(dialog->opacity(), DialogLayer::kDefaultColor.a);
    EXPECT_EQ(log, (Log{"beforeShow", "afterShow", "event -2 attached"}));
    EXPECT_STREQ(listener.last.name, "DialogLayer");
}

TEST_F(FrameworkTest, TheStyleGrowsOnlyThePanelWhenTheDialogNamesOne) {
    ProbeDialog* dialog = makeDialog(true);
    eng::Node* panel = eng::Node::create();
    dialog->addChild(panel);
    dialog->setContentNode(panel);
    dialog->showAt(screen, {0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(panel->scale(), 0.0f);
    EXPECT_FLOAT_EQ(dialog->scale(), 1.0f);
    runSeconds(0.35);
    EXPECT_FLOAT_EQ(panel->scale(), 1.0f);
    EXPECT_EQ(listener.last.id, DialogLayer::kEventShown);
}

// With no content node there is nothing to grow, so the end of the background's fade, 0.15 s or 9
// frames, decides when afterShow runs. Without a background as well, nothing is left to wait for.
TEST_F(FrameworkTest, ADialogWithoutAPanelIsShownWhenItsBackgroundHasFadedIn) {
    const struct {
        bool background;
        double shownAfter;
    } cases[] = {{true, 0.15}, {false, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        log.clear();
        ProbeDialog* dialog = makeDialog(true);
        dialog->setContentNode(nullptr);
        if (!c.background) dialog->setBackgroundNode(nullptr);
        dialog->showAt(screen, {0, 0}, {0, 0});
        int frames = 0;
        // Three entries make a finished show: two hooks and the event. The limit of 60 frames ends
        // the loop if they do not come, and the checks below then fail.
        while (log.size() < 3 && frames < 60) {
            runFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0, c.shownAfter, 1.0 / 60);
        EXPECT_EQ(log, (Log{"beforeShow", "afterShow", "event -2 attached"}));
        EXPECT_TRUE(touchesOn());
        dialog->removeFromParent();
    }
}

TEST_F(FrameworkTest, ShowingADialogOnNothingShowsNothing) {
    eng::Ref<ProbeDialog> dialog(makeDialog(true));
    dialog->showAt(nullptr, {0, 0}, {0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_TRUE(touchesOn());
}

TEST_F(FrameworkTest, WithoutAStyleTheDialogIsShownAtOnce) {
    ProbeDialog* dialog = makeDialog(false);
    dialog->showAt(screen, {10, 20}, {0.5f, 0.5f});
    EXPECT_EQ(log, (Log{"beforeShow", "afterShow", "event -2 attached"}));
    EXPECT_TRUE(touchesOn());
    EXPECT_EQ(dialog->parent(), screen);
    EXPECT_EQ(dialog->position(), (eng::Vec2{10, 20}));
    EXPECT_EQ(dialog->anchorPoint(), (eng::Vec2{0.5f, 0.5f}));
}

TEST_F(FrameworkTest, HidingRemovesTheDialogAfterTheListenerHeardOfIt) {
    const struct {
        bool removeOnHide;
        bool styled;
    } cases[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "removeOnHide " << c.removeOnHide << " styled hide " << c.styled);
        log.clear();
        // Held by a Ref because hide() may take the dialog off its parent, and the checks below
        // still read it.
        eng::Ref<ProbeDialog> dialog(makeDialog(false));
        dialog->setRemoveOnHide(c.removeOnHide);
        if (c.styled) dialog->setHideStyle(DialogStyles::get(0));
        dialog->showAt(screen, {0, 0}, {0, 0});
        log.clear();
        dialog->hide();
        // The listener hears of the hide before the dialog leaves its parent, so a handler can
        // still reach that parent. No frame has run since hide(), so this style does not delay
        // hiding.
        EXPECT_EQ(log, (Log{"beforeHide", "afterHide", "event -1 attached"}));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->parent() != nullptr, !c.removeOnHide);
        EXPECT_TRUE(touchesOn());
        if (!c.removeOnHide) dialog->removeFromParent();
    }
}

TEST_F(FrameworkTest, AModalDialogKeepsTouchesFromTheScreenBelow) {
    makeDialog(false)->showAt(screen, {0, 0}, {0, 0});
    tap({400, 240});
    EXPECT_EQ(screen->touches, 0);
}

TEST_F(FrameworkTest, TouchesPassADialogThatIsNotModalHiddenOrOnAHiddenScreen) {
    enum Case { NotModal, DialogHidden, ParentHidden };
    for (Case c : {NotModal, DialogHidden, ParentHidden}) {
        SCOPED_TRACE(c);
        screen->touches = 0;
        // The extra node lets ParentHidden hide the dialog's parent while the screen itself stays
        // visible and able to count the tap.
        eng::Node* holder = eng::Node::create();
        screen->addChild(holder);
        ProbeDialog* dialog = makeDialog(false);
        dialog->showAt(holder, {0, 0}, {0, 0});
        if (c == NotModal) dialog->setModal(false);
        if (c == DialogHidden) dialog->setVisible(false);
        if (c == ParentHidden) holder->setVisible(false);
        tap({400, 240});
        EXPECT_EQ(screen->touches, 1);
        holder->removeFromParent();
    }
}

TEST_F(FrameworkTest, NoTouchGetsThroughWhileTheStyleAnimates) {
    ProbeDialog* dialog = makeDialog(true);
    dialog->showAt(screen, {0, 0}, {0, 0});
    tap({400, 240});
    EXPECT_EQ(screen->touches, 0);
    // Past the 0.3 s animation touches are on again, but the modal dialog now keeps them itself.
    // After hide(), which has no style here, the tap reaches the screen.
    runSeconds(0.4);
    tap({400, 240});
    EXPECT_EQ(screen->touches, 0);
    dialog->hide();
    tap({400, 240});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(FrameworkTest, ADialogTakenAwayInTheMiddleOfItsAnimationGivesTheTouchesBack) {
    ProbeDialog* dialog = makeDialog(true);
    dialog->showAt(screen, {0, 0}, {0, 0});
    // A third of the way through the animation. Its end, which otherwise gives the touches back,
    // no longer comes, so the removal has to do it.
    runSeconds(0.1);
    ASSERT_FALSE(touchesOn());
    dialog->removeFromParent();
    EXPECT_TRUE(touchesOn());
    tap({400, 240});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(FrameworkTest, TheDialogDefaults) {
    DialogLayer* dialog = DialogLayer::create({10, 20, 30, 40}, 300, 200);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentSize(), (eng::Size{300, 200}));
    EXPECT_EQ(dialog->color(), (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(dialog->opacity(), 40);
    EXPECT_STREQ(dialog->getName(), "DialogLayer");
    EXPECT_EQ(dialog->getTouchPriority(), -128);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->isTouchEnabled());
    // Unless told otherwise a dialog is its own panel and its own background, so a style grows and
    // fades the dialog itself.
    EXPECT_EQ(dialog->getContentNode(), dialog);
    EXPECT_EQ(dialog->getBackgroundNode(), dialog);
    ProbeDialog* plain = ProbeDialog::create(log);
    EXPECT_EQ(plain->opacity(), 200);
    EXPECT_EQ(plain->contentSize(), (eng::Size{800, 480}));
}

// Indexes 0 and 3 give the same object, so anything stored in a style is shared by the dialogs
// that use it.
TEST(DialogStylesTest, OneStyleForEveryCall) {
    DialogStyle1* first = DialogStyles::get(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DialogStyles::get(0), first);
    EXPECT_EQ(DialogStyles::get(3), first);
}

}  // namespace
