#pragma once

#include <optional>
#include <vector>

namespace eng {

// A rectangle of a packer's area, in whole pixels.
struct PackedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(const PackedRect& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool overlaps(const PackedRect& o) const {
        return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    constexpr bool operator==(const PackedRect& o) const = default;
};

// Places rectangles in a fixed area. The free space is kept as the list of
// the largest free rectangles (they may overlap each other). A rectangle
// goes as far left as it fits, then as low; one taller than half the area
// as far right as it fits. Small pictures so fill the area column by column
// from the left while tall sheets take columns from the right: a tall
// sheet loaded after many small pictures still finds room while the area is
// not full.
// A removed rectangle's space is free again at once, so pictures dropped
// and loaded again (a battle left and retried) need no new area.
class RectPacker {
public:
    RectPacker(int width, int height);

    // Null when no free rectangle can take it, or it is empty.
    std::optional<PackedRect> insert(int width, int height);
    // Takes back a rectangle insert gave.
    void remove(const PackedRect& rect);
    bool empty() const { return m_used.empty(); }

private:
    void cutOut(const PackedRect& used);
    void dropContained();
    void rebuildFree();

    int m_width;
    int m_height;
    std::vector<PackedRect> m_used;
    std::vector<PackedRect> m_free;
};

}  // namespace eng
