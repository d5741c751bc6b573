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
    constexpr bool operator==(const PackedRect& o) const = default;
};

// Places rectangles in a fixed area on shelves: rows as tall as the first
// rectangle that opened them, filled left to right. A rectangle goes on the
// shelf that wastes the least height and has a gap wide enough, else on a
// new shelf above the last. Removed rectangles give their width back to
// their shelf, and empty shelves at the top give their height back, so a
// set of pictures dropped and loaded again (a battle left and retried)
// lands where it was instead of needing a new area.
class ShelfPacker {
public:
    ShelfPacker(int width, int height);

    // Null when no room is left, or the rectangle is empty or larger than
    // the whole area.
    std::optional<PackedRect> insert(int width, int height);
    // Takes back a rectangle insert gave.
    void remove(const PackedRect& rect);
    bool empty() const { return m_placed == 0; }

private:
    // A shelf more than this many times a rectangle's height takes it only
    // when no new shelf fits.
    static constexpr int kMostWaste = 2;

    struct Gap {
        int x = 0;
        int width = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Gap> gaps;  // free spans, sorted by x, never touching
    };

    static std::optional<std::size_t> gapFor(const Shelf& shelf, int width);
    static PackedRect take(Shelf& shelf, std::size_t gap, int width, int height);
    static void giveBack(Shelf& shelf, int x, int width);
    bool isFree(const Shelf& shelf) const;
    int top() const { return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height; }

    int m_width;
    int m_height;
    std::vector<Shelf> m_shelves;  // bottom to top
    int m_placed = 0;
};

}  // namespace eng
