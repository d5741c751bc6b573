// The program's icon for desktop menus: a stone wall at dusk with a
// zombie's hand over it, under the gunner's gold crosshair.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"

namespace contentgen {

namespace {

using namespace house;

void sky(Painter& p, double s) {
    p.roundedRect(4 * s, 4 * s, 120 * s, 120 * s, 24 * s);
    p.fillLinearStops(0, 4 * s, 0, 124 * s, {{0, Rgba::hex(0x2b2250)}, {0.6, Rgba::hex(0xb8503a)}, {1, Rgba::hex(0xf0a040)}});
    p.outline(kOutline, 4 * s);
}

void wall(Painter& p, double s) {
    // Bricks are clipped to the same rounded square that sky fills, so the end ones stop at its
    // corners. The save and restore keep the clip to the wall; otherwise the hand and crosshair
    // drawn later would be cut by it too.
    cairo_save(p.cr());
    p.roundedRect(4 * s, 4 * s, 120 * s, 120 * s, 24 * s);
    cairo_clip(p.cr());
    for (int row = 0; row < 3; ++row) {
        const double y = (84 + row * 14) * s;
        // Odd rows start half a 28-point brick to the left to stagger the joints. Row tops fall at
        // 84, 98 and 112, so the last brick ends at 124, the bottom of the square.
        for (double x = (row % 2 ? -14 : 0) * s; x < 128 * s; x += 28 * s) {
            p.roundedRect(x + 1 * s, y, 26 * s, 12 * s, 3 * s);
            p.fillGradient(Rgba::hex(0xa49a86), Rgba::hex(0x5a5244), y, y + 12 * s);
            p.outline(kOutline, 1.5 * s);
        }
    }
    cairo_restore(p.cr());
}

void hand(Painter& p, double s) {
    const Rgba skin = Rgba::hex(0x7fae4a);
    limb(p, {{36 * s, 96 * s}, {40 * s, 76 * s}, {44 * s, 62 * s}}, 13 * s, skin);
    // The tips are in unscaled icon points. All five fingers start at the palm's centre, so the
    // palm is drawn after them to cover their roots.
    for (const Point tip : {Point{30, 42}, Point{39, 36}, Point{48, 36}, Point{56, 42}, Point{60, 56}}) {
        limb(p, {{45 * s, 54 * s}, {tip.x * s, tip.y * s}}, 6 * s, skin);
    }
    p.ellipse(45 * s, 54 * s, 11 * s, 10 * s);
    p.fill(skin);
    p.ellipse(45 * s, 54 * s, 11 * s, 10 * s);
    p.outline(kOutline, 2 * s);
}

void crosshair(Painter& p, double s) {
    const double cx = 82 * s, cy = 52 * s;
    p.ellipse(cx, cy, 22 * s, 22 * s);
    p.strokeOutlined(kGold, 4 * s, kOutline, 2 * s);
    // Unit directions: each hair runs from 12 to 30 points out, crossing the ring at 22 and
    // leaving the middle open.
    for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        cairo_move_to(p.cr(), cx + d.x * 12 * s, cy + d.y * 12 * s);
        cairo_line_to(p.cr(), cx + d.x * 30 * s, cy + d.y * 30 * s);
    }
    p.strokeOutlined(kGold, 4 * s, kOutline, 2 * s);
}

void drawIcon(Painter& p, const ArtRequest&) {
    // Drawn on a 128-point square, scaled to the picture.
    const double s = p.width() / 128.0;
    sky(p, s);
    wall(p, s);
    hand(p, s);
    crosshair(p, s);
}

}  // namespace

const ArtFamily& iconArt() {
    static const ArtFamily family{"icon", {"icon/*"}, drawIcon, __FILE__};
    return family;
}

}  // namespace contentgen
