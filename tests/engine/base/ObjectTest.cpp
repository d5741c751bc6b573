/*
 * Checks reference counting, the autorelease pool and the live-instance counts with small probe
 * objects that report their own destruction through a flag or counter outside the object. A
 * created object starts with one reference, which belongs to the pool, so the tests drain the pool
 * at a chosen moment and then read the flag. The pool is one shared instance, which is why the
 * tests that count pool entries or live objects drain it first. The scene tests let running frames
 * do the draining instead, because the question there is whether a node outlives its own removal
 * until its handler returns.
 */
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "tests/support/RunningSceneTest.h"

namespace {

using namespace eng;

// An object that notes its destruction, and may hand another object to the
// pool from its destructor.
class Tracked : public Object {
public:
    // The caller gets a borrowed pointer: the one reference belongs to the pool. The flag is kept
    // by reference and written in the destructor, so it must outlive the object.
    static Tracked* create(bool& destroyed, std::function<void()> onDestroy = nullptr) {
        return autoreleased(new Tracked(destroyed, std::move(onDestroy)));
    }
    ~Tracked() override {
        // The flag is set before the call-back runs, so a call-back that looks at it already finds
        // it true.
        m_destroyed = true;
        if (m_onDestroy) m_onDestroy();
    }

private:
    Tracked(bool& destroyed, std::function<void()> onDestroy) : m_destroyed(destroyed), m_onDestroy(std::move(onDestroy)) {
        // Clears the flag, so that a true value read later can only come from this object's
        // destructor.
        m_destroyed = false;
    }
    bool& m_destroyed;
    std::function<void()> m_onDestroy;
};

// Runs the same life three times: with no extra reference, with a bare retain(), and with a Ref.
// Only the first object may die in the drain; the other two die when their extra reference is
// given back.
TEST(ObjectTest, CreatedObjectLivesUntilTheDrainUnlessKept) {
    enum class Keep { Nothing, Retain, Ref };
    for (Keep keep : {Keep::Nothing, Keep::Retain, Keep::Ref}) {
        SCOPED_TRACE(static_cast<int>(keep));
        bool destroyed = false;
        Tracked* object = Tracked::create(destroyed);
        EXPECT_TRUE(AutoreleasePool::instance().contains(object));
        Ref<Tracked> holder;
        if (keep == Keep::Retain) object->retain();
        if (keep == Keep::Ref) holder.reset(object);
        // The pool holds one reference in all three passes, and retain() or the Ref adds the
        // second. The count is read before the drain, since in the first pass the pointer dangles
        // afterwards.
        EXPECT_EQ(object->retainCount(), keep == Keep::Nothing ? 1 : 2);
        AutoreleasePool::instance().drain();
        EXPECT_EQ(destroyed, keep == Keep::Nothing);
        // A bare retain() has no owner to undo it, so the test must release it by hand or the
        // object would leak.
        if (keep == Keep::Retain) object->release();
        // Drops the last reference in the Ref pass. In the other two the holder was never filled
        // and the reset changes nothing.
        holder.reset();
        EXPECT_TRUE(destroyed);
    }
}

TEST(ObjectTest, RefCopiesAndMovesCountReferences) {
    bool destroyed = false;
    Ref<Tracked> first(Tracked::create(destroyed));
    // Takes away the pool's reference, so the counts below are those of the Ref handles alone.
    AutoreleasePool::instance().drain();
    {
        Ref<Tracked> copy = first;
        EXPECT_EQ(first->retainCount(), 2);
        // A move hands over the reference without touching the count: it stays at 2, now for first
        // and moved, and copy is left empty.
        Ref<Tracked> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(first->retainCount(), 2);
        Ref<Tracked>& same = moved;
        moved = same;  // self-assignment keeps the reference
        EXPECT_EQ(first->retainCount(), 2);
    }
    EXPECT_EQ(first->retainCount(), 1);
    // Assigning an empty Ref releases what the handle held, here the last reference.
    first = Ref<Tracked>();
    EXPECT_TRUE(destroyed);
}

// An object released by the drain may autorelease another from its
// destructor; that one waits for the next drain.
TEST(ObjectTest, ObjectsAutoreleasedDuringADrainWaitForTheNext) {
    bool innerDestroyed = false;
    bool outerDestroyed = false;
    Ref<Tracked> inner(Tracked::create(innerDestroyed));
    // Nobody keeps the outer object, so the drain destroys it and runs this call-back in the
    // middle of the drain. The retain() pays for the release that the new pool entry will cost
    // later; without it the pool would give back a reference that belongs to the holder.
    Tracked::create(outerDestroyed, [&] { inner.get()->retain(); inner.get()->autorelease(); });
    AutoreleasePool::instance().drain();
    // The drain took the reference from creation, which leaves the holder's and the one added by
    // the call-back. This reset brings 2 down to 1, so from here only the pool's new entry keeps
    // the object alive.
    inner.reset();
    EXPECT_TRUE(outerDestroyed);
    EXPECT_FALSE(innerDestroyed);
    AutoreleasePool::instance().drain();
    EXPECT_TRUE(innerDestroyed);
}

// What a self-removing node saw.
struct Watch {
    bool destroyed = false;
    bool aliveAfterRemoval = false;
};

// A node that removes itself from its parent from whichever handler the
// test picks, and notes whether it was still whole right after.
class SelfRemover : public Node {
public:
    static SelfRemover* create(Watch& watch) { return autoreleased(new SelfRemover(watch)); }
    ~SelfRemover() override { m_watch.destroyed = true; }

    void removeSelf() {
        // The parent gives up its reference here, so the lines after it are valid only because
        // something else still holds the node until the handler is done.
        removeFromParent(true);
        m_watch.aliveAfterRemoval = !m_watch.destroyed && parent() == nullptr && !isRunning();
    }
    void onTimer(float) { removeSelf(); }
    void update(float) override { removeSelf(); }

private:
    explicit SelfRemover(Watch& watch) : m_watch(watch) {}
    Watch& m_watch;
};

using ObjectSceneTest = RunningSceneTest;

// The parent holds the only reference, and the node removes itself from
// inside its own handler: it stays valid until the handler returns and is
// gone after the frame.
TEST_F(ObjectSceneTest, SenderRemovingItselfStaysValidUntilItsHandlerReturns) {
    // Three ways for the engine to call into the node, all ending in removeSelf(). They are
    // started only once the node is in the running scene.
    const std::vector<std::pair<std::string, std::function<void(SelfRemover*)>>> handlers = {
        {"timer", [](SelfRemover* n) { n->scheduleOnce(&SelfRemover::onTimer, 0.05f); }},
        {"per-frame update", [](SelfRemover* n) { n->scheduleUpdate(); }},
        {"action call-back", [](SelfRemover* n) {
             n->runAction(Sequence::create(DelayTime::create(0.05f),
                                           CallFuncN::create([](Node* self) { static_cast<SelfRemover*>(self)->removeSelf(); })));
         }},
    };
    for (const auto& [name, start] : handlers) {
        SCOPED_TRACE(name);
        Watch watch;
        SelfRemover* node = SelfRemover::create(watch);
        scene->addChild(node);
        frames(1);  // the pool lets go: the parent alone holds it
        start(node);
        // Enough frames for the 0.05 second timer or delay to fire, and then for the removed node
        // to be let go.
        frames(5);
        EXPECT_TRUE(watch.aliveAfterRemoval);
        EXPECT_TRUE(watch.destroyed);
        EXPECT_TRUE(scene->children().empty());
    }
}

}  // namespace

TEST(LiveCountTest, NodesAndTexturesAreCountedFromMakingToDestruction) {
    // Objects left waiting in the pool would otherwise be destroyed by the drain further down and
    // pull the counts below the starting figures.
    AutoreleasePool::instance().drain();
    const std::size_t nodes = Node::liveCount();
    const std::size_t textures = Texture2D::liveCount();
    {
        Ref<Node> parent(Node::create());
        parent->addChild(Node::create());
        // The result is dropped, so the pool is the texture's only owner: the count goes up by 1
        // and is back at its start after the drain.
        Texture2D::createWithImage(eng::Image(4, 4), "probe");
        EXPECT_EQ(Node::liveCount(), nodes + 2);
        EXPECT_EQ(Texture2D::liveCount(), textures + 1);
        AutoreleasePool::instance().drain();
        EXPECT_EQ(Node::liveCount(), nodes + 2) << "held by the parent";
        EXPECT_EQ(Texture2D::liveCount(), textures);
    }
    // The parent's Ref ended with the block and took the child along, so both nodes are gone from
    // the count.
    EXPECT_EQ(Node::liveCount(), nodes);
}

namespace {

// Notes how it was initialised and whether it was destroyed; its initialisers
// succeed or fail as told.
class Initialised : public Object {
public:
    // Static, because it is read after the object it counts has been destroyed.
    static inline int destroyed = 0;
    ~Initialised() override { ++destroyed; }

    std::string how;

private:
    // The constructor and both init() overloads are private, and this friendship opens them to the
    // making code.
    friend class eng::MakeAccess;
    Initialised() = default;
    bool init() {
        how = "init()";
        return true;
    }
    bool init(const std::string& word, bool succeed) {
        how = "init(" + word + ")";
        return succeed;
    }

public:
    // Public, unlike init(), because the test itself names this method, both by its address and
    // inside a lambda.
    bool initWithWord(const std::string& word, bool succeed) {
        how = "initWithWord(" + word + ")";
        return succeed;
    }
};

}  // namespace

TEST(MakeTest, MakesInitialisesAndAutoreleasesOrAnswersNullWithTheObjectFreed) {
    // Empties the pool so that the size check for failed cases sees only what the case itself left
    // there.
    AutoreleasePool::instance().drain();
    struct Case {
        const char* name;
        std::function<Initialised*()> make;
        const char* how;  // null: the initialiser failed
    };
    // Covers init() with and without arguments, a member function and a callable, and for the ones
    // that can fail, a failing run as well.
    const Case cases[] = {
        {"init()", [] { return make<Initialised>(); }, "init()"},
        {"init(args)", [] { return make<Initialised>(std::string("a"), true); }, "init(a)"},
        {"init(args) failing", [] { return make<Initialised>(std::string("a"), false); }, nullptr},
        {"member initialiser", [] { return make<Initialised>(&Initialised::initWithWord, std::string("b"), true); },
         "initWithWord(b)"},
        {"member initialiser failing",
         [] { return make<Initialised>(&Initialised::initWithWord, std::string("b"), false); }, nullptr},
        {"callable initialiser",
         [] { return make<Initialised>([](Initialised& o) { return o.initWithWord("c", true); }); },
         "initWithWord(c)"},
        {"callable initialiser failing",
         [] { return make<Initialised>([](Initialised& o) { return o.initWithWord("c", false); }); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Initialised::destroyed = 0;
        Initialised* made = c.make();
        if (c.how == nullptr) {
            EXPECT_EQ(made, nullptr);
            // Checked with no drain in between: a failed object is destroyed before the null comes
            // back, and it leaves no entry in the pool that a later drain would trip over.
            EXPECT_EQ(Initialised::destroyed, 1) << "a failed initialisation frees the object";
            EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->how, c.how);
        EXPECT_EQ(made->retainCount(), 1);
        EXPECT_TRUE(AutoreleasePool::instance().contains(made));
        AutoreleasePool::instance().drain();
        EXPECT_EQ(Initialised::destroyed, 1) << "the pool held the only reference";
    }
}
