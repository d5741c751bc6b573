#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "host/headless/ScriptCommand.h"

// The random storm (`--monkey N --seed S`): N input events a person could
// make, in random order and at random places: taps, drags, presses held for
// a while, two or three fingers at once, the back key, leaving for the
// background and coming back, and pauses. Each event is the script commands
// that make it, so the headless host plays them as it plays a script. The
// same seed gives the same storm; the monkey sees only the screen id,
// through the game's read-only view, to count where its events landed.
class Monkey {
public:
    // A storm of this many events at most (a documented bound).
    static constexpr std::uint64_t kMostEvents = 100000000;

    Monkey(std::uint64_t events, std::uint64_t seed);

    // The next command; false once every event was sent. `screen` is the
    // screen in front, counted for the event that starts now.
    bool next(int screen, ScriptCommand& command);

    std::uint64_t eventsSent() const { return m_sent; }
    // Events by kind ("tap", "drag", ...) and by the screen they started on
    // ("screen 2", ...).
    const std::map<std::string, std::uint64_t>& counts() const { return m_counts; }

private:
    void makeEvent();
    void tap();
    void drag();
    void press();
    void fingers();
    void backKey();
    void leaveAndReturn();
    void pause();

    eng::Vec2 randomPoint();
    double between(double low, double high);
    void add(ScriptCommand::Kind kind, const eng::Vec2& at = {}, int touchId = 0, double seconds = 0.0);

    std::uint64_t m_events;
    std::uint64_t m_sent = 0;
    std::mt19937_64 m_random;
    std::deque<ScriptCommand> m_pending;
    std::map<std::string, std::uint64_t> m_counts;
};
