/*
 * Runs actions on nodes in a live scene, stepping it frame by frame, and checks the node's state
 * and the number of running actions after a known number of frames. Two tables of cases cover the
 * end state and the midway state of the action kinds, each case on its own node starting at (10,
 * 20). The later tests cover timing across joined actions, callbacks that stop actions or remove
 * nodes in the middle of a frame, lookup by tag, and null arguments. Expected values follow from
 * elapsed time, so most checks depend on the exact frame count before them.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/RunningSceneTest.h"

namespace {

using namespace eng;

using MakeAction = std::function<FiniteTimeAction*()>;
using NodeCheck = std::function<void(const Node&)>;
using NodeSetup = std::function<void(Node&)>;

// The tolerance absorbs the float error that builds up when a move is summed over dozens of
// frames.
void expectPosition(const Node& node, float x, float y) {
    EXPECT_NEAR(node.position().x, x, 0.01f);
    EXPECT_NEAR(node.position().y, y, 0.01f);
}

void expectColor(const Node& node, uint8_t r, uint8_t g, uint8_t b) {
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(node.color(), (Color3B{r, g, b}));
}

class ActionTest : public RunningSceneTest {
protected:
    // A fresh node at (10, 20) in the running scene.
    Node* addNode(const NodeSetup& setup = nullptr) {
        Node* node = Node::create();
        node->setPosition(10.0f, 20.0f);
        // Setup runs after the default position is set and before the node enters the scene, so a
        // case can override any starting value before its action begins.
        if (setup) setup(*node);
        scene->addChild(node);
        return node;
    }
};

// One row of the end-state table. The action comes from a factory, so it is built only when its
// row runs, and an empty setup leaves the node as addNode made it.
struct EndStateCase {
    std::string name;
    MakeAction make;
    NodeCheck check;
    NodeSetup setup = nullptr;
};

// Each kind reaches its end state on the frame its duration ends (a 0.5 s
// action on the 30th frame at 60 fps), and is still running the frame before.
TEST_F(ActionTest, EveryKindEndsInItsEndStateOnTime) {
    // The third point is where the curve ends: BezierTo takes it as a position and stops at (30,
    // 40), while BezierBy adds it to the start and stops at (40, 60).
    const BezierConfig curve{{0, 100}, {100, 100}, {30, 40}};
    // The To kinds are checked against absolute values, the By kinds against the start plus the
    // change. ScaleBy multiplies: 1.5 times 2 gives 3. TintBy starts from white and clamps each
    // channel: 255 - 55 = 200, 255 - 300 stops at 0, and 255 + 10 stays at 255.
    const std::vector<EndStateCase> cases = {
        {"MoveTo", [] { return MoveTo::create(1.0f, {110, 70}); }, [](const Node& n) { expectPosition(n, 110, 70); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, {5, -5}); }, [](const Node& n) { expectPosition(n, 15, 15); }},
        {"JumpTo", [] { return JumpTo::create(1.0f, {50, 20}, 30, 2); }, [](const Node& n) { expectPosition(n, 50, 20); }},
        {"JumpBy", [] { return JumpBy::create(0.8f, {40, -30}, 80, 3); }, [](const Node& n) { expectPosition(n, 50, -10); }},
        {"BezierTo", [curve] { return BezierTo::create(1.0f, curve); }, [](const Node& n) { expectPosition(n, 30, 40); }},
        {"BezierBy", [curve] { return BezierBy::create(1.0f, curve); }, [](const Node& n) { expectPosition(n, 40, 60); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2.0f, 3.0f); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.scaleX(), 2.0f); EXPECT_FLOAT_EQ(n.scaleY(), 3.0f); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.0f); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.scaleX(), 3.0f); EXPECT_FLOAT_EQ(n.scaleY(), 3.0f); },
         [](Node& n) { n.setScale(1.5f); }},
        {"RotateTo", [] { return RotateTo::create(1.0f, 90.0f); }, [](const Node& n) { EXPECT_FLOAT_EQ(n.rotation(), 90.0f); }},
        {"RotateBy", [] { return RotateBy::create(1.0f, -450.0f); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.rotation(), -450.0f); }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"FadeIn", [] { return FadeIn::create(0.3f); }, [](const Node& n) { EXPECT_EQ(n.opacity(), 255); },
         [](Node& n) { n.setOpacity(0); }},
        {"FadeTo", [] { return FadeTo::create(0.3f, 128); }, [](const Node& n) { EXPECT_EQ(n.opacity(), 128); }},
        {"TintTo", [] { return TintTo::create(0.5f, 255, 0, 0); }, [](const Node& n) { expectColor(n, 255, 0, 0); }},
        {"TintBy clamps", [] { return TintBy::create(0.5f, -55, -300, 10); },
         [](const Node& n) { expectColor(n, 200, 0, 255); }},
        {"Show", [] { return Show::create(); }, [](const Node& n) { EXPECT_TRUE(n.isVisible()); },
         [](Node& n) { n.setVisible(false); }},
        {"Hide", [] { return Hide::create(); }, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"DelayTime", [] { return DelayTime::create(0.5f); }, [](const Node& n) { expectPosition(n, 10, 20); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.5f, {20, 0}), MoveBy::create(0.5f, {0, 20})); },
         [](const Node& n) { expectPosition(n, 30, 40); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(1.0f, {60, 0}), ScaleTo::create(0.5f, 2.0f)); },
         [](const Node& n) { expectPosition(n, 70, 20); EXPECT_FLOAT_EQ(n.scale(), 2.0f); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, {10, 0}), 4); },
         [](const Node& n) { expectPosition(n, 50, 20); }},
        {"EaseSineIn", [] { return EaseSineIn::create(MoveBy::create(1.0f, {100, 0})); },
         [](const Node& n) { expectPosition(n, 110, 20); }},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveTo::create(0.4f, {0, 0})); },
         [](const Node& n) { expectPosition(n, 0, 0); }},
    };
    for (const EndStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(c.setup);
        FiniteTimeAction* action = c.make();
        // Rounding to the nearest frame keeps float error in the duration from shifting the count:
        // 0.3 s gives 18 and 0.8 s gives 48. Show and Hide come out at 0 frames and are raised to
        // 1, because an action without duration still takes effect on the first step after
        // runAction.
        const int due = std::max(1, static_cast<int>(std::lround(action->duration() * 60.0f)));
        node->runAction(action);
        // For an instant action this steps no frames at all, so the next check shows that
        // runAction only queued it.
        frames(due - 1);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended early";
        frames(1);
        // A finished action is taken off its node in the same frame that completes it, so the
        // count drops without another step.
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "ended late";
        c.check(*node);
    }
}

// One row of the midway table. The frame count has to fall short of the action's duration, because
// the loop below also expects the action to be still running.
struct MidwayCase {
    std::string name;
    MakeAction make;
    int frames;
    NodeCheck check;
    NodeSetup setup = nullptr;
};

TEST_F(ActionTest, KindsPassThroughTheRightStatesOnTheWay) {
    // Worked values: a hop of height 40 follows 4 * 40 * t * (1 - t), which is 30 at a quarter and
    // 40 at the top, so y is 50 and then 60. The Bezier curve at t = 0.5 weighs its points 3/8,
    // 3/8 and 1/8, an offset of (50, 75). From 350 to 10 degrees the short way is +20, so halfway
    // reads 360. Tint and fade round to nearest: 127.5 becomes 128. Repeat at frame 40 has two
    // runs of 15 frames behind it (24) and 10 of 15 frames of the third (8).
    const std::vector<MidwayCase> cases = {
        {"MoveBy halfway", [] { return MoveBy::create(1.0f, {100, 0}); }, 30, [](const Node& n) { expectPosition(n, 60, 20); }},
        {"JumpBy at the top of the hop", [] { return JumpBy::create(1.0f, {0, 0}, 40, 1); }, 30,
         [](const Node& n) { expectPosition(n, 10, 60); }},
        {"JumpBy a quarter into the hop", [] { return JumpBy::create(1.0f, {0, 0}, 40, 1); }, 15,
         [](const Node& n) { expectPosition(n, 10, 50); }},
        {"JumpBy landed between two hops", [] { return JumpBy::create(1.0f, {100, 0}, 40, 2); }, 30,
         [](const Node& n) { expectPosition(n, 60, 20); }},
        {"BezierBy halfway", [] { return BezierBy::create(1.0f, {{0, 100}, {100, 100}, {100, 0}}); }, 30,
         [](const Node& n) { expectPosition(n, 60, 95); }},
        {"EaseSineIn starts slowly", [] { return EaseSineIn::create(MoveBy::create(1.0f, {100, 0})); }, 30,
         [](const Node& n) { expectPosition(n, 10 + 100 * (1 - std::cos(3.14159265f / 4)), 20); }},
        {"EaseBackOut overshoots", [] { return EaseBackOut::create(MoveBy::create(1.0f, {100, 0})); }, 48,
         [](const Node& n) { expectPosition(n, 10 + 104.645f, 20); }},
        {"RotateTo takes the short way over 360", [] { return RotateTo::create(1.0f, 10.0f); }, 30,
         [](const Node& n) { EXPECT_NEAR(n.rotation(), 360.0f, 0.01f); }, [](Node& n) { n.setRotation(350.0f); }},
        {"RotateTo turns back the short way", [] { return RotateTo::create(1.0f, -90.0f); }, 30,
         [](const Node& n) { EXPECT_NEAR(n.rotation(), -45.0f, 0.01f); }},
        {"RotateTo a half turn goes clockwise", [] { return RotateTo::create(1.0f, 180.0f); }, 30,
         [](const Node& n) { EXPECT_NEAR(n.rotation(), 90.0f, 0.01f); }},
        {"TintTo halfway", [] { return TintTo::create(1.0f, 0, 0, 100); }, 30, [](const Node& n) { expectColor(n, 128, 128, 178); }},
        {"FadeTo halfway", [] { return FadeTo::create(1.0f, 0); }, 30, [](const Node& n) { EXPECT_EQ(n.opacity(), 128); }},
        {"ScaleTo halfway", [] { return ScaleTo::create(1.0f, 3.0f, 2.0f); }, 30,
         [](const Node& n) { EXPECT_FLOAT_EQ(n.scaleX(), 2.0f); EXPECT_FLOAT_EQ(n.scaleY(), 1.5f); }},
        {"Spawn keeps the longer track going", [] { return Spawn::create(MoveBy::create(1.0f, {60, 0}), ScaleTo::create(0.5f, 2.0f)); },
         30, [](const Node& n) { expectPosition(n, 40, 20); EXPECT_FLOAT_EQ(n.scale(), 2.0f); }},
        {"Sequence is in its second step", [] { return Sequence::create(MoveBy::create(0.5f, {20, 0}), MoveBy::create(0.5f, {0, 20})); },
         45, [](const Node& n) { expectPosition(n, 30, 30); }},
        {"Repeat is in its third run", [] { return Repeat::create(MoveBy::create(0.25f, {12, 0}), 4); }, 40,
         [](const Node& n) { expectPosition(n, 10 + 24 + 8, 20); }},
    };
    for (const MidwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(c.setup);
        node->runAction(c.make());
        frames(c.frames);
        // Catches an action that reaches the right value but finishes too early.
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        c.check(*node);
    }
}

// A step that ends mid-frame hands the rest of that frame to the next step:
// at 25 fps two 0.5 s moves end after exactly 25 frames (1.0 s), not 26.
TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextStep) {
    struct Case {
        float dt;
        std::vector<float> steps;
        int framesToEnd;
    };
    // The rows at 0.04 s are the ones that tell: 0.3 s is 7.5 frames, so four steps that each
    // began on a new frame would need 32 frames, while passing on the remainder needs 30. At 1/60
    // s the steps end on whole frames and only the total is checked.
    const std::vector<Case> cases = {
        {1.0f / 60.0f, {0.5f, 0.5f}, 60},
        {0.04f, {0.5f, 0.5f}, 25},
        {1.0f / 60.0f, {0.1f, 0.2f, 0.3f}, 36},
        {0.04f, {0.3f, 0.3f, 0.3f, 0.3f}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << ", " << c.steps.size() << " steps");
        Node* node = addNode();
        std::vector<FiniteTimeAction*> steps;
        for (float length : c.steps) steps.push_back(MoveBy::create(length, {10, 0}));
        int endedAt = 0;
        int frame = 0;
        // The closing call takes no time of its own, so it fires in the frame where the last move
        // ends and records that frame's number.
        steps.push_back(CallFunc::create([&] { endedAt = frame; }));
        node->runAction(Sequence::create(steps));
        // Zero means not ended yet, which is why the frame number goes up before the step. The
        // limit of 100 lets a script that never ends fail the check below instead of hanging the
        // test.
        while (frame < 100 && endedAt == 0) {
            ++frame;
            frames(1, c.dt);
        }
        EXPECT_EQ(endedAt, c.framesToEnd);
        // Every step moves by 10, so the final position shows that none was skipped or cut short
        // by the handover.
        expectPosition(*node, 10.0f + 10.0f * c.steps.size(), 20);
    }
}

TEST_F(ActionTest, SequencesSpawnsAndRepeatsNest) {
    Node* node = addNode();
    int turns = 0;
    // The spawn lasts 0.5 s (30 frames) and the repeat that follows 2 * 0.125 s (15 frames), 45
    // frames in all. Inside the spawn, the scaling waits for the 0.25 s delay and then ends
    // together with the move.
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.5f, {100, 0}), Sequence::create(DelayTime::create(0.25f), ScaleTo::create(0.25f, 2.0f))),
        Repeat::create(Sequence::create(RotateBy::create(0.125f, 90.0f), CallFunc::create([&] { ++turns; })), 2)));
    // Halfway through the spawn the move has covered 50 of 100, and the delay has only just used
    // up its time, so the scale is unchanged.
    frames(15);
    expectPosition(*node, 60, 20);
    EXPECT_FLOAT_EQ(node->scale(), 1.0f);
    frames(15);
    expectPosition(*node, 110, 20);
    EXPECT_FLOAT_EQ(node->scale(), 2.0f);
    EXPECT_EQ(turns, 0);
    frames(8);  // 0.125 s is 7.5 frames: the second turn has had half a frame
    EXPECT_EQ(turns, 1);
    // A turn of 90 degrees in 7.5 frames is 12 degrees a frame: the finished turn gives 90 and the
    // half frame handed on gives 6 more.
    EXPECT_NEAR(node->rotation(), 96.0f, 0.01f);
    // This makes 14 of the repeat's 15 frames, so the script must still be running; the next frame
    // ends both the second turn and the whole script.
    frames(6);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(node->rotation(), 180.0f, 0.01f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// A 0.51 s loop is 30.6 frames: only a loop that carries its leftover time
// into the next run fits 117 loops into 60 s (116 if each started afresh).
TEST_F(ActionTest, RepeatForeverKeepsTimeOverManySeconds) {
    Node* node = addNode();
    int loops = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.31f, {10, 0}), MoveBy::create(0.2f, {-10, 0}), CallFunc::create([&] { ++loops; }))));
    // 117 loops take 59.67 s, which leaves 0.33 s of the minute. Each loop returns the node to its
    // start, so x comes from the unfinished one alone: 10 out to 20, then a tenth of the way back,
    // 19.
    frames(60 * 60);
    EXPECT_EQ(loops, 117);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // 0.33 s into loop 118: 0.02 s into the way back.
    EXPECT_NEAR(node->position().x, 19.0f, 0.1f);
}

// "Rotate to 180, then to 360" repeated spins one way for ever.
TEST_F(ActionTest, RepeatedRotateToSpinsOneWay) {
    Node* node = addNode();
    // Each leg is a half turn, which RotateTo resolves clockwise, also when the loop starts over
    // at 360 and heads for 180 again. 180 degrees in 3 s is 1 degree a frame.
    node->runAction(RepeatForever::create(Sequence::create(RotateTo::create(3.0f, 180.0f), RotateTo::create(3.0f, 360.0f))));
    float previous = node->rotation();
    // 13 s spans two full cycles of 6 s and the start of a third, so the restart of the loop is
    // crossed twice.
    for (int frame = 1; frame <= 60 * 13; ++frame) {
        frames(1);
        float turned = node->rotation() - previous;
        // The angle may drop by a full turn when a leg starts over: going from 360 to 1 reads as
        // -359, and adding 360 restores the real step of 1. A true backward step is small and
        // still fails the check.
        if (turned < -180.0f) turned += 360.0f;
        ASSERT_NEAR(turned, 1.0f, 0.01f) << "frame " << frame;
        previous = node->rotation();
    }
}

// A node that records whether it still exists.
class WatchedNode : public Node {
public:
    // The flag is held by reference and written by the destructor, so the caller's bool has to
    // outlive the node.
    static WatchedNode* create(bool& destroyed) { return autoreleased(new WatchedNode(destroyed)); }
    ~WatchedNode() override { m_destroyed = true; }

private:
    explicit WatchedNode(bool& destroyed) : m_destroyed(destroyed) { m_destroyed = false; }
    bool& m_destroyed;
};

// A call-back inside an action script stops the script, or every action of
// the node, or removes the node. Whatever the script would do after the
// call-back (hide the node, move it) never happens, nothing crashes, and a
// removed node lives until the call-back has returned.
TEST_F(ActionTest, CallBackMayStopItsActionOrRemoveItsNode) {
    enum class Stop { Itself, ByTag, AllActions, RemoveWithCleanup, RemoveKeepingActions };
    const std::vector<std::pair<std::string, Stop>> stops = {
        {"stop the script", Stop::Itself},
        {"stop by tag", Stop::ByTag},
        {"stop all actions", Stop::AllActions},
        {"remove the node with clean-up", Stop::RemoveWithCleanup},
        {"remove the node keeping its actions", Stop::RemoveKeepingActions},
    };
    // Each script calls `callBack` after 0.1 s, then would hide or move the node.
    using Script = std::function<Action*(FiniteTimeAction* callBack)>;
    // The scripts place the callback where stopping is hardest: before an instant Hide that would
    // run in the same frame, inside a loop about to start again, beside a sibling branch that
    // hides the node at the same moment, and in the first of three repeats.
    const std::vector<std::pair<std::string, Script>> scripts = {
        {"sequence", [](FiniteTimeAction* cb) {
             return Sequence::create(DelayTime::create(0.1f), cb, Hide::create(), MoveBy::create(1.0f, {100, 0}));
         }},
        {"repeat-forever", [](FiniteTimeAction* cb) {
             return RepeatForever::create(Spawn::create(MoveBy::create(0.1f, {0, 0}), Sequence::create(DelayTime::create(0.1f), cb)));
         }},
        {"spawn", [](FiniteTimeAction* cb) {
             return Spawn::create(Sequence::create(DelayTime::create(0.1f), cb), Sequence::create(DelayTime::create(0.1f), Hide::create()),
                                  MoveBy::create(1.0f, {100, 0}));
         }},
        {"repeat", [](FiniteTimeAction* cb) {
             return Sequence::create(Repeat::create(Spawn::create(MoveBy::create(0.1f, {0, 0}), Sequence::create(DelayTime::create(0.1f), cb)), 3),
                                     Hide::create());
         }},
    };
    for (const auto& [scriptName, script] : scripts) {
        for (const auto& [stopName, stop] : stops) {
            SCOPED_TRACE(scriptName + ": " + stopName);
            const Stop how = stop;  // clang 14 cannot capture a structured binding
            bool destroyed = false;
            WatchedNode* node = WatchedNode::create(destroyed);
            scene->addChild(node);
            bool aliveDuringCallBack = false;
            // Declared ahead of the script because the callback refers to it by reference: the
            // action exists only after the callback has been built into it, and the value is
            // filled in well before the callback fires.
            Action* running = nullptr;
            running = script(CallFunc::create([&, node] {
                switch (how) {
                    case Stop::Itself: node->stopAction(running); break;
                    case Stop::ByTag: node->stopActionByTag(5); break;
                    case Stop::AllActions: node->stopAllActions(); break;
                    case Stop::RemoveWithCleanup: node->removeFromParent(true); break;
                    case Stop::RemoveKeepingActions: node->removeFromParent(false); break;
                }
                // Reading the tag touches the node's own memory after it was stopped or removed,
                // so this checks that the object is still usable and not merely that the
                // destructor's flag is unset.
                aliveDuringCallBack = !destroyed && node->tag() == Node::kInvalidTag;
            }));
            // The tag matches the one the ByTag case stops. The node itself stays untagged, which
            // the callback relies on for its own check.
            running->setTag(5);
            node->runAction(running);
            // 6 frames are 0.1 s, so the callback fires in the last of them, and a removed node
            // must also be gone by the end of that frame.
            frames(6);
            EXPECT_TRUE(aliveDuringCallBack);
            const bool removed = how == Stop::RemoveWithCleanup || how == Stop::RemoveKeepingActions;
            // Keeping the actions on removal does not keep the node: with no parent left it is
            // destroyed in both removal cases.
            EXPECT_EQ(destroyed, removed);
            // After a removal the pointer dangles, so the node may be inspected only in the cases
            // that left it in the scene.
            if (!removed) {
                EXPECT_EQ(node->numberOfRunningActions(), 0u);
                EXPECT_TRUE(node->isVisible());
                const Vec2 stoppedAt = node->position();
                // Half a second more would show a script that was only paused or that lost just
                // its current step, since the remaining move would shift the node.
                frames(30);
                EXPECT_EQ(node->position(), stoppedAt);
                // The node's destructor writes to the flag declared in this pass of the loop, so
                // the node has to leave the scene before the flag goes out of scope.
                node->removeFromParent();
            }
        }
    }
}

// One node's call-back destroys another node that still has actions to
// step this frame; the frame goes on without touching it.
TEST_F(ActionTest, CallBackMayDestroyAnotherRunningNode) {
    bool destroyed = false;
    Node* first = addNode();
    WatchedNode* second = WatchedNode::create(destroyed);
    scene->addChild(second);
    second->runAction(MoveBy::create(1.0f, {60, 0}));
    second->runAction(FadeOut::create(1.0f));
    // The callback holds a bare pointer, which is enough because it runs once, while the scene
    // still owns the second node.
    first->runAction(CallFunc::create([second] { second->removeFromParent(); }));
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(first->isRunning());
    // A new node with a half-second move shows that actions are still stepped normally after the
    // destruction: 30 frames take it from 10 to 40.
    Node* third = addNode();
    third->runAction(MoveBy::create(0.5f, {30, 0}));
    frames(30);
    expectPosition(*third, 40, 20);
}

TEST_F(ActionTest, TagsFindAndStopOneAction) {
    Node* node = addNode();
    // runAction returns the action it was given, so a tag can still be set once the action is
    // running.
    Action* right = node->runAction(MoveBy::create(1.0f, {60, 0}));
    Action* fade = node->runAction(FadeOut::create(1.0f));
    right->setTag(1);
    fade->setTag(2);
    EXPECT_EQ(node->getActionByTag(1), right);
    EXPECT_EQ(node->getActionByTag(2), fade);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    frames(30);
    // Stopped at half of its 1 s, the move has covered 30 of 60 and x stays at 40. The fade is
    // untouched and reaches 0 in the next 30 frames.
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(30);
    expectPosition(*node, 40, 20);
    EXPECT_EQ(node->opacity(), 0);
    // An action that ends by itself can no longer be found by its tag, just like one that was
    // stopped.
    EXPECT_EQ(node->getActionByTag(2), nullptr);
}

TEST_F(ActionTest, MissingActionsGiveAClearMessage) {
    std::vector<std::string> lines;
    // The sink collects log lines in a local vector, so it has to be removed again before the test
    // ends.
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    setLogSink(nullptr);
    // Comparing the whole list checks the wording and order, and also that each failed create logs
    // exactly one line.
    EXPECT_EQ(lines, (std::vector<std::string>{"Repeat::create: no action to repeat", "RepeatForever::create: no action to repeat",
                                               "EaseSineIn::create: no action to ease", "EaseBackOut::create: no action to ease",
                                               "Animate::create: no animation to play"}));
    Node* node = addNode();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    // Null entries are skipped and take no time: only the 0.5 s move is left, and the sequence
    // ends on frame 30.
    node->runAction(Sequence::create({nullptr, MoveBy::create(0.5f, {10, 0}), nullptr}));
    frames(30);
    expectPosition(*node, 20, 20);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
