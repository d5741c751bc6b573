/*
 * Makes a window with an SDL renderer on it and presents each finished frame there; the batch
 * drawing is left to the base class.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace eng {

std::unique_ptr<SdlRenderer> SdlRenderer::create(const std::string& title, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log("window: cannot create a %dx%d window: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // With vsync, presenting waits for the screen's refresh.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("window: cannot create a renderer: %s", SDL_GetError());
        // No object owns the window yet, so it has to be destroyed here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window)
    : SdlBatchRenderer(renderer, true), m_window(window) {}

SdlRenderer::~SdlRenderer() {
    // The SDL renderer draws into the window, so shutdown() comes before the window goes.
    shutdown();
    SDL_DestroyWindow(m_window);
}

void SdlRenderer::onEndFrame() {
    SDL_RenderPresent(sdlRenderer());
}

}  // namespace eng
