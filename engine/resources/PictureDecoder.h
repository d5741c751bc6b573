#pragma once

#include <string>

struct SDL_Surface;

namespace eng {

// Turns PNG and JPEG bytes into RGBA32 surfaces. The size a picture declares
// is checked before any pixels are allocated, so a hostile header cannot ask
// for gigabytes. Safe on worker threads once prepare() ran.
class PictureDecoder {
public:
    // A side's most pixels: 64 MiB for a square picture at the most, the
    // same bound the content generator keeps its sheets within.
    static constexpr int kMaxSide = 4096;

    // Loads the codecs; call on the main thread before decoding elsewhere.
    static void prepare();

    // The caller owns the surface. Null, with the reason in `error` when
    // given, for anything that is not a decodable PNG or JPEG within the
    // size limit.
    static SDL_Surface* decode(const std::string& bytes, std::string* error = nullptr);
    static SDL_Surface* decodeFile(const std::string& path, std::string* error = nullptr);
};

}  // namespace eng
