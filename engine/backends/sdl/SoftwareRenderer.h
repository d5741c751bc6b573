#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlBatchRenderer.h"

struct SDL_Surface;

namespace eng {

// Draws into an in-memory surface with SDL's software renderer: headless
// screenshots and pixel checks in tests.
class SoftwareRenderer : public SdlBatchRenderer {
public:
    // Null, with a log line, when SDL cannot make the surface or renderer.
    static std::unique_ptr<SoftwareRenderer> create(int width, int height);
    ~SoftwareRenderer() override;

    int width() const;
    int height() const;
    // Pixel of the last drawn frame; (0, 0) is the top-left corner, as in
    // the saved picture. Outside the surface: transparent black.
    Color4B pixelAt(int x, int y) const;
    // False, with a log line, when the file cannot be written.
    bool savePng(const std::string& path) const;

    SDL_Surface* surface() const { return m_surface; }

protected:
    void onEndFrame() override;

private:
    SoftwareRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Surface* m_surface = nullptr;
};

}  // namespace eng
