// The rocket (three fall at a tilt, nose first, and burst where they land)
// and the nuclear bomb (falls straight and raises a mushroom cloud). Falling
// frames stand on their nose (anchor at the bottom centre); explosions stand
// on the ground point the game anchors them at.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/Rng.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

// The smoke trail above the rocket's tail, with its exhaust flame: from
// frame to frame the puffs drift up the trail and the flame flickers, so
// that the three frames play as motion.
void trail(Painter& p, double cx, double top, double bottom, double width, int frame) {
    Rng rng("trail");
    const double step = (bottom - top) / 6.0;
    for (int i = 0; i < 7; ++i) {
        const double y = top + step * (i - frame / 3.0);
        if (y < top) continue;
        const double r = width * (0.3 + 0.12 * i) * rng.range(0.8, 1.2);
        p.ellipse(cx + rng.range(-1.5, 1.5), y, std::min(r, cx - 2), std::min(r, y - 1));
        p.fill(Rgba{0.85, 0.85, 0.85, 0.15 + 0.06 * i});
        cairo_new_path(p.cr());
    }
    const double flame = width * (0.7 + 0.3 * ((frame * 2) % 3));
    p.ellipse(cx, bottom - flame * 0.4, width * (0.35 + 0.06 * frame), flame);
    p.fillRadial(Rgba::hex(0xfff0a0), Rgba::hex(0xff6010).withAlpha(0), cx, bottom, flame * 1.1);
    cairo_new_path(p.cr());
}

void fallingRocket(Painter& p, int frame) {
    const double w = p.width(), h = p.height(), cx = w / 2;
    trail(p, cx, 2, h * 0.45, w * 0.42, frame);
    const double r = w * 0.22, top = h * 0.4, nose = h - 2;
    for (int s : {-1, 1}) {
        cairo_move_to(p.cr(), cx + s * r, top + 10);
        cairo_line_to(p.cr(), cx + s * r * 1.8, top - 2);
        cairo_line_to(p.cr(), cx + s * r, top + 22);
        cairo_close_path(p.cr());
        p.fill(kRed.darker(0.15));
        p.outline(kOutline, 1.5);
    }
    p.roundedRect(cx - r, top, 2 * r, nose - top - 10, r);
    p.fillGradient(Rgba::hex(0xf4f4f4), Rgba::hex(0x9a9a9a), top, nose);
    p.outline(kOutline, 2);
    cairo_move_to(p.cr(), cx - r, nose - 14);
    cairo_curve_to(p.cr(), cx - r, nose - 4, cx, nose, cx, nose);
    cairo_curve_to(p.cr(), cx, nose, cx + r, nose - 4, cx + r, nose - 14);
    cairo_close_path(p.cr());
    p.fill(kRed);
    p.outline(kOutline, 2);
}

void fallingNuke(Painter& p) {
    const double w = p.width(), h = p.height(), cx = w / 2;
    const double r = w * 0.34;
    for (int s : {-1, 1}) {
        cairo_move_to(p.cr(), cx + s * r * 0.4, h * 0.25);
        cairo_line_to(p.cr(), cx + s * r * 1.3, 4);
        cairo_line_to(p.cr(), cx + s * r * 0.2, 10);
        cairo_close_path(p.cr());
        p.fill(Rgba::hex(0x4a5a3a));
        p.outline(kOutline, 2);
    }
    cairo_rectangle(p.cr(), cx - r * 0.35, 4, r * 0.7, h * 0.3);
    p.fill(Rgba::hex(0x3a4a2a));
    p.outline(kOutline, 2);
    p.ellipse(cx, h * 0.62, r, h * 0.36);
    p.fillGradient(Rgba::hex(0x7a8a5a), Rgba::hex(0x2a3420), h * 0.26, h);
    p.outline(kOutline, 3);
    radiationSign(p, cx, h * 0.6, r * 0.5, kGold);
}

// A fireball growing from the ground point: a white-hot core, billows that
// turn to smoke as it ends, and debris thrown out in its first frames.
// Nothing reaches below the ground point, which sits a few pixels above the
// frame's bottom edge.
void burst(Painter& p, double groundY, double size, double t, const std::string& seed) {
    const double w = p.width(), cx = w / 2;
    const double below = p.height() - groundY - 1;
    Rng rng(seed);
    const double grow = std::min(1.0, t * 2.2), fade = std::max(0.0, (t - 0.5) / 0.5);
    p.ellipse(cx, groundY - below * 0.4, size * (0.6 + 0.5 * grow), below * 0.55);
    p.fill(Rgba{0.1, 0.06, 0.02, 0.45 * (1 - fade * 0.5)});
    cairo_new_path(p.cr());
    for (int i = 0; i < 14; ++i) {
        const double a = rng.range(M_PI, 2 * M_PI), d = rng.range(0.1, 1.0) * size * grow;
        const double r = size * rng.range(0.22, 0.38) * (0.5 + grow * 0.5);
        // Billows sit on the ground, never through it.
        const double x = cx + std::cos(a) * d * 0.9, y = std::min(groundY - r, groundY - 6 + std::sin(a) * d * 0.8);
        const Rgba hot = Rgba{1, 0.95 - fade * 0.5, 0.6 - fade * 0.5, 1 - fade * 0.6};
        const Rgba cool = fade > 0.3 ? Rgba{0.3, 0.28, 0.26, 0.8 - fade * 0.5} : Rgba{0.95, 0.35, 0.05, 0.9};
        p.ellipse(x, y, r, r);
        p.fillRadial(hot, cool, x - r * 0.3, y - r * 0.3, r * 1.2);
        // Dark-edged billows stand off sand and snow.
        p.outline(kOutline.withAlpha(0.4 * (1 - fade)), 1.5);
    }
    if (t < 0.35) {
        // The flash along the ground in the first moments.
        const double reach = size * (0.7 + 0.8 * t / 0.35);
        p.ellipse(cx, groundY - 2, reach, below * 0.5 + 3);
        p.fillRadialStops(cx, groundY - 2, reach, {{0, Rgba{1, 1, 0.9, 0.9}}, {0.6, Rgba{1, 0.85, 0.4, 0.5}}, {1, Rgba{1, 0.6, 0.2, 0}}});
        cairo_new_path(p.cr());
    }
    if (t < 0.6) {
        const double core = size * (0.25 + 0.35 * grow) * (1 - t / 0.6 * 0.5);
        p.ellipse(cx, groundY - core * 0.9, core, core * 0.85);
        p.fillRadialStops(cx, groundY - core * 0.9, core,
                          {{0, Rgba{1, 1, 1, 1 - t}}, {0.45, Rgba{1, 0.95, 0.6, 0.95 - t}}, {1, Rgba{1, 0.7, 0.2, 0}}});
    }
    if (t > 0 && t < 0.75) {
        Rng chunks(seed + "debris");
        for (int i = 0; i < 9; ++i) {
            const double a = chunks.range(M_PI * 1.1, M_PI * 1.9), speed = chunks.range(0.6, 1.1);
            const double d = size * (0.35 + 0.75 * t / 0.75) * speed;
            const double x = cx + std::cos(a) * d, y = groundY - 10 + std::sin(a) * d + size * 0.9 * t * t;
            const double r = chunks.range(2, 4.5) * (1 - t * 0.6);
            cairo_save(p.cr());
            cairo_translate(p.cr(), x, std::min(y, groundY - r));
            cairo_rotate(p.cr(), a * 3 + t * 9);
            cairo_rectangle(p.cr(), -r, -r * 0.7, r * 2, r * 1.4);
            cairo_restore(p.cr());
            p.fill(Rgba::hex(0x2a2018));
            p.outline(Rgba::hex(0xffb040).withAlpha(0.8), 1);
        }
    }
}

void mushroomCloud(Painter& p, double groundY, double t) {
    const double cx = 120;
    const double rise = std::min(1.0, t * 1.6), fade = std::max(0.0, (t - 0.6) / 0.4);
    Rng rng("mushroom");
    // The cap climbs no higher than its billows fit under the frame's top.
    const double capY = groundY - 30 - rise * 36;
    // Stem.
    cairo_move_to(p.cr(), cx - 14 - rise * 6, groundY);
    cairo_curve_to(p.cr(), cx - 10, groundY - 20, cx - 12, capY + 20, cx - 18, capY + 10);
    cairo_line_to(p.cr(), cx + 18, capY + 10);
    cairo_curve_to(p.cr(), cx + 12, capY + 20, cx + 10, groundY - 20, cx + 14 + rise * 6, groundY);
    cairo_close_path(p.cr());
    p.fillGradient(Rgba{1, 0.8 - fade * 0.4, 0.3 - fade * 0.2, 0.95 - fade * 0.4}, Rgba{0.8, 0.3, 0.05, 0.9 - fade * 0.4}, capY, groundY);
    cairo_new_path(p.cr());
    // Cap of billows.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * M_PI / 12;
        const double x = cx + std::cos(a) * (28 + rise * 42), y = capY + std::sin(a) * (8 + rise * 9);
        const double r = 12 + rise * 9 + rng.range(-3, 3);
        p.ellipse(x, y, r, r * 0.85);
        p.fillRadial(Rgba{1, 0.9 - fade * 0.5, 0.5 - fade * 0.4, 1 - fade * 0.5}, Rgba{0.7 - fade * 0.3, 0.25, 0.05, 0.85 - fade * 0.4}, x - r * 0.3, y - r * 0.4, r * 1.3);
        // A dark edge so the cloud stands off grass, sand and snow alike.
        p.outline(kOutline.withAlpha(0.45 * (1 - fade)), 1.6);
    }
    // The white-hot heart of the blast, burning out over the first half.
    if (t < 0.5) {
        const double r = (26 + rise * 30) * (1 - t * 1.6);
        p.ellipse(cx, capY + 4, r * 1.4, r);
        p.fillRadialStops(cx, capY + 4, r * 1.4, {{0, Rgba{1, 1, 1, 0.95}}, {0.45, Rgba{1, 0.95, 0.6, 0.8}}, {1, Rgba{1, 0.7, 0.2, 0}}});
        cairo_new_path(p.cr());
    }
    // Ground ring.
    p.ellipse(cx, groundY, 40 + rise * 75, 10 + rise * 8);
    p.fillRadial(Rgba{1, 0.85, 0.5, 0.7 - fade * 0.5}, Rgba{0.6, 0.3, 0.1, 0}, cx, groundY, 40 + rise * 75);
    cairo_new_path(p.cr());
}

// The nuclear cloud, drawn at the size of a 240 x 172 frame and scaled up
// about its ground point to fill the frame it is given.
void mushroom(Painter& p, double groundY, double t) {
    const double grow = p.width() / 240.0;
    cairo_save(p.cr());
    cairo_translate(p.cr(), p.width() / 2.0, groundY);
    cairo_scale(p.cr(), grow, grow);
    cairo_translate(p.cr(), -120, -groundY);
    mushroomCloud(p, groundY, t);
    cairo_restore(p.cr());
}

void drawBomb(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    const int frame = frameNumber(n);
    if (n.rfind("bomb_01_fall_", 0) == 0) return fallingRocket(p, frame);
    if (n.rfind("bomb_02_fall_", 0) == 0) return fallingNuke(p);
    // Ground points: 2/43 and 31/86 of the height up from the bottom edge.
    if (n.rfind("bomb_01_explode_", 0) == 0) return burst(p, p.height() * (1 - 2.0 / 43), 70, frame / 7.0, "rocket");
    if (n.rfind("bomb_02_explode_", 0) == 0) return mushroom(p, p.height() * (1 - 31.0 / 86), frame / 9.0);
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& bombArt() {
    static const ArtFamily family{"bombs", {"bomb_*"}, drawBomb, __FILE__};
    return family;
}

}  // namespace contentgen
