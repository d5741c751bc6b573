#pragma once

#include "engine/platform/Application.h"

// The application object: fixes the design space and frame rate and runs
// the game's scene at launch, and carries the host's lifecycle to the
// engine, the audio and the running battle.
class AppDelegate : public eng::Application {
public:
    static constexpr float kDesignWidth = 800.0f;
    static constexpr float kDesignHeight = 480.0f;
    static constexpr double kFrameInterval = 1.0 / 60.0;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
