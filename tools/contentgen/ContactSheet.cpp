#include "ContactSheet.h"

#include "Painter.h"
#include "PictureFiles.h"

#include <algorithm>
#include <cctype>

namespace contentgen {

namespace {
constexpr int kCellWidth = 200;
constexpr int kThumbHeight = 150;
constexpr int kLabelHeight = 30;
constexpr int kMargin = 10;
constexpr int kTitleHeight = 44;
constexpr int kPageCells = 8;  // cells per row before a long animation wraps
constexpr int kCellHeight = kThumbHeight + kLabelHeight;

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
    std::string stem = name.substr(0, name.find_last_of('.'));
    std::size_t end = stem.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(stem[end - 1]))) --end;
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
    int row = -1, column = 0, columns = 1;
    std::string lastGroup;
    for (const Cell& cell : m_cells) {
        const std::string animation = animationOf(cell.label);
        const bool single = animation == cell.label.substr(0, cell.label.find_last_of('.'));
        // Single pictures share rows; each animation starts its own.
        const std::string group = single ? std::string() : animation;
        if (row < 0 || column >= kPageCells || group != lastGroup) {
            ++row;
            column = 0;
        }
        lastGroup = group;
        placed.push_back(Placed{&cell, column, row});
        ++column;
        columns = std::max(columns, column);
    }
    const int width = kMargin * 2 + columns * kCellWidth;
    const int height = kTitleHeight + kMargin + (row + 1) * kCellHeight + kMargin;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    {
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
            const double x = kMargin + item.column * kCellWidth;
            const double y = kTitleHeight + kMargin + item.row * kCellHeight;
            checkerboard(p.cr(), x + 4, y + 4, kCellWidth - 8, kThumbHeight - 8);
            std::string caption = item.cell->label;
            if (item.cell->picture) {
                const int pw = cairo_image_surface_get_width(item.cell->picture);
                const int ph = cairo_image_surface_get_height(item.cell->picture);
                const double scale = std::min({2.0, (kCellWidth - 12.0) / pw, (kThumbHeight - 12.0) / ph});
                cairo_save(p.cr());
                cairo_translate(p.cr(), x + (kCellWidth - pw * scale) / 2, y + (kThumbHeight - ph * scale) / 2);
                cairo_scale(p.cr(), scale, scale);
                cairo_set_source_surface(p.cr(), item.cell->picture, 0, 0);
                cairo_paint(p.cr());
                cairo_restore(p.cr());
                caption += "  " + std::to_string(pw) + "x" + std::to_string(ph);
            } else {
                caption += "  MISSING";
            }
            p.text(caption, x + kCellWidth / 2.0, y + kThumbHeight + kLabelHeight / 2.0 - 4, kCellWidth - 6, label);
        }
    }
    const bool ok = writePicture(page, path, error);
    cairo_surface_destroy(page);
    return ok;
}

}  // namespace contentgen
