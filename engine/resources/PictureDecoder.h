#pragma once

#include <string>

#include "engine/base/Image.h"

namespace eng {

// Turns PNG and JPEG bytes into images through the platform's picture codec.
// The size a picture declares is checked before any pixels are allocated, so
// a hostile header cannot ask for gigabytes. Safe on worker threads.
class PictureDecoder {
public:
    // A side's most pixels: 64 MiB for a square picture at the most, the
    // same bound the content generator keeps its sheets within.
    static constexpr int kMaxSide = 4096;

    // An empty image, with the reason in `error` when given, for anything
    // that is not a decodable PNG or JPEG within the size limit. `path` names
    // the file the bytes came from, if any.
    static Image decode(const std::string& bytes, std::string* error = nullptr, const std::string& path = "");
    static Image decodeFile(const std::string& path, std::string* error = nullptr);
};

}  // namespace eng
