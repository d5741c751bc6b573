// The two boss kinds, each in two variants of its own shape: the gunships
// (boss_01 a rotor craft, boss_03 a delta bomber) with two cannon pods and
// twin light beams, and the missile carriers (boss_02 a siege tank, boss_04
// an airship) with missile racks and a belly beam; their charge, flash,
// fire, launch, projectiles and wrecks. Parts are drawn so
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
        case 1: return {Rgba::hex(0x4a6a5a), Rgba::hex(0xc83a28), Rgba::hex(0xff6040)};
        case 3: return {Rgba::hex(0x486a9a), Rgba::hex(0x20c0d0), Rgba::hex(0x60f0ff)};
        case 2: return {Rgba::hex(0x3e6a64), Rgba::hex(0xe0a020), Rgba::hex(0xffd040)};
        default: return {Rgba::hex(0x584a80), Rgba::hex(0x60e040), Rgba::hex(0xa0ff60)};
    }
}

void plate(Painter& p, const Rgba& color, double y0, double y1, double line) {
    p.fillGradient(color.lighter(0.5), color.darker(0.55), y0, y1);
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

// A bright streak along a plate's top edge: under the hit tint it turns
// into a hot red glint while the outlines stay dark, so a hit reads as a
// flash over the machine's shapes rather than one red block.
void glint(Painter& p, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x0, y0);
    cairo_line_to(p.cr(), x1, y1);
    p.setColor(Rgba{1, 1, 1, 0.55});
    cairo_set_line_width(p.cr(), width);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_stroke(p.cr());
}

void rivets(Painter& p, double x0, double x1, double y, int count, const Rgba& color) {
    for (int i = 0; i < count; ++i) {
        p.ellipse(x0 + (x1 - x0) * i / (count - 1.0), y, 2, 2);
        p.fill(color);
        cairo_new_path(p.cr());
    }
}

// A round glowing lens in a dark housing: what a beam comes out of.
void lens(Painter& p, const BossColors& c, double x, double y, double r, bool wreck) {
    p.ellipse(x, y, r + 4, r + 3);
    plate(p, Rgba::hex(0x34373c), y - r - 3, y + r + 3, 2.5);
    p.ellipse(x, y, r, r * 0.8);
    p.fillRadial(wreck ? Rgba::hex(0x303030) : Rgba::hex(0xffffff), wreck ? Rgba::hex(0x101010) : c.glow, x - r * 0.2,
                 y - r * 0.2, r * 1.1);
    p.outline(kOutline, 2);
}

// The cannons (at x -45 and 45, hanging below the body) slide out of pylons
// that reach the frame's bottom edge; the beams hang from (-31,-19) and
// (38,-19) of the body's centre, so lenses sit there (y down in the picture).
void gunshipMounts(Painter& p, const BossColors& c, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    for (int side : {-1, 1}) {
        p.roundedRect(cx + side * 45 - 11, cy + 22, 22, h - cy - 23, 5);
        plate(p, c.hull.darker(0.3), cy + 22, h - 1, 2.5);
        rivets(p, cx + side * 45, cx + side * 45, cy + 40, 2, c.hull.lighter(0.5));
    }
    for (double ex : {-31.0, 38.0}) lens(p, c, cx + ex, cy + 19, 7, wreck);
}

// boss_01, the rotor gunship: a round armoured dome between two big ducted
// fans, the cannon pylons under it.
void rotorGunship(Painter& p, const BossColors& c, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    for (int side : {-1, 1}) {
        const double fx = cx + side * 86;
        cairo_move_to(p.cr(), cx + side * 30, cy - 18);
        cairo_line_to(p.cr(), fx, cy - 12);
        cairo_line_to(p.cr(), fx, cy + 6);
        cairo_line_to(p.cr(), cx + side * 30, cy + 12);
        cairo_close_path(p.cr());
        plate(p, c.hull.darker(0.15), cy - 18, cy + 12, 2.5);
        p.ellipse(fx, cy - 4, 31, 31);
        plate(p, c.hull, cy - 35, cy + 27, 3.5);
        p.ellipse(fx, cy - 4, 22, 22);
        p.fill(Rgba::hex(0x1c1e22));
        p.outline(kOutline, 2);
        for (int blade = 0; blade < 3; ++blade) {
            const double a = blade * 2.0944 + side * 0.4;
            cairo_move_to(p.cr(), fx, cy - 4);
            cairo_line_to(p.cr(), fx + std::cos(a) * 20, cy - 4 + std::sin(a) * 20);
            cairo_line_to(p.cr(), fx + std::cos(a + 0.45) * 20, cy - 4 + std::sin(a + 0.45) * 20);
            cairo_close_path(p.cr());
            p.fill(Rgba::hex(0x8a9096));
            cairo_new_path(p.cr());
        }
        p.ellipse(fx, cy - 4, 5, 5);
        p.fill(c.trim);
        p.outline(kOutline, 1.5);
        glint(p, fx - 20, cy - 30, fx + 8, cy - 34, 3);
    }
    gunshipMounts(p, c, wreck);
    p.ellipse(cx, cy - 6, 50, 58);
    plate(p, c.hull, cy - 64, cy + 52, 3.5);
    p.ellipse(cx, cy + 4, 34, 30);
    plate(p, c.hull.darker(0.25), cy - 26, cy + 34, 2.5);
    p.roundedRect(cx - 24, cy - 50, 48, 22, 10);
    p.fillGradient(wreck ? Rgba::hex(0x202020) : c.glow.lighter(0.5), wreck ? Rgba::hex(0x101010) : c.trim.darker(0.3),
                   cy - 50, cy - 28);
    p.outline(kOutline, 2.5);
    cairo_move_to(p.cr(), cx - 46, cy - 20);
    cairo_line_to(p.cr(), cx + 46, cy - 20);
    p.outline(c.trim, 4);
    rivets(p, cx - 38, cx + 38, cy - 12, 7, c.hull.lighter(0.5));
    glint(p, cx - 30, cy - 56, cx + 16, cy - 60, 4);
    for (double ex : {-31.0, 38.0}) lens(p, c, cx + ex, cy + 19, 7, wreck);
    if (wreck) scorch(p, "rotor");
}

// boss_03, the delta bomber: swept wings over the whole width with an engine
// at each tip and a pointed nose aimed down at the wall.
void deltaGunship(Painter& p, const BossColors& c, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    gunshipMounts(p, c, wreck);
    cairo_move_to(p.cr(), cx, cy - 66);
    cairo_line_to(p.cr(), cx + 116, cy + 8);
    cairo_line_to(p.cr(), cx + 104, cy + 22);
    cairo_line_to(p.cr(), cx + 40, cy + 10);
    cairo_line_to(p.cr(), cx, cy + 30);
    cairo_line_to(p.cr(), cx - 40, cy + 10);
    cairo_line_to(p.cr(), cx - 104, cy + 22);
    cairo_line_to(p.cr(), cx - 116, cy + 8);
    cairo_close_path(p.cr());
    plate(p, c.hull, cy - 66, cy + 30, 3.5);
    for (int side : {-1, 1}) {
        cairo_move_to(p.cr(), cx + side * 20, cy - 40);
        cairo_line_to(p.cr(), cx + side * 100, cy + 10);
        p.outline(c.trim, 3);
        glint(p, cx + side * 8, cy - 56, cx + side * 90, cy - 2, 3);
        p.roundedRect(cx + side * 104 - 10, cy - 14, 20, 40, 8);
        plate(p, c.hull.darker(0.2), cy - 14, cy + 26, 2.5);
        p.ellipse(cx + side * 104, cy + 28, 8, 5);
        p.fillRadial(wreck ? Rgba{0.2, 0.2, 0.2, 1} : Rgba::hex(0xffffff), c.glow.withAlpha(0), cx + side * 104, cy + 28, 12);
        cairo_new_path(p.cr());
    }
    cairo_move_to(p.cr(), cx - 18, cy - 50);
    cairo_line_to(p.cr(), cx + 18, cy - 50);
    cairo_line_to(p.cr(), cx + 14, cy + 44);
    cairo_line_to(p.cr(), cx, cy + 62);
    cairo_line_to(p.cr(), cx - 14, cy + 44);
    cairo_close_path(p.cr());
    plate(p, c.hull.lighter(0.1), cy - 50, cy + 62, 3);
    p.roundedRect(cx - 9, cy - 30, 18, 34, 8);
    p.fillGradient(wreck ? Rgba::hex(0x202020) : c.glow.lighter(0.5), wreck ? Rgba::hex(0x101010) : c.trim.darker(0.3),
                   cy - 30, cy + 4);
    p.outline(kOutline, 2);
    for (double ex : {-31.0, 38.0}) lens(p, c, cx + ex, cy + 19, 7, wreck);
    if (wreck) scorch(p, "delta");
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

// The missiles leave from (-70,23) and (54,23) of the carrier's centre and
// the beam hangs from (7,-12): a rack of red-tipped missiles at each launch
// point and a lens under the middle, whatever the hull around them.
void missileRack(Painter& p, const BossColors& c, double rx, double ry, bool wreck) {
    p.roundedRect(rx - 27, ry - 20, 54, 38, 6);
    plate(p, c.hull.darker(0.25), ry - 20, ry + 18, 3);
    for (int m = 0; m < 3; ++m) {
        const double mx = rx - 16 + m * 16;
        p.roundedRect(mx - 6, ry - 30, 12, 30, 5);
        p.fillGradient(wreck ? Rgba::hex(0x303030) : Rgba::hex(0xf2f2f2), Rgba::hex(0x6a6a6a), ry - 30, ry);
        p.outline(kOutline, 1.5);
        p.ellipse(mx, ry - 26, 6, 6);
        p.fill(wreck ? Rgba::hex(0x202020) : c.trim);
        p.outline(kOutline, 1.5);
    }
    glint(p, rx - 22, ry - 16, rx + 20, ry - 16, 2.5);
}

// boss_02, the siege tank: a wide tracked hull, the racks on its shoulders,
// a squat turret carrying the beam lens; the treads roll frame by frame.
void siegeTank(Painter& p, const BossColors& c, int frame, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    for (int side : {-1, 1}) {
        p.roundedRect(cx + side * 104 - 24, cy - 30, 48, 96, 14);
        plate(p, Rgba::hex(0x3a3a3a), cy - 30, cy + 66, 3);
        for (int i = 0; i < 6; ++i) {
            const double y = cy - 22 + i * 16 + (frame % 3) * 5;
            if (y > cy + 60) continue;
            cairo_rectangle(p.cr(), cx + side * 104 - 20, y, 40, 4);
            p.fill(Rgba::hex(0x5a5a5a));
            cairo_new_path(p.cr());
        }
    }
    cairo_move_to(p.cr(), cx - 92, cy - 6);
    cairo_line_to(p.cr(), cx + 92, cy - 6);
    cairo_line_to(p.cr(), cx + 80, cy + 60);
    cairo_line_to(p.cr(), cx - 80, cy + 60);
    cairo_close_path(p.cr());
    plate(p, c.hull, cy - 6, cy + 60, 3.5);
    glint(p, cx - 84, cy - 1, cx + 84, cy - 1, 3);
    rivets(p, cx - 76, cx + 76, cy + 52, 9, c.hull.lighter(0.45));
    missileRack(p, c, cx - 70, cy - 23, wreck);
    missileRack(p, c, cx + 54, cy - 23, wreck);
    p.roundedRect(cx - 28, cy - 4, 70, 34, 12);
    plate(p, c.hull.lighter(0.1), cy - 4, cy + 30, 3);
    lens(p, c, cx + 7, cy + 12, 9, wreck);
    if (!wreck && frame == 1) {
        p.ellipse(cx - 84, cy + 20, 5, 5);
        p.fill(Rgba::hex(0xff3020));
        cairo_new_path(p.cr());
    }
    if (wreck) scorch(p, "tank");
}

// boss_04, the airship: a ribbed gas bag across the frame with tail fins at
// its ends, the racks slung on its flanks and a gondola carrying the lens;
// the gondola's lights chase frame by frame.
void airship(Painter& p, const BossColors& c, int frame, bool wreck) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    for (int side : {-1, 1}) {
        cairo_move_to(p.cr(), cx + side * 110, cy - 4);
        cairo_line_to(p.cr(), cx + side * 134, cy - 46);
        cairo_line_to(p.cr(), cx + side * 134, cy + 40);
        cairo_close_path(p.cr());
        plate(p, c.trim.darker(0.2), cy - 46, cy + 40, 3);
    }
    p.ellipse(cx, cy - 14, 122, 50);
    plate(p, c.hull, cy - 64, cy + 36, 3.5);
    for (double x : {-80.0, -40.0, 0.0, 40.0, 80.0}) {
        const double half = 50 * std::sqrt(1 - (x / 122) * (x / 122));
        cairo_move_to(p.cr(), cx + x, cy - 14 - half + 3);
        cairo_line_to(p.cr(), cx + x, cy - 14 + half - 3);
    }
    p.setColor(c.hull.darker(0.45));
    cairo_set_line_width(p.cr(), 2);
    cairo_stroke(p.cr());
    glint(p, cx - 80, cy - 52, cx + 70, cy - 56, 5);
    missileRack(p, c, cx - 70, cy - 23, wreck);
    missileRack(p, c, cx + 54, cy - 23, wreck);
    p.roundedRect(cx - 40, cy + 20, 94, 34, 12);
    plate(p, c.hull.darker(0.3), cy + 20, cy + 54, 3);
    for (int i = 0; i < 4; ++i) {
        p.ellipse(cx - 26 + i * 22, cy + 46, 3.5, 3.5);
        p.fill(wreck ? Rgba::hex(0x2a2a2a) : (i == frame % 3 ? Rgba::hex(0xffffff) : c.glow.withAlpha(0.8)));
        cairo_new_path(p.cr());
    }
    lens(p, c, cx + 7, cy + 12, 9, wreck);
    if (wreck) scorch(p, "airship");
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
        const auto hull = boss == 1 ? rotorGunship : deltaGunship;
        if (part == "body.png") return hull(p, c, false);
        if (part == "die.png") return hull(p, c, true);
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
        const auto hull = boss == 2 ? siegeTank : airship;
        if (part.rfind("main_", 0) == 0) return hull(p, c, frameNumber(n), false);
        if (part == "die.png") return hull(p, c, 0, true);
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
