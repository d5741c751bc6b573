#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace contentgen {

// A review page: every picture of a folder or every frame of a sheet, one
// row per animation (frames in order), each cell labelled with its name.
class ContactSheet {
public:
    explicit ContactSheet(std::string title);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Takes ownership of `picture` (may be null: the cell says "missing").
    void add(const std::string& label, cairo_surface_t* picture);
    bool write(const std::string& path, std::string& error) const;

    // "enemy_05_walk_side_03.png" and "ui/begin_02.png" -> their animation
    // ("enemy_05_walk_side", "ui/begin"); single pictures are their own.
    static std::string animationOf(const std::string& name);

private:
    struct Cell {
        std::string label;
        cairo_surface_t* picture;
    };
    std::string m_title;
    std::vector<Cell> m_cells;
};

}  // namespace contentgen
