/*
 * Moves pictures between Cairo surfaces and image files. PNG goes out through Cairo itself, JPEG
 * through an SDL surface, and reading goes through SDL_image for either format. The two libraries
 * differ in how they store colour under transparency: Cairo multiplies it by alpha and SDL's
 * ARGB8888 does not, so each direction converts the pixels.
 */
#include "tools/contentgen/PictureFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace contentgen {

namespace {
constexpr int kJpegQuality = 90;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length test comes first, because the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool writePicture(cairo_surface_t* surface, const std::string& path, std::string& error) {
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    // The match is case-sensitive, so any other ending, .JPG included, is written as PNG.
    if (!endsWith(path, ".jpg")) {
        cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
        if (status != CAIRO_STATUS_SUCCESS) error = path + ": " + cairo_status_to_string(status);
        return status == CAIRO_STATUS_SUCCESS;
    }
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Premultiplied ARGB over black is just the colour channels with full alpha.
    std::vector<std::uint32_t> opaque(static_cast<std::size_t>(width) * height);
    // Source rows are stride bytes apart, which may exceed width * 4, while the copy is packed
    // tight. Half-transparent red, 0x80800000, becomes 0xff800000.
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) opaque[y * width + x] = row[x] | 0xff000000u;
    }
    // The SDL surface borrows the vector's memory, so the vector has to outlive it, and freeing
    // the surface leaves the pixels alone.
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!sdl) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SaveJPG(sdl, path.c_str(), kJpegQuality) == 0;
    if (!ok) error = path + ": " + IMG_GetError();
    SDL_FreeSurface(sdl);
    return ok;
}

// The caller owns the returned surface and releases it with cairo_surface_destroy.
cairo_surface_t* readPicture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < argb->h; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(out + y * stride);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t p = src[x];
            const std::uint32_t a = p >> 24;
            // Multiplies a channel by alpha, rounding to nearest: 200 at alpha 128 gives 25727 /
            // 255, so 100. Full alpha leaves the channel unchanged and zero alpha clears it.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            dst[x] = (a << 24) | (pre((p >> 16) & 0xff) << 16) | (pre((p >> 8) & 0xff) << 8) | pre(p & 0xff);
        }
    }
    // Tells Cairo that the pixels were changed without its drawing calls.
    cairo_surface_mark_dirty(surface);
    SDL_FreeSurface(argb);
    return surface;
}

}  // namespace contentgen
