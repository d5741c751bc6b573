#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace contentgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    static Rgba hex(unsigned rgb, double alpha = 1.0);
    Rgba lighter(double amount) const;  // towards white, 0..1
    Rgba darker(double amount) const;   // towards black, 0..1
    Rgba withAlpha(double alpha) const;
};

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 20;
    Rgba fill = Rgba::hex(0xffffff);
    Rgba outline = Rgba::hex(0x3a1d06);
    double outlineWidth = 3;
    bool bold = true;
    Align align = Align::Center;
};

// The house style's drawing kit over one Cairo context: thick dark outlines,
// vertical gradient fills, soft drop shadows and outlined Chinese captions.
// Coordinates are pixels of the picture, origin top-left.
class Painter {
public:
    Painter(cairo_surface_t* surface, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return m_cr; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void save() { cairo_save(m_cr); }
    void restore() { cairo_restore(m_cr); }

    void setColor(const Rgba& c);
    void roundedRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    // Fills the current path with a top-to-bottom gradient between y0 and y1
    // and keeps the path.
    void fillGradient(const Rgba& top, const Rgba& bottom, double y0, double y1);
    void fillRadial(const Rgba& inner, const Rgba& outer, double cx, double cy, double radius);
    void fill(const Rgba& c);
    // Fills the current path with a gradient of several stops (offset, colour)
    // along the line from (x0,y0) to (x1,y1), or out from a centre, and clears it.
    using Stops = std::initializer_list<std::pair<double, Rgba>>;
    void fillLinearStops(double x0, double y0, double x1, double y1, Stops stops);
    void fillRadialStops(double cx, double cy, double radius, Stops stops);
    // Strokes the current path (round joins) and clears it.
    void outline(const Rgba& c, double width);
    // Strokes the current path twice, a wider `edge` line under the `color`
    // one, so that lines get the house outline too; clears the path.
    void strokeOutlined(const Rgba& color, double width, const Rgba& edge, double edgeWidth = 3);
    // A soft shadow under what `path` draws: the path is filled several times,
    // offset and widened, with low alpha.
    void softShadow(const std::function<void()>& path, double dx, double dy, double spread,
                    double strength = 0.35);
    // A glossy highlight over the top half of a rounded box.
    void gloss(double x, double y, double w, double h, double radius);

    // The width text takes at the style's size, outline included.
    double textWidth(const std::string& utf8, const TextStyle& style);
    // Draws text centred vertically on `cy`, shrunk to fit `maxWidth`.
    // Answers the width the text took.
    double text(const std::string& utf8, double x, double cy, double maxWidth, const TextStyle& style);

    // Draws text centred on (cx, cy) with its ink, outline included, filling
    // a box: as tall as the box allows (up to the style's size) and squeezed
    // sideways where it is too wide, never widened.
    void textInBox(const std::string& utf8, double cx, double cy, double boxWidth, double boxHeight,
                   const TextStyle& style);

private:
    // Strokes the current path with the style's outline (when it has one),
    // then fills it with the style's fill.
    void outlineAndFill(const TextStyle& style);

    cairo_t* m_cr;
    int m_width;
    int m_height;
};

}  // namespace contentgen
