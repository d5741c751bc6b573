#include "engine/render/TexturePage.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

// Pages with room to look in, oldest first so that gaps fill before new
// pages open. Never freed: pages still held at exit may outlive any static.
std::vector<TexturePage*>& livePages() {
    static auto* pages = new std::vector<TexturePage*>();
    return *pages;
}

constexpr int kBytesPerPixel = 4;

std::uint8_t* pixelAt(SDL_Surface* surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * kBytesPerPixel;
}

// The picture at (x, y) of the page, then its edge pixels repeated over the
// gutter on every side (corners included).
void copyWithGutter(SDL_Surface* picture, SDL_Surface* page, int x, int y) {
    const int width = picture->w;
    const int height = picture->h;
    const int g = TexturePage::kGutter;
    for (int row = 0; row < height; ++row) {
        std::uint8_t* line = pixelAt(page, x, y + row);
        std::memcpy(line, pixelAt(picture, 0, row), static_cast<std::size_t>(width) * kBytesPerPixel);
        for (int i = 1; i <= g; ++i) {
            std::memcpy(line - i * kBytesPerPixel, line, kBytesPerPixel);
            std::memcpy(line + (width - 1 + i) * kBytesPerPixel, line + (width - 1) * kBytesPerPixel, kBytesPerPixel);
        }
    }
    const std::size_t paddedBytes = static_cast<std::size_t>(width + 2 * g) * kBytesPerPixel;
    for (int i = 1; i <= g; ++i) {
        std::memcpy(pixelAt(page, x - g, y - i), pixelAt(page, x - g, y), paddedBytes);
        std::memcpy(pixelAt(page, x - g, y + height - 1 + i), pixelAt(page, x - g, y + height - 1), paddedBytes);
    }
}

}  // namespace

bool TexturePage::takes(int width, int height) {
    return width > 0 && height > 0 && width <= kWidest && height <= kHeight - 2 * kGutter;
}

std::size_t TexturePage::liveCount() { return livePages().size(); }

TexturePage::TexturePage(Texture2D* texture) : m_texture(texture), m_packer(kWidth, kHeight) {
    livePages().push_back(this);
}

TexturePage::~TexturePage() {
    std::erase(livePages(), this);
}

SDL_Surface* TexturePage::makeSurface() {
    // Zeroed by calloc rather than cleared by SDL, so the part of a page no
    // picture has reached yet takes no memory.
    constexpr int kPitch = kWidth * kBytesPerPixel;
    void* pixels = SDL_calloc(static_cast<std::size_t>(kHeight), kPitch);
    if (!pixels) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWidth, kHeight, 32, kPitch, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns the pixels from here on: SDL_FreeSurface frees them.
    surface->flags &= ~SDL_PREALLOC;
    return surface;
}

TexturePage* TexturePage::create() {
    static int s_made = 0;
    SDL_Surface* surface = makeSurface();
    Texture2D* texture = surface ? Texture2D::createWithSurface(surface, "page " + std::to_string(++s_made)) : nullptr;
    if (!texture) {
        log("texture page: cannot make a %dx%d page: %s", kWidth, kHeight, SDL_GetError());
        return nullptr;
    }
    return autoreleased(new TexturePage(texture));
}

std::optional<PackedRect> TexturePage::copyIn(SDL_Surface* picture) {
    const std::optional<PackedRect> slot = m_packer.insert(picture->w + 2 * kGutter, picture->h + 2 * kGutter);
    if (!slot) return std::nullopt;
    SDL_Surface* page = m_texture->surface();
    const bool lock = SDL_MUSTLOCK(picture);
    if (lock) SDL_LockSurface(picture);
    copyWithGutter(picture, page, slot->x + kGutter, slot->y + kGutter);
    if (lock) SDL_UnlockSurface(picture);
    m_texture->markPixelsChanged();
    return slot;
}

std::optional<TexturePage::Placement> TexturePage::place(SDL_Surface* picture) {
    if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32 || !takes(picture->w, picture->h)) {
        return std::nullopt;
    }
    const auto placed = [](TexturePage* page, const PackedRect& slot) {
        return Placement{page, slot, slot.x + kGutter, slot.y + kGutter};
    };
    for (TexturePage* page : livePages()) {
        if (const auto slot = page->copyIn(picture)) return placed(page, *slot);
    }
    TexturePage* page = create();
    const auto slot = page ? page->copyIn(picture) : std::nullopt;
    if (!slot) return std::nullopt;
    return placed(page, *slot);
}

void TexturePage::remove(const PackedRect& slot) {
    m_packer.remove(slot);
}

}  // namespace eng
