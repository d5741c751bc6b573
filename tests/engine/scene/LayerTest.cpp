/*
 * Tests which layers receive a tap, and in what order, as touch switches, priorities, swallowing
 * and tree position change. The helper layers append the events they get to the fixture's journal,
 * which they hold by reference. A test builds layers, adds them under the scene, taps, and
 * compares what take() hands back. Because take() also empties the journal, each expectation
 * covers just the taps since the one before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TouchTestScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace {

// A layer that claims every touch and writes what it receives.
class ClaimingLayer : public eng::Layer {
public:
    static ClaimingLayer* create(std::string name, std::vector<std::string>& journal) {
        auto* layer = new ClaimingLayer(std::move(name), journal);
        layer->init();
        // The returned pointer is only borrowed: autorelease gives up the creator's hold, so a
        // layer must be added to a parent or put in a Ref to outlive the pool.
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(const eng::Touch&) override { return note("began"); }
    void onTouchEnded(const eng::Touch&) override { note("ended"); }
    void keyBackClicked() override { note("back"); }

protected:
    ClaimingLayer(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

private:
    // The true returned here is what claims the touch in onTouchBegan, so a layer that logs began
    // also gets the matching ended.
    bool note(const char* what) {
        m_journal.push_back(m_name + " " + what);
        return true;
    }
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// Registers without swallowing whatever its swallow flag says.
class PassThroughLayer : public ClaimingLayer {
public:
    static PassThroughLayer* create(std::vector<std::string>& journal) {
        auto* layer = new PassThroughLayer("pass", journal);
        layer->init();
        layer->autorelease();
        return layer;
    }
    void registerWithTouchDispatcher() override {
        // Passes the layer's own touchPriority() so that setTouchPriority still counts, but fixes
        // the last argument, the swallow flag, to false.
        eng::Director::instance().touchDispatcher().addTargetedDelegate(this, touchPriority(), false);
    }

private:
    using ClaimingLayer::ClaimingLayer;
};

class LayerTest : public TouchTestScene {
protected:
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    std::vector<std::string> journal;
};

TEST_F(LayerTest, CoversTheDesignSpaceFromItsBottomLeftCorner) {
    eng::Layer* layer = eng::Layer::create();
    EXPECT_EQ(layer->contentSize(), eng::Size(800, 480));
    EXPECT_EQ(layer->anchorPoint(), eng::Vec2(0, 0));
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isKeypadEnabled());
}

TEST_F(LayerTest, PlainLayerClaimsNoTouch) {
    eng::Layer* plain = eng::Layer::create();
    plain->setTouchEnabled(true);
    // Lower numbers are asked first, so -10 puts the plain layer ahead of the other one; the tap
    // reaching that one shows that the plain layer declined it.
    plain->setTouchPriority(-10);
    scene->addChild(plain);
    ClaimingLayer* below = ClaimingLayer::create("below", journal);
    below->setTouchEnabled(true);
    scene->addChild(below);
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"below began", "below ended"}));
}

TEST_F(LayerTest, TakesTouchesOnlyWhileEnabledAndRunning) {
    // The Ref keeps the layer alive while it has no parent, both before it joins the scene and
    // after removeFromParent.
    eng::Ref<ClaimingLayer> layer(ClaimingLayer::create("L", journal));
    layer->setTouchEnabled(true);
    tap({5, 5});
    EXPECT_TRUE(take().empty()) << "not in the running scene yet";

    scene->addChild(layer.get());
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"L began", "L ended"}));

    layer->setTouchEnabled(false);
    tap({5, 5});
    EXPECT_TRUE(take().empty()) << "switched off";

    // Touch stays enabled across the removal, so it is leaving the scene that must take the layer
    // off the dispatcher.
    layer->setTouchEnabled(true);
    layer->removeFromParent();
    tap({5, 5});
    EXPECT_TRUE(take().empty()) << "removed from the scene";
    EXPECT_FALSE(eng::Director::instance().touchDispatcher().hasDelegate(layer.get()));
}

TEST_F(LayerTest, PriorityDecidesWhichSwallowingLayerWinsAndCanChangeWhileRunning) {
    ClaimingLayer* a = ClaimingLayer::create("A", journal);
    ClaimingLayer* b = ClaimingLayer::create("B", journal);
    a->setTouchEnabled(true);
    b->setTouchEnabled(true);
    a->setTouchPriority(-1);
    scene->addChild(a);
    scene->addChild(b);
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"A began", "A ended"}));
    b->setTouchPriority(-2);
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"B began", "B ended"}));
    // B still comes first at -2 but no longer keeps the touch to itself: both layers claim it, and
    // the ended events follow in the same order.
    b->setSwallowsTouches(false);
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"B began", "A began", "B ended", "A ended"}));
}

TEST_F(LayerTest, ChildLayerIsAskedBeforeItsParentAtEqualPriority) {
    ClaimingLayer* dialog = ClaimingLayer::create("dialog", journal);
    ClaimingLayer* inner = ClaimingLayer::create("inner", journal);
    dialog->setTouchEnabled(true);
    inner->setTouchEnabled(true);
    dialog->addChild(inner);
    scene->addChild(dialog);
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"inner began", "inner ended"}));
}

TEST_F(LayerTest, OverriddenRegistrationIsUsedAndUndoneOnExit) {
    PassThroughLayer* pass = PassThroughLayer::create(journal);
    pass->setTouchEnabled(true);
    pass->setTouchPriority(-5);
    ClaimingLayer* below = ClaimingLayer::create("below", journal);
    below->setTouchEnabled(true);
    scene->addChild(below);
    scene->addChild(pass);
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"pass began", "below began", "pass ended", "below ended"}));
    pass->removeFromParent();
    tap({5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"below began", "below ended"}));
}

}  // namespace
