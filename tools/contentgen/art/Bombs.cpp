// The rocket (three fall at a tilt, nose first, and burst where they land)
// and the nuclear bomb (falls straight and raises a mushroom cloud). Falling
// frames stand on their nose (anchor at the bottom centre); explosions stand
// on the ground point the game anchors them at.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/Rng.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// One puff of a cloud, and how hot it still burns: 1 is a fresh fireball,
// 0 cold smoke.
struct Billow {
    double x, y, r, heat;
};

Rgba mix(const Rgba& from, const Rgba& to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A cloud of billows drawn as one body in layers, each layer over all the
// billows before the next: a dark rim round the whole cloud, then the shadow
// side, the lit side and the highlight, each smaller and nearer the light
// (up and to the left). Hot billows go deep red to yellow, cold ones brown
// grey to pale grey; `alpha` fades the whole cloud as one.
void billows(Painter& p, const std::vector<Billow>& cloud, double alpha) {
    struct Layer {
        double scale, shift;
        Rgba hot, cold;
    };
    const Layer layers[] = {
        {1.0, 0.0, Rgba::hex(0x4a1404), Rgba::hex(0x1c1814)},
        {0.9, 0.04, Rgba::hex(0xc23a0a), Rgba::hex(0x3e3834)},
        {0.72, 0.14, Rgba::hex(0xff8a1c), Rgba::hex(0x625a54)},
        {0.45, 0.28, Rgba::hex(0xffdc50), Rgba::hex(0x8c847c)},
    };
    cairo_push_group(p.cr());
    for (const Layer& layer : layers) {
        for (const Billow& b : cloud) {
            const double r = layer.scale * b.r + (layer.scale == 1.0 ? 1.5 : 0);
            p.ellipse(b.x - b.r * layer.shift, b.y - b.r * layer.shift * 1.2, r, r);
            p.fill(mix(layer.cold, layer.hot, b.heat));
            cairo_new_path(p.cr());
        }
    }
    cairo_pop_group_to_source(p.cr());
    cairo_paint_with_alpha(p.cr(), alpha);
}

// A white-hot glow, strongest at its centre.
void glow(Painter& p, double x, double y, double rx, double ry, double strength) {
    if (strength <= 0) return;
    p.ellipse(x, y, rx, ry);
    p.fillRadialStops(x, y, std::max(rx, ry),
                      {{0, Rgba{1, 1, 1, strength}},
                       {0.4, Rgba{1, 0.96, 0.7, 0.85 * strength}},
                       {1, Rgba{1, 0.6, 0.15, 0}}});
    cairo_new_path(p.cr());
}

// The shock ring running out along the ground, flattened by the view.
void groundRing(Painter& p, double cx, double groundY, double rx, double ry, double strength) {
    if (strength <= 0) return;
    p.ellipse(cx, groundY, rx, ry);
    p.setColor(Rgba{0.25, 0.12, 0.05, 0.5 * strength});
    cairo_set_line_width(p.cr(), 4.5);
    cairo_stroke_preserve(p.cr());
    p.setColor(Rgba{1, 0.97, 0.85, strength});
    cairo_set_line_width(p.cr(), 2.2);
    cairo_stroke(p.cr());
}

// Chunks and sparks thrown up and out, falling back as they fly. `reach`
// is how far the fastest one gets; none goes below the ground or out of
// the frame.
void debris(Painter& p, double cx, double groundY, double reach, double t, const std::string& seed) {
    Rng chunks(seed + "debris");
    for (int i = 0; i < 12; ++i) {
        const double a = chunks.range(M_PI * 1.08, M_PI * 1.92), speed = chunks.range(0.55, 1.0);
        const double d = reach * (0.25 + 0.75 * t) * speed;
        const double x = std::clamp(cx + std::cos(a) * d, 4.0, p.width() - 4.0);
        const double y = std::clamp(groundY - 8 + std::sin(a) * d + reach * 0.9 * t * t, 4.0, groundY - 3);
        const double r = chunks.range(2, 4.5) * (1 - t * 0.5);
        const bool spark = i % 3 == 0;
        cairo_save(p.cr());
        cairo_translate(p.cr(), x, y);
        cairo_rotate(p.cr(), a * 3 + t * 9);
        cairo_rectangle(p.cr(), -r, -r * 0.7, r * 2, r * 1.4);
        cairo_restore(p.cr());
        p.fill(spark ? Rgba::hex(0xffe070) : Rgba::hex(0x2a2018));
        p.outline(spark ? Rgba::hex(0xff7010) : Rgba::hex(0xffb040).withAlpha(0.8), 1);
    }
}

// The rocket's blast over eight frames: a white flash on the ground point,
// a fireball of layered billows rising into a column over a shock ring and
// flung debris, then the fire dying in the billows and dark smoke climbing
// away. Everything stays inside the 160 x 172 frame; nothing goes below the
// ground point, which sits a few pixels above the frame's bottom edge.
void burst(Painter& p, double groundY, double t, const std::string& seed) {
    const double w = p.width(), cx = w / 2;
    const double below = p.height() - groundY - 1;
    const double grow = std::min(1.0, t * 3.0), cool = std::clamp((t - 0.4) / 0.55, 0.0, 1.0);
    // Scorch on the ground.
    p.ellipse(cx, groundY - below * 0.3, 30 + 40 * grow, below * 0.7);
    p.fill(Rgba{0.1, 0.06, 0.02, 0.5 * (1 - cool * 0.5)});
    cairo_new_path(p.cr());
    groundRing(p, cx, groundY - 1, 24 + 50 * std::min(1.0, t * 1.8), below * 0.8, 1 - t * 1.6);
    Rng rng(seed);
    std::vector<Billow> cloud;
    // The fireball: a dome of billows on the ground point, which lifts and
    // stretches into a column of smoke as it cools.
    const double dome = 26 + 26 * grow, lift = 55 * cool;
    for (int i = 0; i < 22; ++i) {
        const double a = rng.range(M_PI * 1.02, M_PI * 1.98), d = std::sqrt(rng.unit());
        const double r = rng.range(12, 19) * (0.45 + 0.55 * grow) * (1 - 0.25 * d);
        const double up = -std::sin(a) * d;
        const double x = std::clamp(cx + std::cos(a) * d * dome * 1.2 * (1 - 0.4 * cool * up), r + 3, w - r - 3);
        const double y = std::clamp(groundY - r * 0.7 - up * dome * (1 + 0.6 * cool) - lift * up, r + 3, groundY - r);
        // The middle stays hottest; the rim browns first.
        const double heat = std::clamp(1.25 - cool * 1.5 - d * 0.45, 0.0, 1.0);
        cloud.push_back({x, y, r, heat});
    }
    billows(p, cloud, 1 - std::max(0.0, (t - 0.75) / 0.25) * 0.6);
    // The heart burns white in the first frames, then hides in the fire.
    const double heart = 30 * (1 - t) + 8;
    glow(p, cx, groundY - 8 - heart - 16 * grow, 34 * (1 - t) + 10, heart, 1 - t * 1.8);
    if (t < 0.2) glow(p, cx, groundY - 14, 74, 19, 0.9);
    if (t > 0 && t < 0.8) debris(p, cx, groundY, 70, t, seed);
}

// The nuclear cloud, drawn on a 240 x 172 frame: a blinding flash, a stem
// of fire climbing into a cap of rolling billows with its darker underside,
// a ring of condensation round the stem, a base surge rolling out along
// the ground and, as it ends, the fire going to smoke. The shock wave is a
// picture of its own that the game grows over the field.
void mushroomCloud(Painter& p, double groundY, double t) {
    const double cx = 120;
    const double rise = std::min(1.0, t * 1.6), cool = std::clamp((t - 0.45) / 0.55, 0.0, 1.0);
    const double fade = 1 - std::max(0.0, (t - 0.75) / 0.25) * 0.55;
    Rng rng("mushroom");
    // The cap climbs no higher than its billows fit under the frame's top.
    const double capY = groundY - 32 - rise * 36;
    std::vector<Billow> cloud;
    // The base surge, two ragged rows rolling out along the ground.
    for (int i = 0; i < 18; ++i) {
        const double back = i % 2, side = ((i / 2 + 0.25 + 0.5 * back) / 9 * 2 - 1) + rng.range(-0.04, 0.04);
        const double r = rng.range(8, 14) * (0.5 + 0.5 * rise) * (1 - 0.3 * std::fabs(side));
        cloud.push_back({cx + side * (30 + 70 * rise), groundY - r * 0.7 - back * 8 - rng.range(0, 4), r,
                         std::clamp(1.0 - cool * 1.3 - std::fabs(side) * 0.5, 0.0, 1.0)});
    }
    // The stem.
    for (int i = 0; i < 10; ++i) {
        const double up = i / 9.0;
        const double r = (11 - 3 * up) * (0.6 + 0.4 * rise) + rng.range(-1, 1);
        cloud.push_back({cx + rng.range(-4, 4), groundY - r - up * (groundY - capY - r), r, std::clamp(1.1 - cool * 1.2 - 0.1 * up, 0.0, 1.0)});
    }
    // The cap: its underside first, then the rolling top over it.
    for (int i = 0; i < 11; ++i) {
        const double side = (i + 0.5) / 11 * 2 - 1;
        const double r = (11 + rise * 9) + rng.range(-2, 2);
        cloud.push_back({cx + side * (22 + rise * 40), capY + 8 + 6 * rise - std::fabs(side) * 3, r, std::clamp(0.7 - cool * 1.2, 0.0, 1.0)});
    }
    for (int i = 0; i < 9; ++i) {
        const double side = (i + 0.5) / 9 * 2 - 1;
        const double r = (12 + rise * 10) + rng.range(-2, 2);
        cloud.push_back({cx + side * (16 + rise * 30), capY - 4 - (1 - side * side) * (5 + 4 * rise), r,
                         std::clamp(1.0 - cool * 1.1 - std::fabs(side) * 0.2, 0.0, 1.0)});
    }
    billows(p, cloud, fade);
    // The condensation ring round the stem, under the cap.
    if (t > 0.15 && t < 0.9) {
        const double k = (t - 0.15) / 0.75;
        p.ellipse(cx, capY + 26 + 4 * rise, 20 + 40 * k, 5 + 4 * k);
        p.setColor(Rgba{1, 1, 1, 0.7 * (1 - k)});
        cairo_set_line_width(p.cr(), 3);
        cairo_stroke(p.cr());
    }
    // The white-hot heart of the blast, burning out over the first half.
    glow(p, cx, capY + 4, (30 + rise * 30) * (1 - t), (24 + rise * 20) * (1 - t), 1 - t * 1.7);
    if (t < 0.12) glow(p, cx, groundY - 20, 110, 60, 1);
    groundRing(p, cx, groundY, 40 + rise * 76, 10 + rise * 8, 1 - t * 1.4);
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
    if (n.rfind("bomb_01_explode_", 0) == 0) return burst(p, p.height() * (1 - 2.0 / 43), frame / 7.0, "rocket");
    if (n.rfind("bomb_02_explode_", 0) == 0) return mushroom(p, p.height() * (1 - 31.0 / 86), frame / 9.0);
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& bombArt() {
    static const ArtFamily family{"bombs", {"bomb_*"}, drawBomb, __FILE__};
    return family;
}

}  // namespace contentgen
