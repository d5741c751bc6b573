#pragma once

#include <string>

#include "engine/platform/PictureCodec.h"

// Pictures decoded by the browser (createImageBitmap, no colour management,
// straight alpha) when the page fetched the content; the program takes the
// pixels of the file it names. Bytes that come from no content file cannot
// be decoded here.
class WebPictureCodec : public eng::PictureCodec {
public:
    eng::Image decode(const std::string& bytes, eng::PictureFormat format, const std::string& path,
                      std::string& error) override;
};
