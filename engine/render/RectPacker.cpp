#include "engine/render/RectPacker.h"

#include <algorithm>

namespace eng {

RectPacker::RectPacker(int width, int height) : m_width(width), m_height(height) {
    rebuildFree();
}

std::optional<PackedRect> RectPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const bool tall = 2 * height > m_height;
    std::optional<PackedRect> best;
    for (const PackedRect& free : m_free) {
        if (free.width < width || free.height < height) continue;
        const PackedRect at{tall ? free.right() - width : free.x, free.y, width, height};
        // Leftmost, then lowest; a tall one rightmost, then lowest.
        const bool better = !best || (tall ? at.x > best->x : at.x < best->x) || (at.x == best->x && at.y < best->y);
        if (better) best = at;
    }
    if (!best) return std::nullopt;
    m_used.push_back(*best);
    cutOut(*best);
    dropContained();
    return best;
}

void RectPacker::remove(const PackedRect& rect) {
    const auto found = std::find(m_used.begin(), m_used.end(), rect);
    if (found == m_used.end()) return;
    m_used.erase(found);
    rebuildFree();
}

// Every free rectangle the used one overlaps is replaced by the parts of
// it left, right, below and above the used one.
void RectPacker::cutOut(const PackedRect& used) {
    std::vector<PackedRect> kept;
    kept.reserve(m_free.size() + 4);
    for (const PackedRect& free : m_free) {
        if (!free.overlaps(used)) {
            kept.push_back(free);
            continue;
        }
        if (used.x > free.x) kept.push_back({free.x, free.y, used.x - free.x, free.height});
        if (used.right() < free.right()) kept.push_back({used.right(), free.y, free.right() - used.right(), free.height});
        if (used.y > free.y) kept.push_back({free.x, free.y, free.width, used.y - free.y});
        if (used.bottom() < free.bottom()) {
            kept.push_back({free.x, used.bottom(), free.width, free.bottom() - used.bottom()});
        }
    }
    m_free = std::move(kept);
}

void RectPacker::dropContained() {
    for (std::size_t i = 0; i < m_free.size(); ++i) {
        for (std::size_t j = 0; j < m_free.size(); ++j) {
            if (i != j && m_free[j].contains(m_free[i]) && (m_free[i] != m_free[j] || i > j)) {
                m_free.erase(m_free.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
                break;
            }
        }
    }
}

// The largest free rectangles around what is still placed, worked out anew:
// space given back joins the free space beside it.
void RectPacker::rebuildFree() {
    m_free.assign(1, PackedRect{0, 0, m_width, m_height});
    for (const PackedRect& used : m_used) {
        cutOut(used);
        dropContained();
    }
}

}  // namespace eng
