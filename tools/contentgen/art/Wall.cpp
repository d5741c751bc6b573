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

// Paints the wall pictures a request asks for by name. wallArt hands out the family whose draw
// function, drawWall, reads the build from the name, runs that build's painter and, if the name
// contains "_red", lays hitLook over the result. That order matters, because the flash tints only
// pixels already painted. The painters share the Painter's current path, so a finished shape must
// be cleared before the next one starts.
const ArtFamily& fallbackArt();

namespace {

using namespace house;

// Each build is a rampart seen from behind and above, as the gunner sees
// it: a parapet across the top (what the zombies beat on), and under it the
// walkway he stands on, warm boards a little lighter than his guns' dark
// steel, so a gun held low still shows against them. The parapet casts its
// shadow on the boards, and the gunner his own at the middle, where he
// always stands.
constexpr double kParapetFoot = 46;
constexpr double kGunnerX = 400;

void walkway(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, kParapetFoot - 4, w, h - kParapetFoot + 4);
    p.fill(Rgba::hex(0x2a1c10));
    // Nearer boards look wider: 8, 9, 10, 11 points from the parapet down.
    double y = kParapetFoot - 2;
    for (int row = 0; y < h; ++row) {
        const double boardHeight = 8 + row;
        for (double x = -rng.range(0, 120); x < w; ) {
            const double length = rng.range(110, 190);
            const double s = rng.range(-0.05, 0.05);
            const double dim = 0.03 * row;
            p.roundedRect(x + 1, y + 1, length - 2, boardHeight - 2, 2);
            p.fillGradient(Rgba{0.7 + s - dim, 0.52 + s - dim, 0.32 + s - dim, 1},
                           Rgba{0.5 + s - dim, 0.35 + s - dim, 0.2 + s - dim, 1}, y, y + boardHeight);
            p.outline(Rgba::hex(0x24160a), 1);
            // Grain along the board.
            for (int g = 0; g < 2; ++g) {
                const double gy = y + boardHeight * rng.range(0.35, 0.7);
                const double gx = x + rng.range(8, length * 0.5);
                cairo_move_to(p.cr(), gx, gy);
                cairo_curve_to(p.cr(), gx + 15, gy - 0.8, gx + 30, gy + 0.8, gx + rng.range(40, length * 0.45), gy);
                p.outline(Rgba{0.22, 0.13, 0.05, 0.45}, 0.9);
            }
            x += length;
        }
        y += boardHeight;
    }
    // The parapet's shadow across the boards' far edge.
    cairo_rectangle(p.cr(), 0, kParapetFoot - 2, w, 12);
    p.fillLinearStops(0, kParapetFoot - 2, 0, kParapetFoot + 10, {{0, Rgba{0.05, 0.03, 0.02, 0.75}}, {1, Rgba{0.05, 0.03, 0.02, 0}}});
    // The gunner's own shadow where he stands.
    p.ellipse(kGunnerX, h - 14, 78, 16);
    p.fillRadialStops(kGunnerX, h - 14, 78, {{0, Rgba{0.05, 0.03, 0.02, 0.55}}, {0.7, Rgba{0.05, 0.03, 0.02, 0.3}}, {1, Rgba{0.05, 0.03, 0.02, 0}}});
    // Spent brass round his feet.
    for (int c = 0; c < 9; ++c) {
        const double cx = kGunnerX + rng.range(-95, 95), cy = rng.range(kParapetFoot + 8, h - 4);
        cairo_save(p.cr());
        cairo_translate(p.cr(), cx, cy);
        cairo_rotate(p.cr(), rng.range(0, M_PI));
        p.roundedRect(-3, -1.2, 6, 2.4, 1);
        p.fillGradient(Rgba::hex(0xffe08a), Rgba::hex(0xa87a28), -1.2, 1.2);
        p.outline(Rgba::hex(0x3a2408), 0.8);
        cairo_restore(p.cr());
    }
}

// Sandbags along the parapet's top: plump, lit from above, each with its
// tie and seam, every other one a little higher so the row is not a ruler.
void sandbags(Painter& p, double top, Rng& rng) {
    for (double x = -14; x < p.width() + 14; x += 30) {
        const double cx = x + rng.range(-1.5, 1.5), cy = top + rng.range(-1.2, 1.2);
        p.softShadow([&] { p.ellipse(cx, cy, 17, 8); }, 0, 2.5, 3, 0.3);
        p.ellipse(cx, cy, 17, 8);
        p.fillRadialStops(cx - 4, cy - 4, 21, {{0, Rgba::hex(0xeedcaa)}, {0.55, Rgba::hex(0xc8ac72)}, {1, Rgba::hex(0x7e6436)}});
        p.ellipse(cx, cy, 17, 8);
        p.outline(kOutline, 2);
        // The seam along the bag and its tied end.
        cairo_move_to(p.cr(), cx - 12, cy + 1.5);
        cairo_curve_to(p.cr(), cx - 4, cy + 3.5, cx + 4, cy + 3.5, cx + 12, cy + 1.5);
        p.outline(Rgba{0.35, 0.26, 0.12, 0.55}, 1);
        cairo_move_to(p.cr(), cx + 13, cy - 3);
        cairo_line_to(p.cr(), cx + 15, cy);
        cairo_line_to(p.cr(), cx + 13, cy + 3);
        p.outline(Rgba{0.3, 0.22, 0.1, 0.7}, 1.2);
    }
}

void stoneWall(Painter& p, Rng& rng) {
    const double w = p.width();
    walkway(p, rng);
    // The parapet's inner face: three courses of dressed stone over a dark
    // mortar bed, the top course lit, the foot in the walkway's shade.
    cairo_rectangle(p.cr(), 0, 10, w, kParapetFoot - 10);
    p.fillGradient(Rgba::hex(0x5a5244), Rgba::hex(0x2e2820), 10, kParapetFoot);
    cairo_new_path(p.cr());
    constexpr double kCourse = 11;
    for (int course = 0; course < 3; ++course) {
        const double y = 12 + course * kCourse;
        for (double x = course % 2 ? -20 : -rng.range(0, 10); x < w; ) {
            const double length = rng.range(30, 46);
            const double s = rng.range(-0.06, 0.06) - 0.06 * course;
            p.roundedRect(x + 1, y, length - 2, kCourse - 1.5, 2.5);
            p.fillGradient(Rgba{0.72 + s, 0.69 + s, 0.6 + s, 1}, Rgba{0.5 + s, 0.47 + s, 0.4 + s, 1}, y, y + kCourse);
            p.outline(Rgba::hex(0x241e14), 1.3);
            // A chip or two in the stone's face.
            if (rng.below(3) == 0) {
                p.ellipse(x + rng.range(6, length - 6), y + rng.range(3, kCourse - 4), rng.range(1.2, 2.2), 1);
                p.fill(Rgba{0.2, 0.17, 0.12, 0.5});
                cairo_new_path(p.cr());
            }
            x += length;
        }
    }
    // The coping the bags lie on, its top catching the light.
    cairo_rectangle(p.cr(), 0, 9, w, 4);
    p.fillGradient(Rgba::hex(0xd0c8b0), Rgba::hex(0x8a8270), 9, 13);
    cairo_move_to(p.cr(), 0, 13);
    cairo_line_to(p.cr(), w, 13);
    p.outline(Rgba::hex(0x241e14), 1.5);
    sandbags(p, 9, rng);
}

void concreteWall(Painter& p, Rng& rng) {
    const double w = p.width();
    walkway(p, rng);
    for (double x = 0; x < w; x += 100) {
        p.roundedRect(x + 2, 4, 96, kParapetFoot - 2, 6);
        p.fillGradient(Rgba::hex(0xb0b4b0), Rgba::hex(0x5a5e5a), 4, kParapetFoot);
        p.outline(kOutline, 2.5);
        p.roundedRect(x + 14, 10, 72, 16, 3);
        p.fillGradient(Rgba::hex(0x7a868e), Rgba::hex(0x3a444c), 10, 26);
        p.outline(kOutline, 1.5);
        for (double rx : {x + 18, x + 82}) {
            p.ellipse(rx, 14, 2, 2);
            p.fill(Rgba::hex(0xd0d4d8));
            cairo_new_path(p.cr());
        }
        // Hazard stripes on the foot.
        cairo_save(p.cr());
        cairo_rectangle(p.cr(), x + 4, kParapetFoot - 14, 92, 9);
        cairo_clip(p.cr());
        for (double sx = x - 10; sx < x + 100; sx += 16) {
            cairo_move_to(p.cr(), sx, kParapetFoot - 5);
            cairo_line_to(p.cr(), sx + 9, kParapetFoot - 14);
            cairo_line_to(p.cr(), sx + 17, kParapetFoot - 14);
            cairo_line_to(p.cr(), sx + 8, kParapetFoot - 5);
            cairo_close_path(p.cr());
        }
        p.fill(kGold);
        cairo_restore(p.cr());
        cairo_new_path(p.cr());
    }
}

void palisade(Painter& p, Rng& rng) {
    const double w = p.width();
    walkway(p, rng);
    for (double x = 0; x < w; x += 20) {
        const double top = rng.range(0, 8);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x + 1, kParapetFoot);
        cairo_line_to(p.cr(), x + 1, top + 8);
        cairo_line_to(p.cr(), x + 10, top);
        cairo_line_to(p.cr(), x + 19, top + 8);
        cairo_line_to(p.cr(), x + 19, kParapetFoot);
        cairo_close_path(p.cr());
        const double s = rng.range(-0.08, 0.08);
        p.fillGradient(Rgba{0.62 + s, 0.42 + s, 0.22 + s, 1}, Rgba{0.34 + s, 0.22 + s, 0.1 + s, 1}, 0, kParapetFoot);
        p.outline(kOutline, 2);
    }
    for (double y : {kParapetFoot * 0.35, kParapetFoot * 0.72}) {
        cairo_rectangle(p.cr(), 0, y, w, 6);
        p.fillGradient(Rgba::hex(0x6a4a2a), Rgba::hex(0x3a2612), y, y + 6);
        p.outline(kOutline, 2);
    }
}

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

// The same wall struck: a red flash that is strongest along the top where
// the blows land and fades out on the parapet, hot spots where they landed,
// and fresh cracks running down from them (dark, with a lit lower lip).
// Light enough that a wall under constant blows still reads as itself.
void hitLook(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
    p.fillLinearStops(0, 0, 0, h, {{0, Rgba{1, 0.15, 0.05, 0.34}}, {0.4, Rgba{1, 0.15, 0.05, 0.16}}, {0.7, Rgba{1, 0.1, 0.05, 0}}});
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
    for (int i = 0; i < 9; ++i) {
        const double hx = (i + rng.range(0.2, 0.8)) * w / 9, hy = rng.range(12, 20);
        cairo_rectangle(p.cr(), 0, 0, w, h);
        cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
        p.fillRadialStops(hx, hy, 26, {{0, Rgba{1, 0.55, 0.3, 0.55}}, {1, Rgba{1, 0.2, 0.1, 0}}});
        cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
        double x = hx, y = hy;
        cairo_move_to(p.cr(), x, y);
        for (int k = 0; k < 4; ++k) {
            x += rng.range(-9, 9);
            y += rng.range(3, 6);
            cairo_line_to(p.cr(), x, y);
        }
        cairo_move_to(p.cr(), hx, hy);
        cairo_line_to(p.cr(), hx + rng.range(8, 16) * (i % 2 ? 1 : -1), hy + rng.range(3, 8));
        strokeLitCrack(p, 0, 1.2, {Rgba{1, 0.85, 0.7, 0.5}, 1.2}, {Rgba::hex(0x1a0806), 1.8});
    }
}

// What the blows have done, drawn alone to be laid over the wall: gaps
// knocked through the parapet (a broken stone rim round a dark hole), the
// bag on top burst and its sand run down the face, deep cracks to the
// walkway, soot round the gap, and the stones knocked in lying on the
// boards with their shadows.
void damage(Painter& p, Rng& rng) {
    const double w = p.width(), h = p.height();
    constexpr int kBreaches = 6;
    for (int i = 0; i < kBreaches; ++i) {
        const double cx = (i + rng.range(0.25, 0.75)) * w / kBreaches;
        const double half = rng.range(26, 36), depth = rng.range(28, 36);
        p.ellipse(cx, depth * 0.5, half * 2.2, depth * 1.2);
        p.fillRadialStops(cx, depth * 0.5, half * 2.2, {{0, Rgba{0.1, 0.07, 0.05, 0.6}}, {1, Rgba{0.1, 0.07, 0.05, 0}}});
        // A jagged bite out of the top edge, `scale` of the gap's size.
        const auto bite = [&](Rng& shape, double scale) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), cx - half * scale, 0);
            constexpr int kTeeth = 8;
            for (int k = 1; k < kTeeth; ++k) {
                const double t = static_cast<double>(k) / kTeeth;
                const double bottom = depth * scale * std::sqrt(std::sin(M_PI * t)) * shape.range(0.8, 1.05);
                cairo_line_to(p.cr(), cx + half * scale * (2 * t - 1) + shape.range(-3, 3), bottom);
            }
            cairo_line_to(p.cr(), cx + half * scale, 0);
            cairo_close_path(p.cr());
        };
        // The same jagged edges for the fills and the outline.
        Rng edge = rng;
        bite(edge, 1);
        p.fillGradient(Rgba::hex(0xb0a490), Rgba::hex(0x5e5444), 0, depth);
        Rng hole = edge;
        bite(hole, 0.68);
        p.fillGradient(Rgba::hex(0x1a1410), Rgba::hex(0x3a3026), 0, depth * 0.7);
        edge = rng;
        bite(edge, 1);
        p.outline(kOutline, 2.5);
        rng = hole;
        // The bag on the gap's side slumped into it, burst at its end, its
        // sand trickling down the face.
        const double side = i % 2 ? 1 : -1, bagX = cx + side * half * 0.8;
        cairo_save(p.cr());
        cairo_translate(p.cr(), bagX, 9);
        cairo_rotate(p.cr(), -side * 0.45);
        p.ellipse(0, 0, 13, 6.5);
        p.fillGradient(Rgba::hex(0xe0c890), Rgba::hex(0x8a7040), -6.5, 6.5);
        p.ellipse(0, 0, 13, 6.5);
        p.outline(kOutline, 1.8);
        p.ellipse(-side * 11, 1, 3.5, 3);
        p.fill(Rgba::hex(0x3a2a14));
        cairo_new_path(p.cr());
        cairo_restore(p.cr());
        const double mouthX = bagX - side * 10;
        for (int grain = 0; grain < 14; ++grain) {
            const double t = rng.range(0, 1);
            p.ellipse(mouthX + rng.range(-2, 2) * (1 + 3 * t), 14 + t * (kParapetFoot - 12), 1.3, 1.3);
            p.fill(Rgba::hex(0xd8c08a));
            cairo_new_path(p.cr());
        }
        // Deep cracks from the gap down the face, each with a lit lip.
        for (int c = 0; c < 2; ++c) {
            double x = cx + (c ? 1 : -1) * half * rng.range(0.4, 0.8), y = depth * rng.range(0.6, 0.9);
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x, y);
            while (y < kParapetFoot - 3) {
                x += rng.range(-6, 6);
                y += rng.range(3, 5);
                cairo_line_to(p.cr(), x, std::min(y, kParapetFoot - 1));
            }
            strokeLitCrack(p, 1, 1.2, {Rgba{1, 0.92, 0.8, 0.45}, 1.2}, {Rgba::hex(0x140a06), 2.2});
        }
        // Sand heaped on the boards under the gap, and the stones knocked in.
        p.ellipse(mouthX, kParapetFoot + 5, 16, 4.5);
        p.fillGradient(Rgba::hex(0xd8c08a), Rgba::hex(0x9a8050), kParapetFoot + 1, kParapetFoot + 10);
        for (int r = 0; r < 6; ++r) {
            const double rx = cx + rng.range(-half * 1.5, half * 1.5), ry = rng.range(kParapetFoot + 6, h - 6);
            const double size = rng.range(4, 8);
            const double tilt = rng.range(-0.5, 0.5);
            cairo_save(p.cr());
            cairo_translate(p.cr(), rx, ry);
            cairo_rotate(p.cr(), tilt);
            p.softShadow([&] { p.roundedRect(-size, -size * 0.55, size * 2, size * 1.1, 1.5); }, 1.5, 2.5, 2, 0.45);
            p.roundedRect(-size, -size * 0.55, size * 2, size * 1.1, 1.5);
            p.fillGradient(Rgba::hex(0xc8c0ae), Rgba::hex(0x7a7262), -size * 0.55, size * 0.55);
            p.roundedRect(-size, -size * 0.55, size * 2, size * 1.1, 1.5);
            p.outline(kOutline, 1.5);
            cairo_restore(p.cr());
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
        case 2: concreteWall(p, rng); break;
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
