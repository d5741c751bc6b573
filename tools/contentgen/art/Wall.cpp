// The wall the gunner defends, in three builds (stone with sandbags,
// concrete with steel plates, timber palisade), each also in its hit look
// (the same wall with a reddish flash and fresh cracks) and with the damage
// the game lays over it as its blood runs out.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/Rng.h"

#include <algorithm>
#include <cmath>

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
// One stroke of a crack drawing: its colour and width.
struct CrackStroke {
    Rgba color;
    double width;
};

void strokeCrack(Painter& p, const cairo_path_t* crack, const CrackStroke& stroke) {
    cairo_new_path(p.cr());
    cairo_append_path(p.cr(), crack);
    p.setColor(stroke.color);
    cairo_set_line_width(p.cr(), stroke.width);
    cairo_stroke(p.cr());
}

// The current path as a crack with a lit lip: stroked in the lip's light
// colour moved by (lipX, lipY), where the light catches the broken edge,
// then in the crack's dark colour where it is. Clears the path.
void strokeLitCrack(Painter& p, double lipX, double lipY, const CrackStroke& lip, const CrackStroke& dark) {
    cairo_path_t* crack = cairo_copy_path(p.cr());
    cairo_save(p.cr());
    cairo_translate(p.cr(), lipX, lipY);
    strokeCrack(p, crack, lip);
    cairo_restore(p.cr());
    strokeCrack(p, crack, dark);
    cairo_path_destroy(crack);
}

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
        strokeLitCrack(p, 0, 1.2, {Rgba{1, 0.85, 0.7, 0.5}, 1.2}, {Rgba::hex(0x1a0806), 1.8});
    }
}

// What the blows have done, drawn alone to be laid over the wall: chunks
// knocked out of its top (the broken stone inside, pale and rough, its
// lower lip in shadow), deep cracks running from them to the foot, soot
// round them and rubble fallen in front.
void damage(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    constexpr int kBreaches = 6;
    for (int i = 0; i < kBreaches; ++i) {
        const double cx = (i + rng.range(0.25, 0.75)) * w / kBreaches;
        const double half = rng.range(16, 26), depth = rng.range(20, 34);
        p.ellipse(cx, depth * 0.5, half * 2.2, depth * 1.3);
        p.fillRadialStops(cx, depth * 0.5, half * 2.2, {{0, Rgba{0.1, 0.07, 0.05, 0.55}}, {1, Rgba{0.1, 0.07, 0.05, 0}}});
        // The breach: a jagged bite out of the top edge.
        const auto breach = [&](Rng& shape) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), cx - half, 0);
            constexpr int kTeeth = 7;
            for (int k = 1; k < kTeeth; ++k) {
                const double t = static_cast<double>(k) / kTeeth;
                const double bottom = depth * std::sin(M_PI * t) * shape.range(0.75, 1.1);
                cairo_line_to(p.cr(), cx - half + 2 * half * t + shape.range(-3, 3), bottom);
            }
            cairo_line_to(p.cr(), cx + half, 0);
            cairo_close_path(p.cr());
        };
        // The same jagged edge for the fill and the outline.
        Rng edge = rng;
        breach(edge);
        p.fillGradient(Rgba::hex(0x9a9080), Rgba::hex(0x3e362c), 0, depth);
        edge = rng;
        breach(edge);
        p.outline(kOutline, 2.5);
        rng = edge;
        // Pits in the broken face.
        for (int pit = 0; pit < 4; ++pit) {
            p.ellipse(cx + rng.range(-half * 0.5, half * 0.5), rng.range(3, depth * 0.55), rng.range(2, 4), rng.range(1.5, 3));
            p.fill(Rgba{0.15, 0.11, 0.08, 0.6});
            cairo_new_path(p.cr());
        }
        // Deep cracks from the breach down the face, each with a lit lip.
        for (int c = 0; c < 3; ++c) {
            double x = cx + rng.range(-half * 0.6, half * 0.6), y = depth * rng.range(0.5, 0.8);
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x, y);
            while (y < h - 4) {
                x += rng.range(-10, 10);
                y += rng.range(7, 14);
                cairo_line_to(p.cr(), x, std::min(y, h - 2));
            }
            strokeLitCrack(p, 1.2, 1.5, {Rgba{1, 0.92, 0.8, 0.45}, 1.5}, {Rgba::hex(0x140a06), 3});
        }
        // Rubble knocked off the breach, lying at the wall's foot.
        for (int r = 0; r < 5; ++r) {
            const double rx = cx + rng.range(-half * 1.6, half * 1.6), ry = h - rng.range(4, 10), size = rng.range(3, 6);
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), rx - size, ry + size * 0.6);
            cairo_line_to(p.cr(), rx - size * 0.4, ry - size * 0.7);
            cairo_line_to(p.cr(), rx + size * 0.8, ry - size * 0.4);
            cairo_line_to(p.cr(), rx + size, ry + size * 0.6);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0xa09a8c), Rgba::hex(0x5a5448), ry - size, ry + size);
            cairo_move_to(p.cr(), rx - size, ry + size * 0.6);
            cairo_line_to(p.cr(), rx - size * 0.4, ry - size * 0.7);
            cairo_line_to(p.cr(), rx + size * 0.8, ry - size * 0.4);
            cairo_line_to(p.cr(), rx + size, ry + size * 0.6);
            cairo_close_path(p.cr());
            p.outline(kOutline, 1.5);
        }
    }
}

void drawWall(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    const int build = n[6] - '0';
    if (n.find("_damage") != std::string::npos) {
        Rng blows("damage" + std::to_string(build));
        return damage(p, blows);
    }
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
