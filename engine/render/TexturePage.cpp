#include "engine/render/TexturePage.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Image.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

// Pages with room to look in, oldest first so that gaps fill before new
// pages open. Never freed: pages still held at exit may outlive any static.
std::vector<TexturePage*>& livePages() {
    static auto* pages = new std::vector<TexturePage*>();
    return *pages;
}

constexpr int kBytesPerPixel = Image::kBytesPerPixel;

std::uint8_t* pixelAt(Image& image, int x, int y) {
    return image.row(y) + static_cast<std::size_t>(x) * kBytesPerPixel;
}

// The picture at (x, y) of the page, then its edge pixels repeated over the
// gutter on every side (corners included).
void copyWithGutter(const Image& picture, Image& page, int x, int y) {
    const int width = picture.width();
    const int height = picture.height();
    const int g = TexturePage::kGutter;
    for (int row = 0; row < height; ++row) {
        std::uint8_t* line = pixelAt(page, x, y + row);
        std::memcpy(line, picture.row(row), picture.stride());
        for (int i = 1; i <= g; ++i) {
            std::memcpy(line - i * kBytesPerPixel, line, kBytesPerPixel);
            std::memcpy(line + (width - 1 + i) * kBytesPerPixel, line + (width - 1) * kBytesPerPixel, kBytesPerPixel);
        }
    }
    const std::size_t paddedBytes = static_cast<std::size_t>(width + 2 * g) * kBytesPerPixel;
    for (int i = 1; i <= g; ++i) {
        std::memcpy(pixelAt(page, x - g, y - i), pixelAt(page, x - g, y), paddedBytes);
        std::memcpy(pixelAt(page, x - g, y + height - 1 + i), pixelAt(page, x - g, y + height - 1), paddedBytes);
    }
}

}  // namespace

bool TexturePage::takes(int width, int height) {
    return width > 0 && height > 0 && width <= kWidest && height <= kHeight - 2 * kGutter;
}

std::size_t TexturePage::liveCount() { return livePages().size(); }

TexturePage::TexturePage(Texture2D* texture) : m_texture(texture), m_packer(kWidth, kHeight) {
    livePages().push_back(this);
}

TexturePage::~TexturePage() {
    std::erase(livePages(), this);
}

TexturePage* TexturePage::create() {
    static int s_made = 0;
    // An image's pixels come zeroed from calloc, so the part of a page no
    // picture has reached yet takes no memory.
    Texture2D* texture = Texture2D::createWithImage(Image(kWidth, kHeight), "page " + std::to_string(++s_made));
    if (!texture) {
        log("texture page: no memory for a %dx%d page", kWidth, kHeight);
        return nullptr;
    }
    return autoreleased(new TexturePage(texture));
}

std::optional<PackedRect> TexturePage::copyIn(const Image& picture) {
    const std::optional<PackedRect> slot = m_packer.insert(picture.width() + 2 * kGutter, picture.height() + 2 * kGutter);
    if (!slot) return std::nullopt;
    copyWithGutter(picture, m_texture->changePixels(), slot->x + kGutter, slot->y + kGutter);
    return slot;
}

std::optional<TexturePage::Placement> TexturePage::place(const Image& picture) {
    if (!takes(picture.width(), picture.height())) return std::nullopt;
    const auto placed = [](TexturePage* page, const PackedRect& slot) {
        return Placement{page, slot, slot.x + kGutter, slot.y + kGutter};
    };
    for (TexturePage* page : livePages()) {
        if (const auto slot = page->copyIn(picture)) return placed(page, *slot);
    }
    TexturePage* page = create();
    const auto slot = page ? page->copyIn(picture) : std::nullopt;
    if (!slot) return std::nullopt;
    return placed(page, *slot);
}

void TexturePage::remove(const PackedRect& slot) {
    m_packer.remove(slot);
}

}  // namespace eng
