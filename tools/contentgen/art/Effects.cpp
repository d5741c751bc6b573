// Battle effects: the burning of a zombie hit by a rocket (fire on the body
// and the flames around it), bullet and boss-death smoke, the gold digits
// and signs of the rising reward numbers, the spinning coins, and the
// pictures of light (glows, the shock ring, sparks) the battle draws with an
// additive blend.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/Rng.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

// A flame standing on the bottom edge; `life` 0..1 grows then dies down.
void flame(Painter& p, double cx, double baseY, double width, double height, double sway) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx - width / 2, baseY);
    cairo_curve_to(p.cr(), cx - width / 2, baseY - height * 0.5, cx + sway - width * 0.2, baseY - height * 0.7, cx + sway, baseY - height);
    cairo_curve_to(p.cr(), cx + sway + width * 0.1, baseY - height * 0.6, cx + width / 2, baseY - height * 0.5, cx + width / 2, baseY);
    cairo_close_path(p.cr());
    p.fillGradient(Rgba::hex(0xfff080), Rgba::hex(0xe83010).withAlpha(0.9), baseY - height, baseY);
    // Filling leaves the path in place for an outline to follow; with no outline here, the path is
    // cleared before the next shape.
    cairo_new_path(p.cr());
}

void fire(Painter& p, int frame, int count, double spread) {
    const double w = p.width(), h = p.height();
    // The half-frame offset keeps life above zero for frames 0 to count - 1: of 8 frames, the
    // first and last get about 0.2 and the middle two about 0.98.
    const double life = std::sin(M_PI * (frame + 0.5) / count);
    Rng rng("fire" + std::to_string(frame) + std::to_string(count));
    for (int i = 0; i < 5; ++i) {
        const double x = w / 2 + (i - 2) * w * 0.16 * spread + rng.range(-2, 2);
        const double height = h * (0.35 + 0.55 * life) * (i == 2 ? 1.0 : 0.7) * rng.range(0.8, 1.0);
        // The flame stands 4 above the bottom edge, so capping its height at h - 6 keeps the tip 2
        // below the top.
        flame(p, x, h - 4, w * 0.28, std::min(height, h - 6), rng.range(-6, 6));
    }
    p.ellipse(w / 2, h - 6, w * 0.4, 3.5);
    p.fill(Rgba{1, 0.5, 0.1, 0.4 * life});
    cairo_new_path(p.cr());
}

void smoke(Painter& p, int frame, int count, const Rgba& color) {
    const double w = p.width(), h = p.height();
    const double t = (frame + 1.0) / count;
    // The seed leaves out the frame, unlike the one in fire, so the same six puffs swell, spread
    // and fade from picture to picture instead of jumping about.
    Rng rng("smoke" + std::to_string(count));
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(0.1, 0.3) * w * (0.5 + t);
        const double r = w * (0.12 + 0.18 * t) * rng.range(0.8, 1.2);
        const double x = w / 2 + std::cos(a) * d, y = h / 2 + std::sin(a) * d - t * h * 0.1;
        p.ellipse(x, y, r, r);
        p.fillRadial(color.lighter(0.3).withAlpha(0.85 * (1 - t * 0.8)), color.withAlpha(0), x - r * 0.3, y - r * 0.3, r * 1.2);
        cairo_new_path(p.cr());
    }
}

// A soft puff of grey-brown smoke, lit from the top left: a dense middle
// thinning out to nothing well inside the frame, a few lumps on its rim.
void smokePuff(Painter& p) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    const Rgba body = Rgba::hex(0x6e655c);
    Rng rng("smoke_puff");
    for (int i = 0; i < 4; ++i) {
        const double a = 2 * M_PI * i / 4 + rng.range(-0.4, 0.4);
        const double x = cx + std::cos(a) * w * 0.14, y = cy + std::sin(a) * h * 0.14, r = w * 0.26;
        p.ellipse(x, y, r, r);
        p.fillRadialStops(x, y, r, {{0.0, body.withAlpha(0.5)}, {0.6, body.withAlpha(0.25)}, {1.0, body.withAlpha(0)}});
    }
    const double r = w * 0.42;
    p.ellipse(cx, cy, r, r);
    p.fillRadialStops(cx - r * 0.25, cy - r * 0.25, r * 1.25,
                      {{0.0, body.lighter(0.4).withAlpha(0.85)},
                       {0.45, body.withAlpha(0.6)},
                       {0.8, body.darker(0.2).withAlpha(0.15)},
                       {1.0, body.darker(0.2).withAlpha(0)}});
}

// A gold figure is its pieces side by side, each as wide as its cell: the
// digits' ink fills their 18 x 24 cells up to a pixel and a half clear of
// every border, outline and all (at four fifths of the height they stood
// 5 pixels apart and "+113" read as "+ 1 1 3").
void goldGlyph(Painter& p, const std::string& glyph) {
    TextStyle style = title(2 * p.height());
    style.outlineWidth = 2.5;
    p.textInBox(glyph, p.width() / 2, p.height() / 2, p.width() - 3, p.height() - 3, style);
}

// The signs in front of the gold figures, drawn as bars as wide as a digit
// and as heavy as its strokes: the font's "+" and "-" came out small and
// thin beside the digits ("- 8" read as a lone 8).
void goldSign(Painter& p, bool plus) {
    const double cx = p.width() / 2, cy = p.height() / 2, half = 5.5, thick = 2.2;
    const auto bars = [&] {
        p.roundedRect(cx - half, cy - thick, 2 * half, 2 * thick, 1.5);
        if (plus) p.roundedRect(cx - thick, cy - half, 2 * thick, 2 * half, 1.5);
    };
    bars();
    p.outline(kOutline, 4);
    bars();
    p.fill(kGold);
}

void spinningCoin(Painter& p, int frame, int count) {
    const double w = p.width(), h = p.height();
    // Six frames cover half a turn: squash runs 1, 0.87, 0.5, 0, 0.5, 0.87, so going back to frame
    // 0 continues the spin.
    const double squash = std::fabs(std::cos(M_PI * frame / count));
    // Dividing by 1.08 leaves room for the half of the outline that lies outside the edge. In a
    // 60-pixel frame r is about 25.9, and the rim ends near 27.5 of the 30 available.
    const double r = (std::min(w, h) / 2 - 2) / 1.08;
    p.ellipse(w / 2, h / 2, std::max(1.5, r * squash), r);
    p.fillGradient(Rgba::hex(0xfff3a0), Rgba::hex(0xd08a00), h / 2 - r, h / 2 + r);
    p.outline(kOutline, std::max(1.0, r * 0.12));
    if (squash > 0.5) {
        p.ellipse(w / 2, h / 2, r * 0.6 * squash, r * 0.6);
        p.outline(Rgba::hex(0xb36f00), std::max(0.8, r * 0.08));
    }
}

// Light pictures are added to what lies under them (additive blend), so
// their colour times their alpha is the light they give: no outline, no
// dark edge, and a fall-off to nothing at the frame's edge.
const Rgba kHotWhite{1.0, 0.97, 0.85, 1};
const Rgba kHotYellow{1.0, 0.8, 0.4, 1};
const Rgba kHotOrange{1.0, 0.5, 0.15, 1};

// A round bloom: the muzzle flash's and the blasts' light.
void glowDisc(Painter& p) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(cx, cy);
    p.ellipse(cx, cy, r, r);
    p.fillRadialStops(cx, cy, r,
                      {{0.0, kHotWhite.withAlpha(0.95)},
                       {0.18, kHotYellow.withAlpha(0.75)},
                       {0.45, kHotOrange.withAlpha(0.32)},
                       {0.75, kHotOrange.withAlpha(0.1)},
                       {1.0, kHotOrange.withAlpha(0)}});
}

// The bloom round a tracer (which points up): long and narrow round the
// streak, brightest near the top, where the streak's hot head is.
void glowStreak(Painter& p) {
    const double w = p.width(), h = p.height();
    const auto oval = [&](double cy, double ry, Painter::Stops stops) {
        cairo_save(p.cr());
        cairo_translate(p.cr(), w / 2, cy);
        cairo_scale(p.cr(), w / 2 / ry, 1.0);
        p.ellipse(0, 0, ry, ry);
        p.fillRadialStops(0, 0, ry, stops);
        cairo_restore(p.cr());
    };
    oval(h / 2, h / 2, {{0.0, kHotYellow.withAlpha(0.45)}, {0.5, kHotOrange.withAlpha(0.2)}, {1.0, kHotOrange.withAlpha(0)}});
    oval(h * 0.29, h * 0.22, {{0.0, kHotWhite.withAlpha(0.7)}, {0.45, kHotYellow.withAlpha(0.3)}, {1.0, kHotYellow.withAlpha(0)}});
}

// A blast's shock ring: a bright thin band with soft sides.
void glowRing(Painter& p) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0, r = std::min(cx, cy);
    p.ellipse(cx, cy, r, r);
    p.fillRadialStops(cx, cy, r,
                      {{0.0, kHotOrange.withAlpha(0)},
                       {0.55, kHotOrange.withAlpha(0)},
                       {0.72, kHotYellow.withAlpha(0.35)},
                       {0.82, kHotWhite.withAlpha(0.95)},
                       {0.9, kHotYellow.withAlpha(0.4)},
                       {1.0, kHotOrange.withAlpha(0)}});
}

// Bullets striking armour: a white star of sparks (frame 0) that flies apart
// into longer, cooler streaks (1) and dies as embers (2).
void impactSparks(Painter& p, int frame) {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0, reach = std::min(cx, cy) - 2;
    const double t = frame / 2.0;
    const double coreRadius = reach * (0.42 - 0.16 * frame);
    p.ellipse(cx, cy, coreRadius, coreRadius);
    p.fillRadialStops(cx, cy, coreRadius,
                      {{0.0, kHotWhite.withAlpha(1.0 - 0.35 * frame)},
                       {0.4, kHotYellow.withAlpha(0.6 - 0.2 * frame)},
                       {1.0, kHotOrange.withAlpha(0)}});
    Rng rng("spark_hit");
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 11; ++i) {
        const double a = 2 * M_PI * (i + rng.range(-0.3, 0.3)) / 11;
        const double speed = rng.range(0.6, 1.0);
        const double tail = reach * speed * (0.15 + 0.55 * t);
        const double head = reach * speed * (0.45 + 0.55 * t);
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(p.cr(), cx + dx * tail, cy + dy * tail);
        cairo_line_to(p.cr(), cx + dx * head, cy + dy * head);
        const Rgba& colour = frame == 0 ? kHotWhite : frame == 1 ? kHotYellow : kHotOrange;
        p.outline(colour.withAlpha(1.0 - 0.3 * frame), (i % 3 == 0 ? 2.6 : 1.8) - 0.4 * frame);
    }
}

void drawEffect(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    if (n.rfind("gurad_fire_enemy_", 0) == 0) return fire(p, frameNumber(n), 8, 0.8);
    if (n.rfind("gurad_fire_", 0) == 0) return fire(p, frameNumber(n), 9, 1.0);
    if (n == "smoke_puff.png") return smokePuff(p);
    if (n.rfind("smoke_bullet_", 0) == 0) return smoke(p, frameNumber(n), 6, Rgba::hex(0x8a8a8a));
    if (n.rfind("smoke_boss_death_", 0) == 0) return smoke(p, frameNumber(n), 5, Rgba::hex(0x4a3a30));
    if (n.rfind("guard_golden", 0) == 0) return spinningCoin(p, frameNumber(n), 6);
    if (n == "golden_plus.png") return goldSign(p, true);
    if (n == "golden_minus.png") return goldSign(p, false);
    // The figure's last piece says what the figure counts: 金 (gold) in the
    // digits' style. A coin there stood beside the coin that hops up from
    // the kill, two coins round one number.
    if (n == "golden_doller.png") return goldGlyph(p, "金");
    if (n.rfind("golden_", 0) == 0) return goldGlyph(p, n.substr(7, 1));
    if (n == "glow_disc.png") return glowDisc(p);
    if (n == "glow_streak.png") return glowStreak(p);
    if (n == "glow_ring.png") return glowRing(p);
    if (n.rfind("spark_hit_", 0) == 0) return impactSparks(p, frameNumber(n));
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& effectArt() {
    static const ArtFamily family{
        "effects", {"gurad_fire*", "smoke_*", "golden_*", "guard_golden*", "glow_*", "spark_*"}, drawEffect, __FILE__};
    return family;
}

}  // namespace contentgen
