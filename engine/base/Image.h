#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/base/Types.h"

namespace eng {

// A picture in memory: 8-bit red, green, blue and alpha bytes in that order
// (straight alpha), rows top first and packed. This is what every platform
// decodes into, draws text into and uploads from. The pixels come zeroed from
// calloc, so a large image whose rows nothing has written yet (a texture
// page) takes no memory for them.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;

    Image() = default;
    // Transparent black; empty when a side is not positive or there is no
    // memory for it.
    Image(int width, int height);

    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels == nullptr; }
    std::size_t stride() const { return static_cast<std::size_t>(m_width) * kBytesPerPixel; }
    std::size_t byteCount() const { return stride() * static_cast<std::size_t>(m_height); }

    std::uint8_t* data() { return m_pixels.get(); }
    const std::uint8_t* data() const { return m_pixels.get(); }
    std::uint8_t* row(int y) { return data() + stride() * static_cast<std::size_t>(y); }
    const std::uint8_t* row(int y) const { return data() + stride() * static_cast<std::size_t>(y); }

    // Transparent black outside the image.
    Color4B pixel(int x, int y) const;
    // Ignored outside the image.
    void setPixel(int x, int y, const Color4B& colour);
    void fill(const Color4B& colour);
    // Copies `source` with its top-left corner at (x, y), replacing what was
    // there (no blending); the part outside this image is cut off.
    void copyFrom(const Image& source, int x, int y);

    Image clone() const;

private:
    struct FreeDeleter {
        void operator()(std::uint8_t* pixels) const;
    };

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<std::uint8_t, FreeDeleter> m_pixels;
};

}  // namespace eng
