#pragma once

struct HostOptions;

// `lastwall`: the game in a resizable 800 x 480 window at the director's
// frame rate, with sound. F11 toggles fullscreen.
class DesktopHost {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;
    // A long stall (a dragged window, a breakpoint) counts as one frame of
    // this length, so the game does not jump.
    static constexpr double kLongestStep = 0.1;

    // Answers the process exit code: 0 when the window closed or the game
    // quit, 1 when it could not start.
    static int run(const HostOptions& options);
};
