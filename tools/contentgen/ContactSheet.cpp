/*
 * Lays labelled pictures out on one page and writes it as a single picture. Cells are gathered
 * first and nothing is drawn until the page is written, because the cell size depends on the
 * widest picture and the page size on the finished layout. Layout keeps the frames of an animation
 * together where it can, then a second pass paints each cell at its place. The sheet owns the
 * pictures it was given until it is destroyed, so it can be written more than once.
 */
#include "tools/contentgen/ContactSheet.h"

#include "tools/contentgen/Painter.h"
#include "tools/contentgen/PictureFiles.h"

#include <algorithm>
#include <cctype>

namespace contentgen {

namespace {
constexpr int kLabelHeight = 30;
constexpr int kMargin = 10;
constexpr int kTitleHeight = 44;
constexpr int kPageWidth = 1900;  // cells per row follow from this

// Draws squares of 10 pixels in two greys, so that transparent parts of a picture can be seen. The
// clip trims the last squares when the area is no multiple of 10, and save and restore keep it
// from affecting later drawing.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j) {
        for (int i = 0; i * 10 < w; ++i) {
            const double shade = (i + j) % 2 ? 0.78 : 0.9;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}
}  // namespace

ContactSheet::ContactSheet(std::string title) : m_title(std::move(title)) {}

ContactSheet::~ContactSheet() {
    for (Cell& cell : m_cells) {
        if (cell.picture) cairo_surface_destroy(cell.picture);
    }
}

void ContactSheet::add(const std::string& label, cairo_surface_t* picture) { m_cells.push_back(Cell{label, picture}); }

std::string ContactSheet::animationOf(const std::string& name) {
    // A name without a dot is kept whole, as find_last_of then gives npos.
    std::string stem = name.substr(0, name.find_last_of('.'));
    std::size_t end = stem.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(stem[end - 1]))) --end;
    // Only digits after an underscore count as a frame number. "ui/begin_02" ends its digits at 9,
    // finds "_" at 8 and gives "ui/begin"; a name like "hero12" stays as it is, and so does one
    // with no final digits or nothing but digits.
    if (end == stem.size() || end == 0 || stem[end - 1] != '_') return stem;
    return stem.substr(0, end - 1);
}

bool ContactSheet::write(const std::string& path, std::string& error) const {
    // Lay out: a new row at each new animation, wrapping long ones.
    struct Placed {
        const Cell* cell;
        int column, row;
    };
    std::vector<Placed> placed;
    // Pages of big pictures get big cells, so that the art can be judged.
    int widest = 0;
    for (const Cell& cell : m_cells) {
        if (cell.picture) widest = std::max(widest, cairo_image_surface_get_width(cell.picture));
    }
    // A widest picture of 300 gives cells 312 wide with thumbnails 234 high, and 1900 / 312 puts 6
    // cells on a row. The limits keep labels readable for tiny pictures and pages bounded for huge
    // ones.
    const int cellWidth = std::clamp(widest + 12, 200, 420);
    const int thumbHeight = cellWidth * 3 / 4;
    const int cellHeight = thumbHeight + kLabelHeight;
    const int pageCells = std::max(3, kPageWidth / cellWidth);
    // Cells of one animation stay together on a row when they fit; a new
    // animation starts a new row only when it would not fit on the current one.
    std::vector<std::string> groups;
    for (const Cell& cell : m_cells) groups.push_back(animationOf(cell.label));
    // Starting with a full column makes the first cell open row 0 through the same test as any
    // other row.
    int row = -1, column = pageCells, columns = 1;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const bool startsGroup = i == 0 || groups[i] != groups[i - 1];
        int groupSize = 1;
        while (startsGroup && i + groupSize < m_cells.size() && groups[i + groupSize] == groups[i]) ++groupSize;
        // With 9 cells to a row, a group of 4 arriving at column 6 moves to a new row, since 6 + 4
        // > 9. A group of 12 counts as 9, so it starts at column 0 and wraps after its ninth cell.
        if (column >= pageCells || (startsGroup && column + std::min(groupSize, pageCells) > pageCells)) {
            ++row;
            column = 0;
        }
        placed.push_back(Placed{&m_cells[i], column, row});
        ++column;
        columns = std::max(columns, column);
    }
    // The page is only as wide as its fullest row. With no cells row is still -1, which leaves a
    // page of 220 x 64 holding just the title.
    const int width = kMargin * 2 + columns * cellWidth;
    const int height = kTitleHeight + kMargin + (row + 1) * cellHeight + kMargin;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    {
        // The block ends the Painter's life before the page is written and destroyed.
        Painter p(page, width, height);
        cairo_set_source_rgb(p.cr(), 0.16, 0.17, 0.2);
        cairo_paint(p.cr());
        TextStyle title;
        title.size = 24;
        title.align = Align::Left;
        title.outlineWidth = 0;
        p.text(m_title + "  (" + std::to_string(m_cells.size()) + ")", kMargin, kTitleHeight / 2.0, width - 2 * kMargin, title);
        TextStyle label;
        label.size = 12;
        label.bold = false;
        label.outlineWidth = 0;
        label.fill = Rgba::hex(0xe8e8e8);
        for (const Placed& item : placed) {
            const double x = kMargin + item.column * cellWidth;
            const double y = kTitleHeight + kMargin + item.row * cellHeight;
            checkerboard(p.cr(), x + 4, y + 4, cellWidth - 8, thumbHeight - 8);
            std::string caption = item.cell->label;
            if (item.cell->picture) {
                const int pw = cairo_image_surface_get_width(item.cell->picture);
                const int ph = cairo_image_surface_get_height(item.cell->picture);
                // Fits the picture inside the thumbnail with a small border, at most doubled. A
                // 100 x 40 picture in a 200 x 150 cell is scaled by min(2, 1.88, 3.45) = 1.88.
                const double scale = std::min({2.0, (cellWidth - 12.0) / pw, (thumbHeight - 12.0) / ph});
                cairo_save(p.cr());
                // Half of the space left over on each axis goes before the picture, which centres
                // it. The shift comes before the scale, so it is in page pixels.
                cairo_translate(p.cr(), x + (cellWidth - pw * scale) / 2, y + (thumbHeight - ph * scale) / 2);
                cairo_scale(p.cr(), scale, scale);
                cairo_set_source_surface(p.cr(), item.cell->picture, 0, 0);
                cairo_paint(p.cr());
                cairo_restore(p.cr());
                caption += "  " + std::to_string(pw) + "x" + std::to_string(ph);
            } else {
                caption += "  MISSING";
            }
            p.text(caption, x + cellWidth / 2.0, y + thumbHeight + kLabelHeight / 2.0 - 4, cellWidth - 6, label);
        }
    }
    // The page is destroyed whether or not the write worked; on failure the caller gets the reason
    // in error.
    const bool ok = writePicture(page, path, error);
    cairo_surface_destroy(page);
    return ok;
}

}  // namespace contentgen
