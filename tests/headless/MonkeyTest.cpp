/*
 * Draws whole storms of random input from Monkey and checks them as plain lists of commands, with
 * no game running. One test compares storms command by command to show that the seed alone decides
 * them. The other replays a long storm against a small model of fingers down and app in
 * background, so that a gesture left half done shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "host/players/Monkey.h"

namespace {

using Kind = ScriptCommand::Kind;

// Drains the monkey: next fills the command and returns false once the storm is over. The monkey
// is taken by reference so that its counters can be read afterwards.
std::vector<ScriptCommand> wholeStorm(Monkey& monkey, int screen = 2) {
    std::vector<ScriptCommand> commands;
    for (ScriptCommand command; monkey.next(screen, command);) commands.push_back(command);
    return commands;
}

bool same(const ScriptCommand& a, const ScriptCommand& b) {
    return a.kind == b.kind && a.at == b.at && a.to == b.to && a.touchId == b.touchId && a.seconds == b.seconds;
}

TEST(MonkeyTest, TheSameSeedGivesTheSameStormAndAnotherSeedAnother) {
    Monkey first(2000, 11);
    Monkey again(2000, 11);
    Monkey other(2000, 12);
    const auto a = wholeStorm(first);
    const auto b = wholeStorm(again);
    const auto c = wholeStorm(other);
    // Must hold before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(same(a[i], b[i])) << i;
    std::size_t differing = 0;
    // Storms of different seeds may differ in length, so only the part they share is compared.
    for (std::size_t i = 0; i < std::min(a.size(), c.size()); ++i) differing += same(a[i], c[i]) ? 0 : 1;
    EXPECT_GT(differing, a.size() / 2);
}

// Every kind of event comes, each is a gesture a person can make: points
// on or just beside the screen, durations a script accepts, and every
// finger that lands lifts again (or is cancelled).
TEST(MonkeyTest, EventsAreWholeGesturesOfEveryKind) {
    Monkey monkey(5000, 3);
    const auto commands = wholeStorm(monkey, 4);
    EXPECT_EQ(monkey.eventsSent(), 5000u);
    // The counters mix keys for screens with keys for kinds. Every event was asked for on screen
    // 4, so that key alone reaches the total.
    EXPECT_EQ(monkey.counts().at("screen 4"), 5000u);
    std::uint64_t kinds = 0;
    for (const char* kind : {"tap", "drag", "press", "fingers", "back", "background", "wait"}) {
        ASSERT_TRUE(monkey.counts().count(kind)) << kind;
        kinds += monkey.counts().at(kind);
    }
    // The seven kinds add up to all events, so an event is counted under exactly one of them.
    EXPECT_EQ(kinds, 5000u);

    std::set<int> down;
    int backgrounds = 0;
    for (const ScriptCommand& command : commands) {
        for (const eng::Vec2& point : {command.at, command.to}) {
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
            // The slack around the screen makes -420 the least x and 880 the greatest y.
            EXPECT_GE(point.x, -60.0f - 360.0f);
            EXPECT_LE(point.y, 480.0f + 400.0f);
        }
        EXPECT_GE(command.seconds, 0.0);
        EXPECT_LE(command.seconds, 4.0);
        switch (command.kind) {
            case Kind::Down: EXPECT_TRUE(down.insert(command.touchId).second) << "a finger lands twice"; break;
            case Kind::Move: EXPECT_TRUE(down.count(command.touchId)) << "a finger moves without landing"; break;
            case Kind::Up:
            case Kind::Cancel: EXPECT_EQ(down.erase(command.touchId), 1u) << "a finger lifts without landing"; break;
            case Kind::Background: ++backgrounds; break;
            case Kind::Foreground: --backgrounds; break;
            default: break;
        }
        // Checked after every command, so the app neither returns before it left nor leaves twice
        // in a row.
        EXPECT_GE(backgrounds, 0);
        EXPECT_LE(backgrounds, 1);
    }
    EXPECT_TRUE(down.empty());
    EXPECT_EQ(backgrounds, 0);
}

}  // namespace
