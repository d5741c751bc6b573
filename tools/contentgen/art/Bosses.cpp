// The two boss kinds, each in two colour variants: the gunship (boss_01,
// boss_03) with two cannon pods and twin light beams, and the missile
// carrier (boss_02, boss_04) with missile racks and a belly beam; their
// charge, flash, fire, launch, projectiles and wrecks. Parts are drawn so
// that they meet where the game places them on the body.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/Rng.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

struct BossColors {
    Rgba hull;
    Rgba trim;
    Rgba glow;
};

BossColors colorsOf(int boss) {
    switch (boss) {
        case 1: return {Rgba::hex(0x6a7250), Rgba::hex(0xc83a28), Rgba::hex(0xff6040)};
        case 3: return {Rgba::hex(0x3a4470), Rgba::hex(0x20c0d0), Rgba::hex(0x60f0ff)};
        case 2: return {Rgba::hex(0x7a6a50), Rgba::hex(0xe0a020), Rgba::hex(0xffd040)};
        default: return {Rgba::hex(0x5a3a5a), Rgba::hex(0x60e040), Rgba::hex(0xa0ff60)};
    }
}

void plate(Painter& p, const Rgba& color, double y0, double y1, double line) {
    p.fillGradient(color.lighter(0.35), color.darker(0.4), y0, y1);
    p.outline(kOutline, line);
}

void scorch(Painter& p, const std::string& seed) {
    Rng rng(seed);
    cairo_rectangle(p.cr(), 0, 0, p.width(), p.height());
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
    p.setColor(Rgba{0.1, 0.08, 0.06, 0.55});
    cairo_fill(p.cr());
    for (int i = 0; i < 10; ++i) {
        const double x = rng.range(0, p.width()), y = rng.range(0, p.height()), r = rng.range(8, 24);
        p.ellipse(x, y, r, r * 0.7);
        p.setColor(Rgba{0, 0, 0, 0.35});
        cairo_fill(p.cr());
    }
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
}

// Gunship body, 240 x 160: engine pods left and right, armoured hull, cockpit.
void gunship(Painter& p, const BossColors& c, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    for (int side : {-1, 1}) {
        p.roundedRect(cx + side * 88 - 22, cy - 40, 44, 70, 18);
        plate(p, c.hull.darker(0.1), cy - 40, cy + 30, 3);
        p.ellipse(cx + side * 88, cy + 32, 14, 6);
        p.fillRadial(wreck ? Rgba{0.2, 0.2, 0.2, 1} : c.glow, c.glow.withAlpha(0), cx + side * 88, cy + 32, 16);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx + side * 30, cy - 14);
        cairo_line_to(p.cr(), cx + side * 68, cy - 20);
        cairo_line_to(p.cr(), cx + side * 68, cy + 4);
        cairo_line_to(p.cr(), cx + side * 30, cy + 10);
        cairo_close_path(p.cr());
        plate(p, c.hull, cy - 20, cy + 10, 2.5);
    }
    // Pylons down to the frame's bottom edge, where the cannons (at x -45 and
    // 45, hanging from 50 to 70 points below the centre) slide out.
    for (int side : {-1, 1}) {
        p.roundedRect(cx + side * 45 - 10, cy + 20, 20, h - cy - 21, 5);
        plate(p, c.hull.darker(0.2), cy + 20, h - 1, 2.5);
    }
    p.roundedRect(cx - 46, cy - 62, 92, 120, 34);
    plate(p, c.hull, cy - 62, cy + 58, 3.5);
    cairo_move_to(p.cr(), cx - 46, cy - 8);
    cairo_line_to(p.cr(), cx + 46, cy - 8);
    p.outline(c.trim, 4);
    p.roundedRect(cx - 26, cy - 46, 52, 26, 10);
    p.fillGradient(wreck ? Rgba::hex(0x202020) : c.glow.lighter(0.3), wreck ? Rgba::hex(0x101010) : c.trim.darker(0.3), cy - 46, cy - 20);
    p.outline(kOutline, 2.5);
    p.ellipse(cx + 3, cy + 34, 5, 5);
    p.fill(wreck ? Rgba::hex(0x303030) : c.glow);
    p.outline(kOutline, 1.5);
    // The beam emitters: the game hangs the beams from (-31,-19) and (38,-19)
    // of the body's centre, so each has a lens housing there to come out of.
    for (double ex : {-31.0, 38.0}) {
        p.roundedRect(cx + ex - 11, cy + 8, 22, 16, 5);
        plate(p, c.hull.darker(0.3), cy + 8, cy + 24, 2.5);
        p.ellipse(cx + ex, cy + 19, 7, 5);
        p.fillRadial(wreck ? Rgba::hex(0x303030) : Rgba::hex(0xffffff), wreck ? Rgba::hex(0x101010) : c.glow, cx + ex, cy + 19, 7);
        p.outline(kOutline, 2);
    }
    if (wreck) scorch(p, "gunship");
}

// Cannon pod hanging under the gunship, muzzle just above the bottom edge. The game
// lights its fire 11 points from the pod's left edge and fires its bullets
// from the pod's centre, so the pod is 22 wide: both meet at the muzzle.
void cannon(Painter& p, const BossColors& c) {
    const double w = p.width(), h = p.height(), cx = w / 2;
    p.roundedRect(2.5, 2, w - 5, 26, 6);
    plate(p, c.hull.darker(0.1), 2, 28, 2.5);
    p.roundedRect(cx - 5.5, 24, 11, h - 36, 3);
    plate(p, Rgba::hex(0x4a4e54), 24, h - 12, 2.2);
    p.roundedRect(cx - 8.5, h - 15, 17, 12, 3);
    plate(p, c.trim, h - 15, h - 3, 2);
}

void energyOrb(Painter& p, const BossColors& c, double scale) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 * scale;
    p.ellipse(w / 2, h / 2, r, r);
    p.fillRadial(Rgba::hex(0xffffff), c.glow.withAlpha(0), w / 2, h / 2, r);
    cairo_new_path(p.cr());
    p.ellipse(w / 2, h / 2, r * 0.45, r * 0.45);
    p.fillRadial(Rgba::hex(0xffffff), c.glow, w / 2, h / 2, r * 0.45);
    cairo_new_path(p.cr());
}

// A beam running down the whole picture (the game hangs it from its top).
void beam(Painter& p, const BossColors& c, double pulse) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillLinearStops(0, 0, w, 0,
                      {{0, c.glow.withAlpha(0)}, {0.3, c.glow.withAlpha(0.5 * pulse)}, {0.5, Rgba{1, 1, 1, 0.95}},
                       {0.7, c.glow.withAlpha(0.5 * pulse)}, {1, c.glow.withAlpha(0)}});
    Rng rng("beam" + std::to_string(pulse));
    for (int i = 0; i < 8; ++i) {
        const double y = rng.range(0, h);
        p.ellipse(w / 2 + rng.range(-w * 0.2, w * 0.2), y, w * 0.08, w * 0.2);
        p.fill(Rgba{1, 1, 1, 0.5});
        cairo_new_path(p.cr());
    }
}

void flare(Painter& p, const BossColors& c, int frame, int count) {
    const double w = p.width(), h = p.height();
    const double t = (frame + 1.0) / count;
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h / 2);
    cairo_rotate(p.cr(), frame * 0.5);
    for (int i = 0; i < 4; ++i) {
        cairo_rotate(p.cr(), M_PI / 4);
        p.ellipse(0, 0, (w / 2 - 3) * (0.5 + 0.5 * t), w * 0.06);
        p.fill(c.glow.lighter(0.4).withAlpha(0.8));
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
    energyOrb(p, c, 0.4 + 0.3 * t);
}

void muzzleDown(Painter& p, const BossColors& c, int frame) {
    const double w = p.width(), h = p.height();
    cairo_move_to(p.cr(), w * 0.2, 2);
    cairo_line_to(p.cr(), w / 2, h * (frame ? 0.8 : 0.98));
    cairo_line_to(p.cr(), w * 0.8, 2);
    cairo_close_path(p.cr());
    p.fillGradient(Rgba::hex(0xffffff), c.glow.withAlpha(0.2), 0, h);
    cairo_new_path(p.cr());
    energyOrb(p, c, frame ? 0.5 : 0.65);
}

// Missile carrier body, 280 x 170: a hovering tank with two missile racks on
// its shoulders (where the launch flashes play) and a beam lens underneath.
void carrier(Painter& p, const BossColors& c, int frame, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    for (int side : {-1, 1}) {
        const double rx = cx + (side < 0 ? -70 : 54);
        p.roundedRect(rx - 26, cy - 50, 52, 36, 6);
        plate(p, c.hull.darker(0.15), cy - 50, cy - 14, 3);
        for (int m = 0; m < 3; ++m) {
            p.ellipse(rx - 16 + m * 16, cy - 32, 6, 6);
            p.fill(wreck ? Rgba::hex(0x202020) : Rgba::hex(0x2a2a2a));
            p.outline(kOutline, 1.5);
            p.ellipse(rx - 16 + m * 16, cy - 32, 3, 3);
            p.fill(wreck ? Rgba::hex(0x404040) : c.trim);
            cairo_new_path(p.cr());
        }
    }
    p.roundedRect(cx - 120, cy - 18, 240, 70, 28);
    plate(p, c.hull, cy - 18, cy + 52, 3.5);
    p.roundedRect(cx - 100, cy + 36, 200, 26, 12);
    plate(p, Rgba::hex(0x3a3a3a), cy + 36, cy + 62, 3);
    for (int i = 0; i < 8; ++i) {
        const double x = cx - 88 + i * 25 + (frame % 3) * 8;
        if (x > cx + 92) continue;
        p.ellipse(x, cy + 49, 5, 5);
        p.fill(wreck ? Rgba::hex(0x2a2a2a) : c.glow.withAlpha(0.8));
        cairo_new_path(p.cr());
    }
    // Hull seams and rivets, then the cockpit and, under it, the beam's
    // emitter: the beam hangs from (7, -12) of the carrier.
    for (double x : {cx - 60.0, cx + 60.0}) {
        cairo_move_to(p.cr(), x, cy - 14);
        cairo_line_to(p.cr(), x, cy + 34);
    }
    p.setColor(c.hull.darker(0.45));
    cairo_set_line_width(p.cr(), 2);
    cairo_stroke(p.cr());
    for (int i = 0; i < 9; ++i) {
        p.ellipse(cx - 104 + i * 26, cy - 9, 2, 2);
        p.fill(c.hull.lighter(0.4));
        cairo_new_path(p.cr());
    }
    p.roundedRect(cx - 40, cy - 24, 80, 20, 8);
    p.fillGradient(wreck ? Rgba::hex(0x202020) : c.glow.lighter(0.3), wreck ? Rgba::hex(0x101010) : c.trim.darker(0.3), cy - 24, cy - 4);
    p.outline(kOutline, 2.5);
    p.roundedRect(cx - 11, cy + 2, 36, 18, 6);
    plate(p, Rgba::hex(0x3a3a3a), cy + 2, cy + 20, 2.5);
    p.ellipse(cx + 7, cy + 12, 11, 7);
    p.fillRadial(wreck ? Rgba::hex(0x303030) : Rgba::hex(0xffffff), wreck ? Rgba::hex(0x101010) : c.glow, cx + 7, cy + 12, 11);
    p.outline(kOutline, 2);
    if (!wreck && frame == 1) {
        p.ellipse(cx - 110, cy + 6, 5, 5);
        p.fill(Rgba::hex(0xff3020));
        cairo_new_path(p.cr());
    }
    if (wreck) scorch(p, "carrier");
}

void missile(Painter& p, const BossColors& c, int frame) {
    const double w = p.width(), h = p.height(), cx = w / 2;
    p.ellipse(cx, 10, w * 0.3, 10 + frame * 4);
    p.fillRadial(Rgba::hex(0xfff0a0), c.glow.withAlpha(0), cx, 10, w * 0.5);
    cairo_new_path(p.cr());
    p.roundedRect(cx - 6, 14, 12, h - 28, 5);
    plate(p, Rgba::hex(0xd0d0d0), 14, h - 14, 2);
    cairo_move_to(p.cr(), cx - 6, h - 16);
    cairo_curve_to(p.cr(), cx - 6, h - 6, cx, h - 2, cx, h - 2);
    cairo_curve_to(p.cr(), cx, h - 2, cx + 6, h - 6, cx + 6, h - 16);
    cairo_close_path(p.cr());
    plate(p, c.trim, h - 16, h, 2);
    for (int s : {-1, 1}) {
        cairo_move_to(p.cr(), cx + s * 6, 16);
        cairo_line_to(p.cr(), cx + s * 12, 12);
        cairo_line_to(p.cr(), cx + s * 6, 28);
        cairo_close_path(p.cr());
        plate(p, c.trim.darker(0.2), 12, 28, 1.5);
    }
}

// The smoke of a missile leaving its tube, thinning frame by frame; the
// last frame still holds its faint remains.
void launchPuff(Painter& p, const BossColors& c, int frame, int count) {
    const double t = frame / static_cast<double>(count);
    const double w = p.width(), h = p.height();
    Rng rng("launch");
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = t * w * 0.35 * rng.range(0.5, 1.0);
        const double r = w * (0.12 + 0.14 * t);
        p.ellipse(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, r, r);
        p.fill(Rgba{0.8, 0.8, 0.8, 0.7 * (1 - t)});
        cairo_new_path(p.cr());
    }
    if (t < 0.5) energyOrb(p, c, 0.6 * (1 - t));
}

void drawBoss(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    const int boss = n[6] - '0';
    const BossColors c = colorsOf(boss);
    const std::string part = n.substr(8);
    if (boss == 1 || boss == 3) {
        if (part == "body.png") return gunship(p, c, false);
        if (part == "die.png") return gunship(p, c, true);
        if (part == "gun.png") return cannon(p, c);
        if (part == "bullet.png") return energyOrb(p, c, 0.95);
        if (part == "light_attack.png") return beam(p, c, 1.0);
        if (part == "shadow.png") {
            p.ellipse(p.width() / 2, p.height() / 2, p.width() / 2 - 2, p.height() / 2 - 2);
            p.fillRadial(Rgba{0, 0, 0, 0.5}, Rgba{0, 0, 0, 0}, p.width() / 2, p.height() / 2, p.width() / 2);
            return;
        }
        if (part.rfind("fire_", 0) == 0) return muzzleDown(p, c, frameNumber(n));
        if (part.rfind("light_attack_eff_", 0) == 0) return energyOrb(p, c, 0.3 + 0.14 * frameNumber(n));
        if (part.rfind("light_flash_", 0) == 0) return flare(p, c, frameNumber(n), 4);
    } else {
        if (part.rfind("main_", 0) == 0) return carrier(p, c, frameNumber(n), false);
        if (part == "die.png") return carrier(p, c, 0, true);
        if (part.rfind("attack_light_", 0) == 0) return beam(p, c, 0.6 + 0.2 * frameNumber(n));
        if (part.rfind("missile_attack_eff_", 0) == 0) return launchPuff(p, c, frameNumber(n), 8);
        if (part.rfind("missile_", 0) == 0) return missile(p, c, frameNumber(n));
    }
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& bossArt() {
    static const ArtFamily family{"bosses", {"boss_*"}, drawBoss, __FILE__};
    return family;
}

}  // namespace contentgen
