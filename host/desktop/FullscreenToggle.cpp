/*
 * Switches a window between covering its display and its former place, saving the border-box
 * position and size on the way in and restoring them on the way out.
 */
#include "host/desktop/FullscreenToggle.h"

void FullscreenToggle::toggle(SDL_Window* window) {
    if (m_fullscreen) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, m_windowed.w, m_windowed.h);
        SDL_SetWindowPosition(window, m_windowed.x, m_windowed.y);
        m_fullscreen = false;
        return;
    }
    SDL_Rect display{};
    // Nothing has changed yet, so a failed query leaves window and flag as they were.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
    SDL_GetWindowPosition(window, &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(window, &m_windowed.w, &m_windowed.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    m_fullscreen = true;
}
