/*
 * Holds a picture's pixels in one packed block and reads, writes, fills and copies them. The sides
 * are set only once the block exists, so an empty image measures 0 by 0 and the bounds checks
 * refuse every coordinate. Moving hands the block over and leaves the source empty in the same
 * way.
 */
#include "engine/base/Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace eng {

void Image::FreeDeleter::operator()(std::uint8_t* pixels) const {
    // The block comes from calloc, so it has to go back through free, not delete.
    std::free(pixels);
}

Image::Image(int width, int height) {
    if (width <= 0 || height <= 0) return;
    auto* pixels = static_cast<std::uint8_t*>(
        std::calloc(static_cast<std::size_t>(height), static_cast<std::size_t>(width) * kBytesPerPixel));
    if (!pixels) return;
    m_pixels.reset(pixels);
    m_width = width;
    m_height = height;
}

Image::Image(Image&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)),
      m_pixels(std::move(other.m_pixels)) {}

Image& Image::operator=(Image&& other) noexcept {
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_pixels = std::move(other.m_pixels);
    return *this;
}

Color4B Image::pixel(int x, int y) const {
    if (!contains(x, y)) return {0, 0, 0, 0};
    const std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * kBytesPerPixel;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, const Color4B& colour) {
    if (!contains(x, y)) return;
    std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * kBytesPerPixel;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Image::fill(const Color4B& colour) {
    if (empty()) return;
    const std::uint8_t bytes[kBytesPerPixel] = {colour.r, colour.g, colour.b, colour.a};
    std::uint8_t* first = row(0);
    // Only the first row is built pixel by pixel; the others are copied from it whole.
    for (int x = 0; x < m_width; ++x) std::memcpy(first + static_cast<std::size_t>(x) * kBytesPerPixel, bytes, kBytesPerPixel);
    for (int y = 1; y < m_height; ++y) std::memcpy(row(y), first, stride());
}

void Image::copyFrom(const Image& source, int x, int y) {
    // Clips the source to this image. A 4x4 source at (-1, 2) on a 10x5 image gives columns 0 to 2
    // and rows 2 to 4, so 12 bytes a row, read from source column 1 and source rows 0 to 2.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + source.width(), m_width);
    const int bottom = std::min(y + source.height(), m_height);
    if (left >= right || top >= bottom) return;
    const std::size_t bytes = static_cast<std::size_t>(right - left) * kBytesPerPixel;
    for (int line = top; line < bottom; ++line) {
        std::memcpy(row(line) + static_cast<std::size_t>(left) * kBytesPerPixel,
                    source.row(line - y) + static_cast<std::size_t>(left - x) * kBytesPerPixel, bytes);
    }
}

Image Image::clone() const {
    // An empty image, or no memory for the copy, gives an empty clone.
    Image copy(m_width, m_height);
    if (!copy.empty()) std::memcpy(copy.data(), data(), byteCount());
    return copy;
}

}  // namespace eng
