/*
 * Turns a seed into a stream of script commands that imitates a person's random input. The caller
 * pulls one command at a time; when the queue of pending commands runs dry, one weighted draw
 * picks the next event, whose maker appends all the commands that event needs. The makers share
 * one generator, so the number and order of their draws is part of what a seed reproduces. The
 * event limit is tested only between events, so the last gesture is still delivered to its end.
 */
#include "host/players/Monkey.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Kind = ScriptCommand::Kind;

// How often each event comes, out of 100.
struct Weight {
    int share;
    void (Monkey::*make)();
};

constexpr float kWidth = 800.0f;
constexpr float kHeight = 480.0f;
// A few touches land just off the screen's edge, as a thumb does.
constexpr float kEdge = 20.0f;

}  // namespace

Monkey::Monkey(std::uint64_t events, std::uint64_t seed) : m_events(events), m_random(seed) {}

bool Monkey::next(int screen, ScriptCommand& command) {
    // The limit and the screen are looked at only when a new event starts, so a gesture of several
    // commands counts once, on the screen where it began.
    if (m_pending.empty()) {
        if (m_sent == m_events) return false;
        ++m_sent;
        ++m_counts["screen " + std::to_string(screen)];
        makeEvent();
    }
    command = m_pending.front();
    m_pending.pop_front();
    return true;
}

void Monkey::makeEvent() {
    // The shares must add up to 100 to match the roll of 0 to 99: with a smaller sum some rolls
    // would make nothing, and next would read the front of an empty queue.
    static constexpr Weight kWeights[] = {
        {44, &Monkey::tap},    {10, &Monkey::drag},          {7, &Monkey::press}, {8, &Monkey::fingers},
        {5, &Monkey::backKey}, {3, &Monkey::leaveAndReturn}, {23, &Monkey::pause},
    };
    int roll = std::uniform_int_distribution<int>(0, 99)(m_random);
    // Each share passed over is taken off the roll: 50 is beyond the tap's 44, leaves 6, and that
    // is below the drag's 10.
    for (const Weight& weight : kWeights) {
        if (roll < weight.share) {
            (this->*weight.make)();
            return;
        }
        roll -= weight.share;
    }
}

void Monkey::tap() {
    ++m_counts["tap"];
    add(Kind::Tap, randomPoint());
}

void Monkey::drag() {
    ++m_counts["drag"];
    ScriptCommand command;
    command.kind = Kind::Drag;
    command.at = randomPoint();
    command.to = randomPoint();
    command.seconds = between(0.05, 1.5);
    m_pending.push_back(command);
}

void Monkey::press() {
    ++m_counts["press"];
    const eng::Vec2 at = randomPoint();
    add(Kind::Down, at);
    add(Kind::Wait, {}, 0, between(0.2, 4.0));
    add(Kind::Up, at);
}

// Two or three fingers land, wander a few steps each and lift (or the
// system takes one of them away), in an order of their own.
void Monkey::fingers() {
    ++m_counts["fingers"];
    const int count = std::uniform_int_distribution<int>(2, 3)(m_random);
    eng::Vec2 at[3];
    for (int finger = 0; finger < count; ++finger) {
        at[finger] = randomPoint();
        add(Kind::Down, at[finger], finger + 1);
    }
    const int steps = std::uniform_int_distribution<int>(1, 6)(m_random);
    for (int step = 0; step < steps; ++step) {
        const int finger = std::uniform_int_distribution<int>(0, count - 1)(m_random);
        at[finger] = at[finger] + eng::Vec2{static_cast<float>(between(-60, 60)), static_cast<float>(between(-60, 60))};
        add(Kind::Move, at[finger], finger + 1);
    }
    // Fingers leave from the highest id down, each with one chance in ten of a cancel, which
    // carries no position, in place of an up.
    for (int finger = count - 1; finger >= 0; --finger) {
        if (std::uniform_int_distribution<int>(0, 9)(m_random) == 0) {
            add(Kind::Cancel, {}, finger + 1);
        } else {
            add(Kind::Up, at[finger], finger + 1);
        }
    }
}

void Monkey::backKey() {
    ++m_counts["back"];
    add(Kind::Back);
}

void Monkey::leaveAndReturn() {
    ++m_counts["background"];
    add(Kind::Background);
    add(Kind::Wait, {}, 0, between(0.0, 2.0));
    add(Kind::Foreground);
}

void Monkey::pause() {
    ++m_counts["wait"];
    add(Kind::Wait, {}, 0, between(0.02, 2.5));
}

eng::Vec2 Monkey::randomPoint() {
    // Braces evaluate left to right, so x is drawn before y; swapping them would change what a
    // seed gives.
    return {static_cast<float>(between(-kEdge, kWidth + kEdge)), static_cast<float>(between(-kEdge, kHeight + kEdge))};
}

double Monkey::between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

void Monkey::add(Kind kind, const eng::Vec2& at, int touchId, double seconds) {
    ScriptCommand command;
    command.kind = kind;
    command.at = at;
    command.touchId = touchId;
    command.seconds = seconds;
    m_pending.push_back(command);
}
