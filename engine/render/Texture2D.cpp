#include "engine/render/Texture2D.h"

#include <SDL.h>

namespace eng {

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    Texture2D* texture = new Texture2D();
    texture->m_name = name;
    texture->m_surface = surface;
    texture->m_width = surface->w;
    texture->m_height = surface->h;
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    SDL_FreeSurface(m_surface);
}

}  // namespace eng
