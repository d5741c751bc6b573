#pragma once

#include <functional>
#include <string>

struct HostOptions;

// Starts and stops the game library the way a host shell does: content
// folder, settings store, the bridge methods the game may call, library
// load and the first surface. Both hosts use it.
class GameSession {
public:
    // A method left empty is not registered: the game's calls to it go to
    // the host-call facility's backend (the JVM host's bridge class) or
    // do nothing.
    struct Bridge {
        std::function<void(int, int, int)> doLog;
        std::function<void(const std::string& text, bool flag)> toast;
    };

    GameSession() = default;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // False, with the reason in `error`, when the content or the store
    // cannot be used.
    bool start(const HostOptions& options, const Bridge& bridge, int width, int height, std::string& error);
    // Carries out the start options once the game has started: unlocking
    // and where the start-up leads. False, with the reason in `error`, when
    // the start level is still locked (the run must not go on).
    static bool applyStartOptions(const HostOptions& options, std::string& error);
    // Ends the run: the scene, the application object, the bridge, the store.
    void stop();

private:
    bool m_started = false;
};
