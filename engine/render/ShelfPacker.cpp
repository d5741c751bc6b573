/*
 * Packs rectangles into rows, tracking the free spans of each row. insert picks a shelf and cuts
 * the rectangle from the left of a gap; remove returns the span and merges it with its neighbours,
 * so a shelf without rectangles is again one gap of full width.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace eng {

ShelfPacker::ShelfPacker(int width, int height) : m_width(width), m_height(height) {}

std::optional<std::size_t> ShelfPacker::gapFor(const Shelf& shelf, int width) {
    for (std::size_t i = 0; i < shelf.gaps.size(); ++i) {
        if (shelf.gaps[i].width >= width) return i;
    }
    return std::nullopt;
}

// A gap used up is erased, so no gap of zero width stays in the list.
PackedRect ShelfPacker::take(Shelf& shelf, std::size_t gap, int width, int height) {
    Gap& free = shelf.gaps[gap];
    const PackedRect rect{free.x, shelf.y, width, height};
    free.x += width;
    free.width -= width;
    if (free.width == 0) shelf.gaps.erase(shelf.gaps.begin() + static_cast<std::ptrdiff_t>(gap));
    return rect;
}

// Merges on both sides: with gaps 0-10 and 30-100, giving back 10-30 leaves the single gap 0-100.
void ShelfPacker::giveBack(Shelf& shelf, int x, int width) {
    auto after = std::find_if(shelf.gaps.begin(), shelf.gaps.end(), [x](const Gap& gap) { return gap.x > x; });
    auto at = shelf.gaps.insert(after, Gap{x, width});
    const auto next = at + 1;
    if (next != shelf.gaps.end() && at->x + at->width == next->x) {
        at->width += next->width;
        shelf.gaps.erase(next);
    }
    if (at != shelf.gaps.begin()) {
        const auto previous = at - 1;
        if (previous->x + previous->width == at->x) {
            previous->width += at->width;
            shelf.gaps.erase(at);
        }
    }
}

bool ShelfPacker::isFree(const Shelf& shelf) const {
    return shelf.gaps.size() == 1 && shelf.gaps.front().width == m_width;
}

std::optional<PackedRect> ShelfPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_width || height > m_height) return std::nullopt;
    Shelf* best = nullptr;
    std::size_t bestGap = 0;
    for (Shelf& shelf : m_shelves) {
        // Only a strictly lower shelf replaces the best, so among equal heights the earliest wins.
        if (shelf.height < height || (best && shelf.height >= best->height)) continue;
        if (const auto gap = gapFor(shelf, width)) {
            best = &shelf;
            bestGap = *gap;
        }
    }
    // A much taller shelf would waste most of its height on this one while
    // there is still room above.
    const bool roomAbove = top() + height <= m_height;
    // For a height of 20, a shelf of 40 is shared, while one of 50 is passed over if a new shelf
    // still fits.
    if (!best || (best->height > kMostWaste * height && roomAbove)) {
        if (!roomAbove) return std::nullopt;
        m_shelves.push_back(Shelf{top(), height, {Gap{0, m_width}}});
        best = &m_shelves.back();
        bestGap = 0;
    }
    ++m_placed;
    return take(*best, bestGap, width, height);
}

// A shelf's y is unique, so it identifies the shelf. Empty shelves below an occupied one keep
// their height and wait for rectangles that fit it.
void ShelfPacker::remove(const PackedRect& rect) {
    const auto shelf = std::find_if(m_shelves.begin(), m_shelves.end(), [&](const Shelf& s) { return s.y == rect.y; });
    if (shelf == m_shelves.end()) return;
    giveBack(*shelf, rect.x, rect.width);
    --m_placed;
    while (!m_shelves.empty() && isFree(m_shelves.back())) m_shelves.pop_back();
}

}  // namespace eng
