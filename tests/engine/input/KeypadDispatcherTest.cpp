/*
 * Checks who hears the back key, first on a bare dispatcher with probe delegates, then through
 * layers in a running scene. The probes write their names into one shared journal, so its order is
 * the order of delivery. Several cases change the delegate list from inside a delegate's own
 * handler, where a dispatcher that walks its live list would go wrong.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TouchTestScene.h"
#include "engine/base/Ref.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Layer.h"

namespace {

class BackProbe : public eng::KeypadDelegate {
public:
    BackProbe(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    std::function<void()> onBack;
    void keyBackClicked() override {
        // Written before the call-back runs, so the delivery is on record even if the call-back
        // removes this delegate.
        m_journal.push_back(m_name);
        if (onBack) onBack();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

TEST(KeypadDispatcherTest, DeliversToEveryDelegateInOrderAndCopesWithChangesMeanwhile) {
    eng::KeypadDispatcher keypad;
    std::vector<std::string> journal;
    BackProbe a("A", journal), b("B", journal), c("C", journal), late("late", journal);
    keypad.addDelegate(&a);
    keypad.addDelegate(&b);
    keypad.addDelegate(&c);
    keypad.addDelegate(&a);  // a second registration changes nothing
    keypad.addDelegate(nullptr);
    // Runs while A handles the key. B is removed before its turn and must be skipped, while late
    // is added too late for this key. The first dispatch gives A, C and the second gives A, C,
    // late.
    a.onBack = [&] {
        keypad.removeDelegate(&b);
        keypad.addDelegate(&late);
    };
    keypad.dispatchBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "C"}));
    journal.clear();
    a.onBack = nullptr;
    keypad.dispatchBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "C", "late"}));
    EXPECT_FALSE(keypad.hasDelegate(&b));
    keypad.removeAllDelegates();
    journal.clear();
    keypad.dispatchBack();
    EXPECT_TRUE(journal.empty());
}

TEST(KeypadDispatcherTest, DelegateMayRemoveEveryoneWhileHandlingTheKey) {
    eng::KeypadDispatcher keypad;
    std::vector<std::string> journal;
    BackProbe a("A", journal), b("B", journal);
    keypad.addDelegate(&a);
    keypad.addDelegate(&b);
    // A is first in line and clears the list, so B must not be called although it was registered
    // when the dispatch began.
    a.onBack = [&] { keypad.removeAllDelegates(); };
    keypad.dispatchBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(keypad.hasDelegate(&a));
}

// Counts the back keys it receives.
class BackLayer : public eng::Layer {
public:
    static BackLayer* create() {
        auto* layer = new BackLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void keyBackClicked() override { ++backs; }
    int backs = 0;
};

using KeypadLayerTest = TouchTestScene;

TEST_F(KeypadLayerTest, LayerReceivesTheBackKeyOnlyWhileEnabledAndRunning) {
    // The Ref keeps the layer alive after it leaves the scene, since its counter is still read
    // then.
    eng::Ref<BackLayer> layer(BackLayer::create());
    BackLayer* silent = BackLayer::create();
    scene->addChild(silent);
    // Enabled while outside the scene: no key arrives yet, but the setting is kept, and adding the
    // layer is enough to start delivery.
    layer->setKeypadEnabled(true);
    back();
    EXPECT_EQ(layer->backs, 0) << "not in the running scene yet";

    scene->addChild(layer.get());
    back();
    EXPECT_EQ(layer->backs, 1);

    layer->setKeypadEnabled(false);
    back();
    EXPECT_EQ(layer->backs, 1);

    layer->setKeypadEnabled(true);
    back();
    EXPECT_EQ(layer->backs, 2);

    // The keypad setting is still on here, so it is leaving the scene that stops the keys.
    layer->removeFromParent();
    back();
    EXPECT_EQ(layer->backs, 2);
    EXPECT_EQ(silent->backs, 0) << "never enabled";
}

}  // namespace
