/*
 * Copies pixels the browser has already decoded, found by path; the encoded bytes and the format
 * are ignored.
 */
#include "host/web/native/WebPictureCodec.h"

#include "host/web/native/WebImports.h"

eng::Image WebPictureCodec::decode(const std::string&, eng::PictureFormat, const std::string& path, std::string& error) {
    int32_t size[2] = {0, 0};
    // The path is tested first, so the page is never asked about an unnamed picture.
    if (path.empty() || lw_picture_size(path.data(), static_cast<int32_t>(path.size()), size) == 0) {
        error = path.empty() ? "cannot decode the picture: the browser decodes content files only"
                             : "cannot decode the picture: the browser could not decode it";
        return {};
    }
    eng::Image image(size[0], size[1]);
    // The image must have its buffer before the page writes into it.
    if (image.empty() || lw_picture_pixels(path.data(), static_cast<int32_t>(path.size()), image.data()) == 0) {
        error = "cannot decode the picture: no memory for its pixels";
        return {};
    }
    return image;
}
