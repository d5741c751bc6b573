#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlBatchRenderer.h"

struct SDL_Window;

namespace eng {

// Draws into a resizable window through SDL's accelerated renderer (SDL's
// software renderer where there is no GPU). Presents at the end of a frame.
class SdlRenderer : public SdlBatchRenderer {
public:
    // Null, with a log line, when the window or renderer cannot be made.
    static std::unique_ptr<SdlRenderer> create(const std::string& title, int width, int height);
    ~SdlRenderer() override;

    SDL_Window* window() const { return m_window; }

protected:
    void onEndFrame() override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window);

    SDL_Window* m_window = nullptr;
};

}  // namespace eng
