#pragma once

#include <memory>
#include <string>

#include "engine/input/InputEvent.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"
#include "host/headless/HeadlessDriver.h"

// The game as the JVM host runs it, behind the native entry points: the
// host says where the content and the settings store are, creates the
// surface, and then every render call runs one frame of the virtual clock
// (1/60 s). Touches come in surface pixels, origin top-left, as a phone's
// touch events have them. Drawing goes to the null renderer; screenshots
// are drawn by the software renderer at the surface's size, so no display
// is needed.
class JvmSession {
public:
    static JvmSession& instance();

    // Before the first surface; empty: the defaults of the `lastwall` program.
    void setPaths(const std::string& contentDir, const std::string& dataDir);
    // The first call starts the game; false, with the reason, when it
    // cannot. Later calls tell the game its context was lost.
    bool surfaceCreated(int width, int height, std::string& error);
    void render();
    void touch(eng::InputEvent::Kind kind, int id, float x, float y);
    // The current screen's id, -1 before the game runs.
    int screen() const;
    bool screenshot(const std::string& path);
    // Ends the game and flushes the store; a later surface starts afresh.
    void shutdown();

    bool started() const { return m_driver != nullptr; }

private:
    HostOptions m_options;
    GameSession m_session;
    std::unique_ptr<HeadlessDriver> m_driver;
};
