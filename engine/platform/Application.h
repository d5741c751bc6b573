#pragma once

namespace eng {

// The application delegate: the hooks a game implements for launch and for
// the host's lifecycle. One application exists at a time.
class Application {
public:
    Application();
    virtual ~Application();

    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls applicationDidFinishLaunching; the host then drives the frames.
    bool run();
};

}  // namespace eng
