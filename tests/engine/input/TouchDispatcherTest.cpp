/*
 * Feeds touches straight into a dispatcher and compares the calls that arrive with the expected
 * list. The probes share one journal, so the checks cover order across handlers and not just
 * counts. A touch is first offered to handlers in turn, and those that claim it become its holders
 * and receive its later events. Many cases change registrations or switch the dispatcher off in
 * the middle of a touch, to pin down what a touch already under way still delivers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"

namespace {

using eng::Touch;
using eng::TouchDispatcher;
using eng::Vec2;

// Writes every call it receives into a shared journal, e.g. "B began 1".
class TouchProbe : public eng::TouchDelegate {
public:
    TouchProbe(std::string name, std::vector<std::string>& journal, bool claims)
        : m_name(std::move(name)), m_journal(journal), m_claims(claims) {}

    std::function<void()> onBegan;  // runs inside onTouchBegan
    std::function<void()> onEnded;  // runs inside onTouchEnded
    // When set, decides by the touch itself, so one probe can claim some touches and decline
    // others.
    std::function<bool(const Touch&)> claimWhen;  // overrides the fixed answer
    Touch lastTouch;

    bool onTouchBegan(const Touch& touch) override {
        // Noted before the hook runs, so the journal keeps the order of the calls even when the
        // hook changes the dispatcher.
        note("began", touch);
        if (onBegan) onBegan();
        return claimWhen ? claimWhen(touch) : m_claims;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const Touch& touch) override {
        note("ended", touch);
        if (onEnded) onEnded();
    }
    void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }

private:
    void note(const char* what, const Touch& touch) {
        // Keeps a copy, so a test can look at the locations after the dispatch is over.
        lastTouch = touch;
        m_journal.push_back(m_name + " " + what + " " + std::to_string(touch.id));
    }

    std::string m_name;
    std::vector<std::string>& m_journal;
    bool m_claims;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // Makes a probe and registers it. The probes are held by pointer because the dispatcher and
    // the tests keep their addresses: the vector may grow, even from inside a hook, without moving
    // a probe.
    TouchProbe& add(const std::string& name, int priority, bool swallows, bool claims) {
        probes.push_back(std::make_unique<TouchProbe>(name, journal, claims));
        dispatcher.addTargetedDelegate(probes.back().get(), priority, swallows);
        return *probes.back();
    }
    // Hands out the journal and empties it, so the next check sees only what came after.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    TouchDispatcher dispatcher;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<TouchProbe>> probes;
};

struct HandlerSpec {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

// Being asked and holding are listed apart, since a handler that declines appears in the first
// list but not in the second.
struct RoutingCase {
    const char* what;
    std::vector<HandlerSpec> handlers;  // in registration order
    std::vector<std::string> asked;     // who is offered the touch, in order
    std::vector<std::string> holders;   // who receives its moves and end, in order
};

TEST_F(TouchDispatcherTest, RoutesANewTouchByPriorityRegistrationAndSwallowing) {
    // Lower numbers are asked first, and among equals the latest registration. A claim ends the
    // offer only if the handler also swallows: with A at -1 claiming without swallowing, B at 0 is
    // still asked and both hold the touch. Swallowing without claiming stops nothing.
    const std::vector<RoutingCase> cases = {
        {"lower priority value first", {{"A", 0, false, false}, {"B", -10, false, false}}, {"B", "A"}, {}},
        {"equal priorities: latest first", {{"A", 5, false, false}, {"B", 5, false, false}, {"C", 5, false, false}},
         {"C", "B", "A"}, {}},
        {"swallowing claim stops the offer", {{"A", -1, true, true}, {"B", 0, false, true}}, {"A"}, {"A"}},
        {"claim without swallowing passes it on", {{"A", -1, false, true}, {"B", 0, true, true}}, {"A", "B"}, {"A", "B"}},
        {"swallowing handler that declines passes it on", {{"A", -1, true, false}, {"B", 0, true, true}}, {"A", "B"}, {"B"}},
        {"dialog's menu registered after the dialog wins", {{"dialog", -128, true, true}, {"menu", -128, true, true}},
         {"menu"}, {"menu"}},
        {"screen below a modal dialog gets nothing", {{"screen", 0, true, true}, {"dialog", -128, true, true}},
         {"dialog"}, {"dialog"}},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The dispatcher forgets its handlers before the probes are destroyed, so it is never left
        // with pointers to freed probes.
        dispatcher.reset();
        probes.clear();
        journal.clear();
        for (const HandlerSpec& h : c.handlers) add(h.name, h.priority, h.swallows, h.claims);

        dispatcher.touchBegan(1, {10, 20});
        std::vector<std::string> expected;
        for (const std::string& name : c.asked) expected.push_back(name + " began 1");
        EXPECT_EQ(take(), expected);

        dispatcher.touchMoved(1, {11, 21});
        dispatcher.touchEnded(1, {12, 22});
        expected.clear();
        // All holders get the move before any of them gets the end, so the two events are listed
        // one after the other and not per holder. With no holders the expected list is empty.
        for (const std::string& name : c.holders) expected.push_back(name + " moved 1");
        for (const std::string& name : c.holders) expected.push_back(name + " ended 1");
        EXPECT_EQ(take(), expected);
    }
}

TEST_F(TouchDispatcherTest, ClaimedTouchCarriesItsLocations) {
    TouchProbe& a = add("A", 0, true, true);
    dispatcher.touchBegan(3, {100, 50});
    dispatcher.touchMoved(3, {110, 60});
    dispatcher.touchMoved(3, {120, 65});
    EXPECT_EQ(a.lastTouch.id, 3);
    EXPECT_EQ(a.lastTouch.location, Vec2(120, 65));
    // The previous location is that of the last event and not the start: after (100, 50), (110,
    // 60) and (120, 65) it is (110, 60), while the start stays (100, 50).
    EXPECT_EQ(a.lastTouch.previousLocation, Vec2(110, 60));
    EXPECT_EQ(a.lastTouch.startLocation, Vec2(100, 50));
    // A cancel comes without a position, so the touch keeps its last one.
    dispatcher.touchCancelled(3);
    EXPECT_EQ(take().back(), "A cancelled 3");
    EXPECT_EQ(a.lastTouch.location, Vec2(120, 65));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, SimultaneousTouchesGoToTheirOwnHolders) {
    // Each claims only the touches that start on its half of the screen.
    add("L", 0, true, false).claimWhen = [](const Touch& t) { return t.location.x < 400; };
    // Registered last at equal priority, so R is asked first about both touches. It declines the
    // one at x 100, which goes on to L, and swallows the one at x 700.
    add("R", 0, true, false).claimWhen = [](const Touch& t) { return t.location.x >= 400; };
    dispatcher.touchBegan(1, {100, 100});
    dispatcher.touchBegan(2, {700, 100});
    // Throws away the offers, so that the check below covers only moves and ends.
    take();
    // The two touches are interleaved on purpose: mixing up the holders of one id with those of
    // the other would change the list.
    dispatcher.touchMoved(2, {650, 100});
    dispatcher.touchMoved(1, {120, 100});
    dispatcher.touchEnded(1, {120, 100});
    dispatcher.touchEnded(2, {650, 100});
    EXPECT_EQ(take(), (std::vector<std::string>{"R moved 2", "L moved 1", "L ended 1", "R ended 2"}));
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringDispatchWaitsForTheNextTouch) {
    TouchProbe& a = add("A", 0, false, true);
    // B's priority of -5 would put it ahead of A, but it joins while touch 1 is being offered and
    // gets nothing of that touch. From touch 2 on it comes first and, by swallowing, keeps A from
    // being asked.
    a.onBegan = [&] { add("B", -5, true, true); };
    dispatcher.touchBegan(1, {0, 0});
    dispatcher.touchEnded(1, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"A began 1", "A ended 1"}));
    a.onBegan = nullptr;
    dispatcher.touchBegan(2, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"B began 2"}));
}

TEST_F(TouchDispatcherTest, HandlerRemovedDuringBeganIsNotAskedAndGetsNoEnd) {
    TouchProbe& first = add("first", -2, false, true);
    TouchProbe& second = add("second", -1, false, true);
    TouchProbe& third = add("third", 0, false, true);
    // The second probe is removed before its turn. It must neither be offered the touch nor end up
    // among the holders, while the third still gets both calls.
    first.onBegan = [&] { dispatcher.removeDelegate(&second); };
    dispatcher.touchBegan(1, {0, 0});
    dispatcher.touchEnded(1, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"first began 1", "third began 1", "first ended 1", "third ended 1"}));
    EXPECT_FALSE(dispatcher.hasDelegate(&second));
    EXPECT_TRUE(dispatcher.hasDelegate(&third));
}

TEST_F(TouchDispatcherTest, HandlerThatRemovesItselfWhileClaimingStillSwallows) {
    TouchProbe& dialog = add("dialog", -128, true, true);
    add("screen", 0, true, true);
    // The dialog is already unregistered when it answers true. The claim still stops the offer, so
    // the screen below does not get the touch that closed the dialog, and the end goes to nobody.
    dialog.onBegan = [&] { dispatcher.removeDelegate(&dialog); };
    dispatcher.touchBegan(1, {0, 0});
    dispatcher.touchEnded(1, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"dialog began 1"}));
    // The next touch finds the dialog gone and goes to the screen.
    dispatcher.touchBegan(2, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"screen began 2"}));
}

TEST_F(TouchDispatcherTest, HandlerRemovedByAnotherDuringEndIsSkipped) {
    TouchProbe& a = add("A", -1, false, true);
    TouchProbe& b = add("B", 0, false, true);
    // B holds the touch too, but it is removed while A handles the end, so it must be passed over
    // even though its turn was due.
    a.onEnded = [&] { dispatcher.removeAllDelegates(); };
    dispatcher.touchBegan(1, {0, 0});
    take();
    dispatcher.touchEnded(1, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"A ended 1"}));
    EXPECT_FALSE(dispatcher.hasDelegate(&a));
    EXPECT_FALSE(dispatcher.hasDelegate(&b));
}

TEST_F(TouchDispatcherTest, OffSwitchDropsNewTouchesButEndsClaimedOnes) {
    add("A", 0, true, true);
    dispatcher.touchBegan(1, {0, 0});
    // Switched off while touch 1 is held. The begin of touch 2 and the move of touch 1 are
    // dropped, but the end of touch 1 still arrives, so its holder is not left waiting for a
    // release. Touch 2 was never offered, so its end reaches nobody.
    dispatcher.setDispatchEvents(false);
    dispatcher.touchBegan(2, {0, 0});
    dispatcher.touchMoved(1, {5, 5});
    dispatcher.touchEnded(2, {0, 0});
    dispatcher.touchEnded(1, {5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"A began 1", "A ended 1"}));
    dispatcher.setDispatchEvents(true);
    dispatcher.touchBegan(3, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"A began 3"}));
}

TEST_F(TouchDispatcherTest, RepeatedBeginOfALiveIdCancelsTheStaleTouch) {
    add("A", 0, true, true);
    dispatcher.touchBegan(0, {1, 1});
    // Id 0 is still live, so the old touch is cancelled before the new one is offered. The holder
    // thus sees a complete pair for both touches, and the end belongs to the second.
    dispatcher.touchBegan(0, {2, 2});
    dispatcher.touchEnded(0, {2, 2});
    EXPECT_EQ(take(), (std::vector<std::string>{"A began 0", "A cancelled 0", "A began 0", "A ended 0"}));
}

TEST_F(TouchDispatcherTest, EventsForUnknownTouchesAreIgnored) {
    add("A", 0, true, true);
    // These ids never began, so there are no holders to tell, and asking about them must not
    // create a touch either.
    dispatcher.touchMoved(7, {1, 1});
    dispatcher.touchEnded(8, {1, 1});
    dispatcher.touchCancelled(9);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, NullAndDuplicateRegistrationsAreIgnored) {
    dispatcher.addTargetedDelegate(nullptr, 0, true);
    TouchProbe& a = add("A", 10, true, false);
    // Had the second registration taken effect, A would be asked at -10, before B, or be asked
    // twice. The journal shows it once, after B.
    dispatcher.addTargetedDelegate(&a, -10, true);  // keeps its first priority
    add("B", 0, true, false);
    dispatcher.touchBegan(1, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"B began 1", "A began 1"}));
}

TEST_F(TouchDispatcherTest, ResetForgetsDelegatesAndTouchesAndSwitchesBackOn) {
    TouchProbe& a = add("A", 0, true, true);
    dispatcher.touchBegan(1, {0, 0});
    dispatcher.setDispatchEvents(false);
    // Done with a touch still held and the switch off, so that all three kinds of state have
    // something to lose.
    dispatcher.reset();
    EXPECT_TRUE(dispatcher.isDispatchEvents());
    EXPECT_FALSE(dispatcher.hasDelegate(&a));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
    take();
    // The same probe can register again after a reset, and id 1 starts as a new touch: no cancel
    // for the forgotten one comes first.
    dispatcher.addTargetedDelegate(&a, 0, true);
    dispatcher.touchBegan(1, {0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"A began 1"}));
}

}  // namespace
