#pragma once

#include "engine/platform/PictureCodec.h"

namespace eng {

// PNG and JPEG through SDL_image, for desktop, headless and the JVM.
class SdlPictureCodec : public PictureCodec {
public:
    // Loads the codecs, so that worker threads never race to load them.
    SdlPictureCodec();
    Image decode(const std::string& bytes, PictureFormat format, const std::string& path, std::string& error) override;
};

}  // namespace eng
