#pragma once

#include <string>

#include "engine/base/Image.h"

namespace eng {

enum class PictureFormat { Png, Jpeg };

// Turns the bytes of a picture file into pixels; one implementation per
// platform. PictureDecoder has already checked the format and the size the
// header declares, so a codec never sees a picture larger than it allows.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;
    // `path` is the resolved file the bytes came from, empty for bytes from
    // memory; a platform that decoded its files ahead of time finds them by
    // it. An empty image, with the reason in `error`, when the bytes cannot
    // be decoded. Runs on worker threads where the platform has them.
    virtual Image decode(const std::string& bytes, PictureFormat format, const std::string& path,
                         std::string& error) = 0;
};

}  // namespace eng
