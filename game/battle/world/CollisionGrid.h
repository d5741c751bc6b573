#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Types.h"

// The broad phase of bullets against zombies: the zombies that can be hit in
// this frame are filed, by their index in the battle's list, under every
// cell of a uniform grid that their collide area covers. A bullet then asks
// only the cells its own area covers, and gets the zombie with the lowest
// index that passes the exact test: the one a walk over the whole list in
// order would have found first. Coordinates outside the grid fall into its
// edge cells, so nothing is missed wherever a sprite stands; a grid of one
// cell is that walk over the whole list.
class CollisionGrid {
public:
    // The battlefield and a margin, in cells about a zombie's width.
    static constexpr float kCellSize = 48.0f;
    static constexpr eng::Rect kField{-96.0f, -96.0f, 1008.0f, 672.0f};

    explicit CollisionGrid(float cellSize = kCellSize, const eng::Rect& field = kField);

    // Empties every cell, keeping their room for the next frame.
    void clear();
    // Files a zombie; indices are added in increasing order.
    void add(std::size_t index, const eng::Rect& area);
    // The lowest filed index sharing a cell with `area` for which
    // hits(index) holds, or `none` when there is none.
    template <class Hits>
    std::size_t firstHit(const eng::Rect& area, Hits&& hits, std::size_t none) const {
        const Span span = spanOf(area);
        std::size_t best = none;
        for (int row = span.row0; row <= span.row1; ++row) {
            for (int column = span.column0; column <= span.column1; ++column) {
                // A cell lists its zombies in order: its first hit is its
                // lowest, and nothing past the best found so far can win.
                for (const std::size_t index : m_cells[static_cast<std::size_t>(row * m_columns + column)]) {
                    if (index >= best) break;
                    if (hits(index)) {
                        best = index;
                        break;
                    }
                }
            }
        }
        return best;
    }

private:
    struct Span {
        int column0, column1, row0, row1;
    };
    Span spanOf(const eng::Rect& area) const;
    int cellOf(float offset, int cells) const;

    float m_cellSize;
    eng::Vec2 m_origin;
    int m_columns;
    int m_rows;
    std::vector<std::vector<std::size_t>> m_cells;
};
