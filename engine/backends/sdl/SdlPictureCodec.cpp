/*
 * Turns the bytes of a PNG or JPEG file into an Image: SDL_image decodes them to a surface, SDL
 * converts that to RGBA bytes where needed, and the rows are copied out. A failure sets the error
 * text and returns an empty Image.
 */
#include "engine/backends/sdl/SdlPictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace eng {

SdlPictureCodec::SdlPictureCodec() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Image SdlPictureCodec::decode(const std::string& bytes, PictureFormat format, const std::string&, std::string& error) {
    // SDL takes the length as an int, so the cast below would cut a larger size.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the picture file is too large";
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return {};
    }
    SDL_Surface* decoded = format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    if (!decoded) {
        error = std::string("cannot decode the picture: ") + IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? decoded
                            : SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // When the conversion fails, rgba is null and so differs from decoded, which is then still
    // freed.
    if (rgba != decoded) SDL_FreeSurface(decoded);
    if (!rgba) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return {};
    }
    Image image(rgba->w, rgba->h);
    if (image.empty()) {
        error = "no memory for the picture's pixels";
    } else {
        // Surface rows lie pitch bytes apart and may be padded, while the image's rows are packed.
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(image.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, image.stride());
        }
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace eng
