/*
 * Tries power-of-two atlas widths from 256 to 4096 and keeps the layout that costs the least area.
 * Each trial fills shelves with the tallest frames first, equal heights staying in input order,
 * and writes each rectangle back at its input index.
 */
#include "tools/contentgen/SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace contentgen {

PackedSheet SheetPacker::packWithWidth(const std::vector<PackedRect>& sizes, int width) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].h > sizes[b].h; });
    PackedSheet sheet;
    sheet.width = width;
    sheet.rects.resize(sizes.size());
    int x = kGap, y = kGap, shelfHeight = 0;
    for (std::size_t index : order) {
        const PackedRect& size = sizes[index];
        // A frame that would leave no gap at the right edge opens a new shelf.
        if (x + size.w + kGap > width) {
            y += shelfHeight + kGap;
            x = kGap;
            shelfHeight = 0;
        }
        sheet.rects[index] = PackedRect{x, y, size.w, size.h};
        x += size.w + kGap;
        shelfHeight = std::max(shelfHeight, size.h);
    }
    sheet.height = y + shelfHeight + kGap;
    return sheet;
}

PackedSheet SheetPacker::pack(const std::vector<PackedRect>& sizes) {
    int widest = 0;
    for (const PackedRect& size : sizes) widest = std::max(widest, size.w);
    PackedSheet best;
    long bestArea = -1;
    for (int width = 256; width <= 4096; width *= 2) {
        // A frame wider than 4092 fits no width, and the result then stays empty, without rects.
        if (width < widest + 2 * kGap) continue;
        PackedSheet sheet = packWithWidth(sizes, width);
        // Height counts as at least half the width: 1024 x 100 costs 1024 x 512.
        const long area = static_cast<long>(sheet.width) * std::max(sheet.height, sheet.width / 2);
        if (bestArea < 0 || area < bestArea) {
            bestArea = area;
            best = sheet;
        }
    }
    return best;
}

}  // namespace contentgen
