// Pieces of scenery shared by the backgrounds and the comics: night sky,
// moon, ruined skyline, the rampart and the distant horde.
#include "tools/contentgen/art/Scenery.h"

#include "tools/contentgen/HouseStyle.h"

namespace contentgen::scenery {

using namespace house;

void sky(Painter& p, const Rgba& top, const Rgba& horizon, double horizonY) {
    cairo_rectangle(p.cr(), 0, 0, p.width(), horizonY);
    p.fillGradient(top, horizon, 0, horizonY);
    cairo_new_path(p.cr());
}

// Each star takes three values from the caller's generator, so changing the count also changes
// whatever is drawn from it afterwards.
void stars(Painter& p, Rng& rng, int count, double maxY) {
    for (int i = 0; i < count; ++i) {
        p.ellipse(rng.range(0, p.width()), rng.range(0, maxY), 1.2, 1.2);
        p.fill(Rgba{1, 1, 0.9, rng.range(0.3, 0.9)});
        cairo_new_path(p.cr());
    }
}

void moon(Painter& p, double cx, double cy, double r) {
    // The glow goes first, fading to nothing at 2.2 radii; the disc is then painted over its
    // middle, with its brightest point up and to the left.
    p.ellipse(cx, cy, r * 2.2, r * 2.2);
    p.fillRadial(Rgba{1, 0.95, 0.8, 0.25}, Rgba{1, 0.9, 0.7, 0}, cx, cy, r * 2.2);
    cairo_new_path(p.cr());
    p.ellipse(cx, cy, r, r);
    p.fillRadial(Rgba::hex(0xfffbe8), Rgba::hex(0xe8d8a8), cx - r * 0.3, cy - r * 0.3, r * 1.3);
    cairo_new_path(p.cr());
    Rng rng("moon");
    for (int i = 0; i < 5; ++i) {
        // A spot's centre is at most 0.5 r off on each axis, about 0.71 r in all, and its own
        // radius is 0.15 r, so it stays inside the disc.
        p.ellipse(cx + rng.range(-r * 0.5, r * 0.5), cy + rng.range(-r * 0.5, r * 0.5), r * 0.15, r * 0.15);
        p.fill(Rgba::hex(0xd8c898).withAlpha(0.6));
        cairo_new_path(p.cr());
    }
}

// Ruined city blocks along the horizon, some with lit windows.
void skyline(Painter& p, Rng& rng, double baseY, double maxHeight, const Rgba& color, bool windows) {
    for (double x = -10; x < p.width();) {
        const double w = rng.range(30, 80), h = rng.range(maxHeight * 0.35, maxHeight);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x, baseY);
        cairo_line_to(p.cr(), x, baseY - h);
        // Broken tops: a jagged edge on some buildings.
        const int teeth = rng.below(3);
        // y grows downwards, so the added amounts lower the roof. With two teeth and w = 60, dips
        // fall at 10 and 30 and peaks at 20 and 40, before the right corner at 60.
        for (int t = 0; t < teeth; ++t) {
            cairo_line_to(p.cr(), x + w * (t + 0.5) / (teeth + 1), baseY - h + rng.range(4, 18));
            cairo_line_to(p.cr(), x + w * (t + 1.0) / (teeth + 1), baseY - h + rng.range(0, 6));
        }
        cairo_line_to(p.cr(), x + w, baseY - h + rng.range(0, 10));
        cairo_line_to(p.cr(), x + w, baseY);
        cairo_close_path(p.cr());
        p.fill(color);
        cairo_new_path(p.cr());
        if (windows) {
            for (double wy = baseY - h + 12; wy < baseY - 8; wy += 12) {
                for (double wx = x + 6; wx < x + w - 8; wx += 10) {
                    // Every cell takes a draw whether lit or not, so turning windows on also
                    // alters the buildings that follow.
                    if (rng.unit() < 0.12) {
                        cairo_rectangle(p.cr(), wx, wy, 4, 5);
                        p.fill(Rgba::hex(0xffc860).withAlpha(0.8));
                        cairo_new_path(p.cr());
                    }
                }
            }
        }
        // A negative gap overlaps the next block with this one, a positive one lets the sky
        // through. The step is at least 30 - 5 = 25, so the loop keeps advancing.
        x += w + rng.range(-5, 8);
    }
}

// The wall: a long rampart of stone blocks with sandbags on top.
void rampart(Painter& p, double top, double height) {
    const double w = p.width();
    cairo_rectangle(p.cr(), 0, top, w, height);
    p.fillGradient(Rgba::hex(0x8a8270), Rgba::hex(0x4a4438), top, top + height);
    cairo_new_path(p.cr());
    Rng rng("rampart");
    for (double y = top; y < top + height; y += 18) {
        // Even courses start half a 48-pixel block to the left, which staggers the joints.
        const double shift = static_cast<int>((y - top) / 18) % 2 ? 0 : 24;
        for (double x = -shift; x < w; x += 48) {
            p.roundedRect(x + 1, y + 1, 46, 16, 3);
            const double shade = rng.range(-0.08, 0.08);
            p.fill(Rgba{0.55 + shade, 0.52 + shade, 0.45 + shade, 1});
            p.outline(Rgba::hex(0x2a2418), 1.5);
        }
    }
    for (double x = -10; x < w; x += 34) {
        // Bags are 38 wide at a step of 34, so neighbours overlap; each reaches from top - 13 to
        // top + 5 and hides the wall's upper edge.
        p.ellipse(x + 17, top - 4, 19, 9);
        p.fillGradient(Rgba::hex(0xc8b080), Rgba::hex(0x7a6440), top - 13, top + 5);
        p.outline(kOutline, 2);
    }
}

// A shambling zombie seen from afar, arms forward.
void zombieSilhouette(Painter& p, double x, double baseY, double size, const Rgba& color) {
    cairo_new_path(p.cr());
    // A centre at 0.88 and a radius of 0.12 put the top of the head exactly size above the feet.
    // Head and body share one path and one fill.
    p.ellipse(x, baseY - size * 0.88, size * 0.12, size * 0.12);
    cairo_move_to(p.cr(), x - size * 0.15, baseY - size * 0.75);
    cairo_line_to(p.cr(), x + size * 0.15, baseY - size * 0.75);
    cairo_line_to(p.cr(), x + size * 0.12, baseY - size * 0.35);
    cairo_line_to(p.cr(), x + size * 0.18, baseY);
    cairo_line_to(p.cr(), x + size * 0.05, baseY);
    cairo_line_to(p.cr(), x, baseY - size * 0.3);
    cairo_line_to(p.cr(), x - size * 0.08, baseY);
    cairo_line_to(p.cr(), x - size * 0.2, baseY);
    cairo_line_to(p.cr(), x - size * 0.12, baseY - size * 0.35);
    cairo_close_path(p.cr());
    p.fill(color);
    cairo_new_path(p.cr());
    // The arms are open lines, so they are stroked, not filled. Both reach to the right, which is
    // the way the figure faces.
    cairo_move_to(p.cr(), x - size * 0.12, baseY - size * 0.7);
    cairo_line_to(p.cr(), x + size * 0.35, baseY - size * 0.72);
    cairo_move_to(p.cr(), x + size * 0.1, baseY - size * 0.62);
    cairo_line_to(p.cr(), x + size * 0.38, baseY - size * 0.6);
    p.setColor(color);
    cairo_set_line_width(p.cr(), size * 0.07);
    cairo_stroke(p.cr());
}

void vignette(Painter& p, double strength) {
    const double w = p.width(), h = p.height();
    // On an 800 x 480 picture the middle stays clear out to 168 and full strength comes at 496;
    // the corners, about 466 away, get some 0.91 of it.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, strength);
    cairo_set_source(p.cr(), v);
    cairo_paint(p.cr());
    cairo_pattern_destroy(v);
}

}  // namespace contentgen::scenery
