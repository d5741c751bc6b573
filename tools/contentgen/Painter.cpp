/*
 * Draws shapes, gradients, shadows and captions through one Cairo context. The context's current
 * path is the shared state: roundedRect and ellipse add to it, and the fill and stroke methods
 * then paint it. fill, fillGradient and fillRadial keep the path so that an outline can follow,
 * while the stop-based fills, outline and strokeOutlined use it up. The text methods lay glyphs as
 * a path with Pango and finish in outlineAndFill, dropping any path that was there before.
 */
#include "tools/contentgen/Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {
constexpr const char* kFont = "WenQuanYi Micro Hei";

// The house face at the style's weight; the caller sets the size and frees it.
PangoFontDescription* houseFont(const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFont);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return font;
}
}  // namespace

// Splits 0xRRGGBB into channels from 0 to 1: 0x3a1d06 gives 58/255, 29/255 and 6/255, about 0.227,
// 0.114 and 0.024.
Rgba Rgba::hex(unsigned rgb, double alpha) {
    return Rgba{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Moves each channel by a share of its distance to 1, so 0.2 lightened by 0.5 becomes 0.6. Alpha
// is kept.
Rgba Rgba::lighter(double amount) const {
    return Rgba{r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Rgba Rgba::darker(double amount) const {
    return Rgba{r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

Rgba Rgba::withAlpha(double alpha) const { return Rgba{r, g, b, alpha}; }

Painter::Painter(cairo_surface_t* surface, int width, int height)
    : m_cr(cairo_create(surface)), m_width(width), m_height(height) {
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() { cairo_destroy(m_cr); }

void Painter::setColor(const Rgba& c) { cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a); }

void Painter::roundedRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, or the corner arcs would overlap: a 100 x 20 box
    // asked for 30 gets 10 and ends in half circles.
    double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, Cairo would join the first arc by a line to wherever the path last
    // ended. The straight sides come from that same joining between the four arcs.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    // A zero radius would make the matrix impossible to invert and put the context into an error
    // state, hence the small floor.
    cairo_scale(m_cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore, but the scaling does not, so a later outline is equally thick
    // all round.
    cairo_restore(m_cr);
}

void Painter::fillGradient(const Rgba& top, const Rgba& bottom, double y0, double y1) {
    // Only y matters for a vertical gradient. Above y0 and below y1 the end colours carry on.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(m_cr, gradient);
    cairo_fill_preserve(m_cr);
    // The context holds its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(gradient);
}

void Painter::fillRadial(const Rgba& inner, const Rgba& outer, double cx, double cy, double radius) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(m_cr, gradient);
    cairo_fill_preserve(m_cr);
    cairo_pattern_destroy(gradient);
}

void Painter::fill(const Rgba& c) {
    setColor(c);
    cairo_fill_preserve(m_cr);
}

void Painter::fillLinearStops(double x0, double y0, double x1, double y1, Stops stops) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
    cairo_set_source(m_cr, gradient);
    // Clears the path, unlike fillGradient, so an outline afterwards needs the shape laid again.
    cairo_fill(m_cr);
    cairo_pattern_destroy(gradient);
}

void Painter::fillRadialStops(double cx, double cy, double radius, Stops stops) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
    cairo_set_source(m_cr, gradient);
    cairo_fill(m_cr);
    cairo_pattern_destroy(gradient);
}

void Painter::strokeOutlined(const Rgba& color, double width, const Rgba& edge, double edgeWidth) {
    setColor(edge);
    // edgeWidth is the total for both sides: a line of 4 with an edge of 3 is first stroked 7
    // wide, leaving 1.5 visible on each side.
    cairo_set_line_width(m_cr, width + edgeWidth);
    cairo_stroke_preserve(m_cr);
    setColor(color);
    cairo_set_line_width(m_cr, width);
    cairo_stroke(m_cr);
}

void Painter::outline(const Rgba& c, double width) {
    setColor(c);
    cairo_set_line_width(m_cr, width);
    cairo_stroke(m_cr);
}

void Painter::softShadow(const std::function<void()>& path, double dx, double dy, double spread,
                         double strength) {
    cairo_save(m_cr);
    cairo_translate(m_cr, dx, dy);
    // A spread of 6 gives six passes with pens from 12 down to 2 wide, reaching 6 to 1 pixels
    // outside the shape. Only the first pass touches the outermost pixel and all six touch the one
    // at the edge, which makes the shadow fade outwards.
    const int steps = std::max(1, static_cast<int>(spread));
    for (int i = steps; i >= 1; --i) {
        cairo_new_path(m_cr);
        // Called once per pass under the shifted origin, so the callback should only lay a path
        // and give the same one each time.
        path();
        cairo_set_source_rgba(m_cr, 0, 0, 0, strength / steps);
        cairo_set_line_width(m_cr, 2.0 * i);
        cairo_stroke_preserve(m_cr);
        cairo_fill(m_cr);
    }
    cairo_restore(m_cr);
    cairo_new_path(m_cr);
}

void Painter::gloss(double x, double y, double w, double h, double radius) {
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    // For a 100 x 40 box the highlight is 94 x 18, inset 3 at the sides and 2 at the top.
    roundedRect(x + 3, y + 2, w - 6, h * 0.45, radius * 0.8);
    fillGradient(Rgba{1, 1, 1, 0.55}, Rgba{1, 1, 1, 0.05}, y + 2, y + 2 + h * 0.45);
    // fillGradient keeps its path, and restoring does not remove it, so it is cleared by hand.
    cairo_new_path(m_cr);
    cairo_restore(m_cr);
}

void Painter::outlineAndFill(const TextStyle& style) {
    if (style.outlineWidth > 0) {
        setColor(style.outline);
        // The pen is centred on the glyph's edge, so it is doubled to leave outlineWidth outside.
        // The fill comes second to cover the inner half.
        cairo_set_line_width(m_cr, style.outlineWidth * 2);
        cairo_stroke_preserve(m_cr);
    }
    setColor(style.fill);
    cairo_fill(m_cr);
}

double Painter::textWidth(const std::string& utf8, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(m_cr);
    PangoFontDescription* font = houseFont(style);
    // An absolute size is in pixels, independent of the screen resolution Pango assumes.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    pango_font_description_free(font);
    g_object_unref(layout);
    return w + 2 * style.outlineWidth;
}

double Painter::text(const std::string& utf8, double x, double cy, double maxWidth, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(m_cr);
    PangoFontDescription* font = houseFont(style);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    pango_layout_set_alignment(layout, style.align == Align::Left     ? PANGO_ALIGN_LEFT
                                       : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
    double size = style.size;
    int w = 0, h = 0;
    for (;;) {
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_get_pixel_size(layout, &w, &h);
        // The outline is stroked half outside the glyphs, on both sides.
        if (w <= maxWidth - 2 * style.outlineWidth || size <= 6) break;
        size *= 0.92;
    }
    // x is the left edge, right edge or centre by alignment: at x 200, a width of 80 starts at
    // 200, 120 or 160.
    double left = style.align == Align::Left ? x : style.align == Align::Right ? x - w : x - w / 2.0;
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, left, cy - h / 2.0);
    pango_cairo_layout_path(m_cr, layout);
    outlineAndFill(style);
    cairo_restore(m_cr);
    pango_font_description_free(font);
    g_object_unref(layout);
    // The outline is left out of this width, whereas textWidth adds it.
    return w;
}

void Painter::textInBox(const std::string& utf8, double cx, double cy, double boxWidth, double boxHeight,
                        const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(m_cr);
    PangoFontDescription* font = houseFont(style);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    PangoRectangle ink{};
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    const double roomX = boxWidth - 2 * style.outlineWidth, roomY = boxHeight - 2 * style.outlineWidth;
    // Blank text has no ink, so the divisors are at least 1. With ink of 200 x 30, a 126 x 26 box
    // and an outline of 3, the room is 120 x 20, scaleY is 0.667 and scaleX drops to 0.6.
    const double scaleY = std::min(1.0, roomY / std::max(1, ink.height));
    const double scaleX = std::min(scaleY, roomX / std::max(1, ink.width));
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    // The path is laid in the squeezed space, the outline stroked in the
    // picture's own, so it is as thick on every side.
    cairo_save(m_cr);
    cairo_translate(m_cr, cx, cy);
    cairo_scale(m_cr, scaleX, scaleY);
    // The ink rectangle is offset within the layout, so its own centre is what gets moved to the
    // origin, now at (cx, cy).
    cairo_move_to(m_cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    pango_cairo_layout_path(m_cr, layout);
    cairo_restore(m_cr);
    outlineAndFill(style);
    cairo_restore(m_cr);
    pango_font_description_free(font);
    g_object_unref(layout);
}

}  // namespace contentgen
