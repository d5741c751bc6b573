#pragma once

#include <memory>

#include "host/headless/HeadlessDriver.h"

// The game started in this process, as the headless host runs it, on the
// content root and settings store the caller has just set up: the tables
// kept for the process read again from that store, a fresh director under
// the headless driver, the library loaded and its 800 x 480 surface made.
// Ending it shuts the library down and lets go of the start plan, the
// driver, the sprite frames, the pictures, the autoreleased objects, the
// store and the audio backend, so the next game in the process starts
// clean. For the benchmarks, the soak players and the flow tests.
class InProcessGame {
public:
    InProcessGame();
    ~InProcessGame();
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    HeadlessDriver& driver() { return *m_driver; }

private:
    std::unique_ptr<HeadlessDriver> m_driver;
};
