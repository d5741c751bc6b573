/*
 * Draws frames into a surface in memory, which can then be read pixel by pixel or saved as a PNG.
 * onEndFrame() brings the surface up to date, so reads belong after the end of a frame.
 */
#include "engine/backends/sdl/SoftwareRenderer.h"

#include <SDL.h>

#include "engine/backends/png/PngWriter.h"
#include "engine/base/Log.h"

namespace eng {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("software renderer: invalid size %dx%d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("software renderer: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("software renderer: cannot create the renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(renderer, surface));
}

SoftwareRenderer::SoftwareRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : SdlBatchRenderer(renderer, false), m_surface(surface) {}

SoftwareRenderer::~SoftwareRenderer() {
    // shutdown() comes first because the SDL renderer draws into this surface.
    shutdown();
    SDL_FreeSurface(m_surface);
}

int SoftwareRenderer::width() const {
    return m_surface->w;
}

int SoftwareRenderer::height() const {
    return m_surface->h;
}

void SoftwareRenderer::onEndFrame() {
    // Commands are queued inside SDL; make sure the pixels are in the surface.
    SDL_RenderFlush(sdlRenderer());
}

Color4B SoftwareRenderer::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {0, 0, 0, 0};
    // The pitch counts bytes, so the row is found through a byte pointer and only then read as
    // 32-bit pixels: with a pitch of 40, pixel (3, 2) starts at byte 2 * 40 + 3 * 4 = 92.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    Color4B color;
    // The surface packs its pixels as ARGB; SDL splits them by the surface's own format.
    SDL_GetRGBA(pixel, m_surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool SoftwareRenderer::savePng(const std::string& path) const {
    return PngWriter::write(m_surface, path);
}

}  // namespace eng
