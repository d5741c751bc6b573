// The wall the gunner defends, in three builds (stone with sandbags,
// concrete with steel plates, timber palisade), each also in its hit look:
// the same wall with a reddish flash and fresh cracks.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/Rng.h"

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

void sandbags(Painter& p, double top, Rng& rng) {
    for (double x = -14; x < p.width() + 14; x += 30) {
        p.ellipse(x + rng.range(-1, 1), top, 17, 8);
        p.fillGradient(Rgba::hex(0xd8c08a), Rgba::hex(0x8a7040), top - 8, top + 8);
        p.outline(kOutline, 2);
    }
}

void stoneWall(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 16, w, h - 16);
    p.fillGradient(Rgba::hex(0x9a9280), Rgba::hex(0x4a4438), 16, h);
    cairo_new_path(p.cr());
    for (double y = 18; y < h; y += 16) {
        const double shift = static_cast<int>(y / 16) % 2 ? 0 : 20;
        for (double x = -shift; x < w; x += 40) {
            p.roundedRect(x + 1, y, 38, 14, 3);
            const double s = rng.range(-0.07, 0.07);
            p.fill(Rgba{0.6 + s, 0.57 + s, 0.5 + s, 1});
            p.outline(Rgba::hex(0x2a2418), 1.5);
        }
    }
    sandbags(p, 14, rng);
}

void concreteWall(Painter& p) {
    const double w = p.width(), h = p.height();
    for (double x = 0; x < w; x += 100) {
        p.roundedRect(x + 2, 8, 96, h - 10, 6);
        p.fillGradient(Rgba::hex(0xb0b4b0), Rgba::hex(0x5a5e5a), 8, h);
        p.outline(kOutline, 2.5);
        p.roundedRect(x + 14, 26, 72, 22, 3);
        p.fillGradient(Rgba::hex(0x7a868e), Rgba::hex(0x3a444c), 26, 48);
        p.outline(kOutline, 1.5);
        for (double rx : {x + 18, x + 82}) {
            p.ellipse(rx, 30, 2, 2);
            p.fill(Rgba::hex(0xd0d4d8));
            cairo_new_path(p.cr());
        }
        // Hazard stripes on the foot.
        cairo_save(p.cr());
        cairo_rectangle(p.cr(), x + 4, h - 18, 92, 10);
        cairo_clip(p.cr());
        for (double sx = x - 10; sx < x + 100; sx += 16) {
            cairo_move_to(p.cr(), sx, h - 8);
            cairo_line_to(p.cr(), sx + 10, h - 18);
            cairo_line_to(p.cr(), sx + 18, h - 18);
            cairo_line_to(p.cr(), sx + 8, h - 8);
            cairo_close_path(p.cr());
        }
        p.fill(kGold);
        cairo_restore(p.cr());
        cairo_new_path(p.cr());
    }
}

void palisade(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    for (double x = 0; x < w; x += 20) {
        const double top = rng.range(0, 8);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x + 1, h);
        cairo_line_to(p.cr(), x + 1, top + 8);
        cairo_line_to(p.cr(), x + 10, top);
        cairo_line_to(p.cr(), x + 19, top + 8);
        cairo_line_to(p.cr(), x + 19, h);
        cairo_close_path(p.cr());
        const double s = rng.range(-0.08, 0.08);
        p.fillGradient(Rgba{0.62 + s, 0.42 + s, 0.22 + s, 1}, Rgba{0.34 + s, 0.22 + s, 0.1 + s, 1}, 0, h);
        p.outline(kOutline, 2);
    }
    for (double y : {h * 0.35, h * 0.75}) {
        cairo_rectangle(p.cr(), 0, y, w, 7);
        p.fillGradient(Rgba::hex(0x6a4a2a), Rgba::hex(0x3a2612), y, y + 7);
        p.outline(kOutline, 2);
    }
}

// The same wall struck: a red flash that is strongest along the top where
// the blows land and fades before the foot, hot spots where they landed,
// and fresh cracks running down from them (dark, with a lit lower lip).
// Light enough that a wall under constant blows still reads as itself.
void hitLook(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
    p.fillLinearStops(0, 0, 0, h, {{0, Rgba{1, 0.15, 0.05, 0.3}}, {0.45, Rgba{1, 0.15, 0.05, 0.12}}, {0.85, Rgba{1, 0.1, 0.05, 0}}});
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
    for (int i = 0; i < 9; ++i) {
        const double hx = (i + rng.range(0.2, 0.8)) * w / 9, hy = rng.range(14, 22);
        cairo_rectangle(p.cr(), 0, 0, w, h);
        cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
        p.fillRadialStops(hx, hy, 26, {{0, Rgba{1, 0.55, 0.3, 0.55}}, {1, Rgba{1, 0.2, 0.1, 0}}});
        cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
        double x = hx, y = hy;
        cairo_move_to(p.cr(), x, y);
        for (int k = 0; k < 4; ++k) {
            x += rng.range(-9, 9);
            y += rng.range(4, 9);
            cairo_line_to(p.cr(), x, y);
        }
        cairo_move_to(p.cr(), hx, hy);
        cairo_line_to(p.cr(), hx + rng.range(8, 16) * (i % 2 ? 1 : -1), hy + rng.range(3, 8));
        cairo_path_t* crack = cairo_copy_path(p.cr());
        cairo_save(p.cr());
        cairo_translate(p.cr(), 0, 1.2);
        cairo_new_path(p.cr());
        cairo_append_path(p.cr(), crack);
        p.setColor(Rgba{1, 0.85, 0.7, 0.5});
        cairo_set_line_width(p.cr(), 1.2);
        cairo_stroke(p.cr());
        cairo_restore(p.cr());
        cairo_new_path(p.cr());
        cairo_append_path(p.cr(), crack);
        cairo_path_destroy(crack);
        p.setColor(Rgba::hex(0x1a0806));
        cairo_set_line_width(p.cr(), 1.8);
        cairo_stroke(p.cr());
    }
}

void drawWall(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    const int build = n[6] - '0';
    Rng rng("wall" + std::to_string(build));
    switch (build) {
        case 1: stoneWall(p, rng); break;
        case 2: concreteWall(p); break;
        case 3: palisade(p, rng); break;
        default: return fallbackArt().draw(p, request);
    }
    if (n.find("_red") != std::string::npos) {
        Rng cracks("cracks" + std::to_string(build));
        hitLook(p, cracks);
    }
}

}  // namespace

const ArtFamily& wallArt() {
    static const ArtFamily family{"wall", {"wall_*"}, drawWall, __FILE__};
    return family;
}

}  // namespace contentgen
