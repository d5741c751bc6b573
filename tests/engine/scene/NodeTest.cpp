/*
 * Drives small node trees through frames, visits and coordinate conversions and checks what the
 * nodes did. Probe counts timer ticks and records draws, Placed keeps the transform it was drawn
 * with, and Meddler changes the tree in the middle of a visit. Tests hold a Ref on a node that
 * must outlive its parent's hold; other nodes are left to the tree they are added to. Expected
 * motion relies on one frame being a sixtieth of a second, so a 60-point move in 1 s advances one
 * point per frame.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/base/Ref.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "tests/support/RunningSceneTest.h"

namespace {

using namespace eng;

// Counts its timer firings and notes when it is drawn.
class Probe : public Node {
public:
    static Probe* create(std::string name = {}, std::vector<std::string>* drawn = nullptr) {
        return autoreleased(new Probe(std::move(name), drawn));
    }
    void onTick(float) { ++ticks; }
    void draw(Renderer&, const AffineTransform&) override {
        if (m_drawn) m_drawn->push_back(m_name);
    }
    const std::string& name() const { return m_name; }
    int ticks = 0;

private:
    Probe(std::string name, std::vector<std::string>* drawn) : m_name(std::move(name)), m_drawn(drawn) {}
    std::string m_name;
    std::vector<std::string>* m_drawn;
};

class NodeTest : public RunningSceneTest {
protected:
    // Starts a timer and a 1 s move of 60 points on the probe.
    static void animate(Probe* probe) {
        probe->schedule(&Probe::onTick);
        probe->runAction(MoveBy::create(1.0f, {60, 0}));
    }
    static std::vector<std::string> namesOf(const Node& parent) {
        std::vector<std::string> names;
        // The cast is unchecked, so namesOf may be used just on parents whose children are all
        // Probes.
        for (const Node* child : parent.children()) names.push_back(static_cast<const Probe*>(child)->name());
        return names;
    }
};

TEST_F(NodeTest, ActionsAndTimersRunOnlyInTheRunningScene) {
    Ref<Node> holder(Node::create());
    Probe* probe = Probe::create();
    holder->addChild(probe);
    // Started outside the running scene, the timer and the move wait: no tick is counted and no
    // distance is lost, so entering the scene starts them from zero.
    animate(probe);
    frames(10);
    EXPECT_FALSE(probe->isRunning());
    EXPECT_EQ(probe->ticks, 0);
    EXPECT_EQ(probe->position().x, 0.0f);

    scene->addChild(holder.get());
    EXPECT_TRUE(probe->isRunning());
    frames(10);
    EXPECT_EQ(probe->ticks, 10);
    EXPECT_NEAR(probe->position().x, 10.0f, 0.01f);

    // Without cleanup the timer and the move are paused, not dropped. The action still counts as
    // running, and after the return below the position goes on from 10 to 20 instead of starting
    // again.
    holder->removeFromParent(false);
    EXPECT_FALSE(probe->isRunning());
    frames(10);
    EXPECT_EQ(probe->ticks, 10);
    EXPECT_EQ(probe->numberOfRunningActions(), 1u);

    scene->addChild(holder.get());
    frames(10);
    EXPECT_EQ(probe->ticks, 20);
    EXPECT_NEAR(probe->position().x, 20.0f, 0.01f);

    // With cleanup both are gone for good, so putting the holder back leaves the tick count and
    // the position at 20.
    holder->removeFromParent(true);
    EXPECT_EQ(probe->numberOfRunningActions(), 0u);
    EXPECT_FALSE(probe->isScheduled(&Probe::onTick));
    scene->addChild(holder.get());
    frames(10);
    EXPECT_EQ(probe->ticks, 20);
    EXPECT_NEAR(probe->position().x, 20.0f, 0.01f);
}

TEST_F(NodeTest, HiddenNodesKeepRunning) {
    Probe* probe = Probe::create();
    scene->addChild(probe);
    probe->setVisible(false);
    animate(probe);
    frames(6);
    EXPECT_EQ(probe->ticks, 6);
    EXPECT_NEAR(probe->position().x, 6.0f, 0.01f);
}

TEST_F(NodeTest, ChildrenKeepZOrderAndArrivalOrderAmongEquals) {
    std::vector<std::string> drawn;
    Probe* parent = Probe::create("parent", &drawn);
    scene->addChild(parent);
    Probe* a = Probe::create("a", &drawn);
    for (auto [name, z] : std::vector<std::pair<const char*, int>>{{"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}}) {
        // Adds a just before c, so a and c share z = 0 in that order. The comparison goes through
        // std::string because == on two const char pointers would compare addresses.
        if (std::string(name) == "c") parent->addChild(a, 0);
        parent->addChild(Probe::create(name, &drawn), z);
    }
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"b", "e", "a", "c", "d"}));

    parent->reorderChild(a, 0);  // a new arrival among the z = 0 children
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    parent->reorderChild(a, -5);
    EXPECT_EQ(a->zOrder(), -5);

    NullRenderer renderer;
    parent->children().back()->setVisible(false);  // d: hidden nodes are not drawn
    // Children with negative z are drawn before their parent and the others after it, which puts
    // parent between e and c.
    parent->visit(renderer, AffineTransform::identity());
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "e", "parent", "c"}));
}

// Reorders are only marked and sorted when the children are next read, so
// a frame of many depth changes costs one sort. Whatever the mix of adds,
// reorders (to the same depth too), removals and reads, the order must be
// the one kept by moving each child at once: last among its equals.
TEST_F(NodeTest, ManyReordersBetweenReadsGiveTheOrderOfMovingEachAtOnce) {
    Probe* parent = Probe::create("parent");
    scene->addChild(parent);
    struct Kept {
        Probe* node;
        int z;
    };
    std::vector<Kept> model;
    // Inserts in front of the first entry with a greater z, which is behind its equals: placing 0
    // into depths -1, 0, 0, 2 lands at index 3. A node already in the model must be erased first
    // or it would be listed twice.
    auto place = [&model](Probe* node, int z) {
        auto at = std::find_if(model.begin(), model.end(), [z](const Kept& k) { return k.z > z; });
        model.insert(at, {node, z});
    };
    auto modelNames = [&model] {
        std::vector<std::string> names;
        for (const Kept& k : model) names.push_back(k.node->name());
        return names;
    };
    unsigned seed = 7;
    // A fixed seed repeats the same 3000 steps on each run, so a reported step can be reproduced.
    // Unsigned overflow wraps by definition. The result takes the upper bits, as the low bits of
    // such a generator repeat after short cycles, and lies in 0 to below - 1; below must not be 0.
    auto next = [&seed](unsigned below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int step = 0; step < 3000; ++step) {
        // Depths run from -2 to 3, few enough that ties are common. The cast comes before the
        // subtraction, which in unsigned arithmetic would wrap for draws of 0 and 1.
        const int z = static_cast<int>(next(6)) - 2;
        const unsigned what = next(10);
        // With three children or more, about three steps in ten add, five reorder and two remove.
        // Below three the step always adds, so the index draws never see an empty model.
        if (model.size() < 3 || what < 3) {
            Probe* child = Probe::create("n" + std::to_string(step));
            parent->addChild(child, z, step);
            place(child, z);
        } else if (what < 8) {
            const std::size_t index = next(static_cast<unsigned>(model.size()));
            Probe* child = model[index].node;
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
            // The new z may equal the old depth; the child must then still move behind its equals,
            // as the model does by erasing and placing again.
            child->setZOrder(z);
            place(child, z);
        } else {
            const std::size_t index = next(static_cast<unsigned>(model.size()));
            parent->removeChild(model[index].node);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // Reading after only about one step in four lets several changes pile up before the sort;
        // a read after each step would hide that case.
        if (next(4) == 0) {
            ASSERT_EQ(namesOf(*parent), modelNames()) << "after step " << step;
        }
    }
    EXPECT_EQ(namesOf(*parent), modelNames());
    // A tag shared by nothing else finds its child wherever the sort put it.
    EXPECT_EQ(parent->getChildByTag(model.front().node->tag()), model.front().node);
}

TEST_F(NodeTest, RemovalDetachesWithOrWithoutCleanup) {
    Probe* parent = Probe::create();
    scene->addChild(parent);
    Ref<Probe> kept(Probe::create());
    Ref<Probe> cleaned(Probe::create());
    parent->addChild(kept.get(), 0, 7);
    parent->addChild(cleaned.get(), 0, 8);
    animate(kept.get());
    animate(cleaned.get());
    EXPECT_EQ(parent->getChildByTag(8), cleaned.get());

    parent->removeChildByTag(7, false);
    parent->removeChild(cleaned.get(), true);
    EXPECT_TRUE(parent->children().empty());
    for (Probe* p : {kept.get(), cleaned.get()}) {
        EXPECT_EQ(p->parent(), nullptr);
        EXPECT_FALSE(p->isRunning());
    }
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);
    EXPECT_TRUE(kept->isScheduled(&Probe::onTick));
    EXPECT_EQ(cleaned->numberOfRunningActions(), 0u);
    EXPECT_FALSE(cleaned->isScheduled(&Probe::onTick));

    // Odd requests are ignored: removing a stranger, adding a node that has a parent.
    Probe* other = Probe::create();
    scene->addChild(other);
    parent->removeChild(other);
    EXPECT_EQ(other->parent(), scene);
    parent->addChild(other);
    EXPECT_EQ(other->parent(), scene);
    parent->addChild(nullptr);
    EXPECT_TRUE(parent->children().empty());
}

struct Placement {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;

    void applyTo(Node& node) const {
        node.setPosition(position);
        node.setAnchorPoint(anchor);
        node.setContentSize(size);
        node.setScaleX(scaleX);
        node.setScaleY(scaleY);
        node.setRotation(rotation);
    }
};

// Many children out in one pass, as a battle takes its spent bullets: each
// leaves as removeChild would have taken it, strangers, repeats and null are
// passed over, and the rest keep their order.
TEST_F(NodeTest, RemovingManyChildrenAtOnceTakesEachAsRemovingItAlone) {
    Probe* parent = Probe::create();
    scene->addChild(parent);
    std::vector<Probe*> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        children.push_back(Probe::create(name));
        parent->addChild(children.back());
        animate(children.back());
    }
    Ref<Probe> kept(children[3]);
    Ref<Probe> cleaned(children[1]);
    Probe* stranger = Probe::create("stranger");
    scene->addChild(stranger);
    // kept is listed twice, so the second mention meets a node that has already left; stranger
    // belongs to the scene and must stay there.
    parent->removeChildren({kept.get(), nullptr, stranger, kept.get()}, false);
    parent->removeChildren({cleaned.get()}, true);

    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(stranger->parent(), scene);
    // A fresh probe held by one Ref gives the count to expect, whatever a pending autorelease adds
    // to it, so equality means the parent's hold is gone.
    const Ref<Probe> neverAdded(Probe::create());
    for (Probe* p : {kept.get(), cleaned.get()}) {
        EXPECT_EQ(p->parent(), nullptr);
        EXPECT_FALSE(p->isRunning());
        EXPECT_EQ(p->retainCount(), neverAdded->retainCount()) << p->name() << ": the parent let go";
    }
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->numberOfRunningActions(), 0u);
    EXPECT_FALSE(cleaned->isScheduled(&Probe::onTick));
    parent->addChild(kept.get());
    EXPECT_EQ(kept->parent(), parent) << "a removed child can come back";
}

TEST_F(NodeTest, ConvertsBetweenWorldAndNodeSpace) {
    struct Case {
        std::string name;
        Placement parent;
        Placement child;
        Vec2 local;  // in the child's space
        Vec2 world;
    };
    // Going outwards, each node measures the point from its anchor, scales, rotates and adds its
    // position. In the last case (1, 0) turns by -90 to (0, 1) and moves to (10, 1) in the parent;
    // there it doubles to (20, 2), turns clockwise to (2, -20) and moves to (102, 80). In the
    // second case the parent's anchor is (100, 50) in its own space, so its origin lies at (300,
    // 190) and the child at (310, 200).
    const std::vector<Case> cases = {
        {"positions add up", {{100, 50}, {}, {}}, {{10, 10}, {}, {}}, {0, 0}, {110, 60}},
        {"the anchor sits at the position", {{400, 240}, {0.5f, 0.5f}, {200, 100}}, {{10, 10}, {}, {}}, {0, 0}, {310, 200}},
        {"the parent's scale stretches the child", {{100, 100}, {}, {}, 2, 2}, {{10, 20}, {}, {}}, {5, 0}, {130, 140}},
        {"rotation is clockwise", {{100, 100}, {}, {}, 1, 1, 90}, {{10, 0}, {}, {}}, {0, 0}, {100, 90}},
        {"scale x and y about the anchor", {}, {{50, 50}, {0.5f, 0.5f}, {10, 10}, 2, 3}, {10, 10}, {60, 65}},
        {"everything at once", {{100, 100}, {}, {}, 2, 2, 90}, {{10, 0}, {}, {}, 1, 1, -90}, {1, 0}, {102, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        Node* child = Node::create();
        c.parent.applyTo(*parent);
        c.child.applyTo(*child);
        parent->addChild(child);
        scene->addChild(parent);
        const Vec2 world = child->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
        const Vec2 local = child->convertToNodeSpace(c.world);
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, BoundingBoxIsTheContentInTheParentsSpace) {
    struct Case {
        std::string name;
        Placement placement;
        Rect box;
    };
    // The box stays axis-aligned with positive sizes. A 100 x 50 node turned by 90 about its
    // centre (200, 100) covers 50 x 100 from (175, 50); a flip in x about a corner anchor at x =
    // 10 covers -90 to 10.
    const std::vector<Case> cases = {
        {"centred anchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}}, {150, 75, 100, 50}},
        {"scaled", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2}, {100, 50, 200, 100}},
        {"quarter turn about the anchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90}, {175, 50, 50, 100}},
        {"flipped", {{10, 10}, {}, {100, 50}, -1, 1}, {-90, 10, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        c.placement.applyTo(*node);
        const Rect box = node->boundingBox();
        EXPECT_NEAR(box.minX(), c.box.minX(), 1e-3f);
        EXPECT_NEAR(box.minY(), c.box.minY(), 1e-3f);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3f);
    }
}

// Remembers the transform it was last drawn with.
class Placed : public Node {
public:
    static Placed* create() { return autoreleased(new Placed()); }
    void draw(Renderer&, const AffineTransform& nodeToOutput) override { drawnWith = nodeToOutput; }
    AffineTransform drawnWith;

private:
    Placed() = default;
};

// Runs a call-back when drawn, once: a draw that moves a node drawn after it.
class Meddler : public Node {
public:
    static Meddler* create() { return autoreleased(new Meddler()); }
    void draw(Renderer&, const AffineTransform&) override {
        if (onDraw) std::exchange(onDraw, nullptr)();
    }
    std::function<void()> onDraw;

private:
    Meddler() = default;
};

// The visit keeps each node's last transform and reworks only what moved;
// every way a node can move must still reach the leaves.
TEST_F(NodeTest, KeptTransformsFollowEveryMove) {
    Ref<Node> root(Node::create());
    Node* branch = Node::create();
    Node* other = Node::create();
    other->setPosition(-30, 5);
    Placed* leaf = Placed::create();
    leaf->setPosition(3, 4);
    root->addChild(branch);
    root->addChild(other);
    branch->addChild(leaf);
    NullRenderer renderer;
    const AffineTransform shifted{1, 0, 0, -1, 7, 480};
    AffineTransform rootParent;

    struct Step {
        std::string name;
        std::function<void()> change;
    };
    // The steps share one tree and build on each other, so their order matters: each starts from
    // the transforms kept by the visits before it.
    const std::vector<Step> steps = {
        {"first visit", [] {}},
        {"root moved", [&] { root->setPosition(100, 50); }},
        {"branch turned", [&] { branch->setRotation(90); }},
        {"leaf scaled", [&] { leaf->setScale(2); }},
        {"nothing moved", [] {}},
        {"branch hidden while the root moved", [&] {
             branch->setVisible(false);
             root->setPosition(10, 10);
             // This visit passes over the hidden branch, so the branch misses the root's move.
             // Once it is shown again, it must notice that its kept transform is out of date.
             root->visit(renderer, rootParent);
             branch->setVisible(true);
         }},
        {"leaf moved to another branch", [&] {
             Ref<Placed> kept(leaf);
             leaf->removeFromParent(false);
             other->addChild(leaf);
         }},
        {"visited from another output", [&] { rootParent = shifted; }},
        {"anchor and size changed", [&] {
             leaf->setAnchorPoint({0.5f, 0.5f});
             leaf->setContentSize({20, 10});
         }},
        {"moved and turned by a sibling drawn before it", [&] {
             Meddler* meddler = Meddler::create();
             // A z of -1 draws the meddler before the leaf in the same visit. The rotation to 30
             // changes the leaf ahead of the visit, and the call-back moves it once more after the
             // visit has begun.
             leaf->parent()->addChild(meddler, -1);
             leaf->setRotation(30);
             meddler->onDraw = [&] {
                 leaf->setPosition(leaf->position().x + 5, leaf->position().y - 2);
                 leaf->setRotation(45);
             };
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        root->visit(renderer, rootParent);
        // Worked out after the visit, so it includes what the Meddler changed on the way.
        // nodeToWorldTransform ends at the root, hence the extra step through rootParent.
        const AffineTransform expected = leaf->nodeToWorldTransform().concat(rootParent);
        const AffineTransform& got = leaf->drawnWith;
        for (auto [value, want] : {std::pair{got.a, expected.a}, {got.b, expected.b}, {got.c, expected.c},
                                   {got.d, expected.d}, {got.tx, expected.tx}, {got.ty, expected.ty}}) {
            EXPECT_NEAR(value, want, 1e-3f);
        }
    }
}

}  // namespace
