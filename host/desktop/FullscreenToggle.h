#pragma once

#include <SDL.h>

// F11: the window covers its whole display without a border, and the next
// F11 gives back the border, size and place it had. SDL's own fullscreen
// asks the window manager; with none running, nothing answers, SDL
// believes the window has the display's size while it keeps its own, and
// the picture comes out scaled and cropped with every click off target.
// Moving and sizing a window works with a window manager or without.
class FullscreenToggle {
public:
    void toggle(SDL_Window* window);
    bool isFullscreen() const { return m_fullscreen; }

private:
    bool m_fullscreen = false;
    SDL_Rect m_windowed{};
};
