#include "game/battle/world/CollisionGrid.h"

#include <algorithm>
#include <cmath>

CollisionGrid::CollisionGrid(float cellSize, const eng::Rect& field)
    : m_cellSize(cellSize),
      m_origin(field.origin),
      m_columns(std::max(1, static_cast<int>(std::ceil(field.size.width / cellSize)))),
      m_rows(std::max(1, static_cast<int>(std::ceil(field.size.height / cellSize)))),
      m_cells(static_cast<std::size_t>(m_columns * m_rows)) {}

void CollisionGrid::clear() {
    for (std::vector<std::size_t>& cell : m_cells) cell.clear();
}

void CollisionGrid::add(std::size_t index, const eng::Rect& area) {
    const Span span = spanOf(area);
    for (int row = span.row0; row <= span.row1; ++row) {
        for (int column = span.column0; column <= span.column1; ++column) {
            m_cells[static_cast<std::size_t>(row * m_columns + column)].push_back(index);
        }
    }
}

// Both edges count as inside, as for the exact test; an area of negative
// size covers the same cells as its mirror, and one with a NaN in it, which
// the exact test finds touching everything, covers them all.
CollisionGrid::Span CollisionGrid::spanOf(const eng::Rect& area) const {
    if (std::isnan(area.origin.x + area.origin.y + area.size.width + area.size.height)) {
        return {0, m_columns - 1, 0, m_rows - 1};
    }
    const float x0 = std::min(area.minX(), area.maxX()) - m_origin.x;
    const float x1 = std::max(area.minX(), area.maxX()) - m_origin.x;
    const float y0 = std::min(area.minY(), area.maxY()) - m_origin.y;
    const float y1 = std::max(area.minY(), area.maxY()) - m_origin.y;
    return {cellOf(x0, m_columns), cellOf(x1, m_columns), cellOf(y0, m_rows), cellOf(y1, m_rows)};
}

int CollisionGrid::cellOf(float offset, int cells) const {
    const float cell = offset / m_cellSize;
    if (cell < 1.0f) return 0;
    if (cell >= static_cast<float>(cells - 1)) return cells - 1;
    return static_cast<int>(cell);
}
