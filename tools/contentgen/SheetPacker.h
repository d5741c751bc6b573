#pragma once

#include <vector>

namespace contentgen {

struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PackedSheet {
    int width = 0;
    int height = 0;
    std::vector<PackedRect> rects;  // in the order of the input sizes
};

// Packs frames into one atlas with shelves of falling height. The same sizes
// always give the same layout. Frames keep a transparent gap so that filtering
// never bleeds one frame into the next.
class SheetPacker {
public:
    static constexpr int kGap = 2;
    static PackedSheet pack(const std::vector<PackedRect>& sizes);

private:
    static PackedSheet packWithWidth(const std::vector<PackedRect>& sizes, int width);
};

}  // namespace contentgen
