// The gunner, seen from behind as he stands at the wall, in five aiming
// poses. The game turns the whole gunner towards the finger about his feet
// (pixel 68 of 92 along the bottom edge); each pose leans the body into the
// turn and keeps the legs planted, so that turned he still stands upright.
// Also the flash of the change-gun effect.
#include "ArtFamily.h"
#include "HouseStyle.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

const Rgba kUniform = Rgba::hex(0x5a6a3a);
const Rgba kSkin = Rgba::hex(0xe8b48a);

void capsule(Painter& p, double x1, double y1, double x2, double y2, double width, const Rgba& color) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x1, y1);
    cairo_line_to(p.cr(), x2, y2);
    p.strokeOutlined(color, width, kOutline);
}

void gunner(Painter& p, int pose) {
    const double w = p.width(), h = p.height();
    const double pivotX = w * 17.0 / 23.0, pivotY = h;
    // The game rotates pose 0 by 52 degrees clockwise ... pose 4 by 52 anticlockwise.
    const double turn = (2 - pose) * 26 * M_PI / 180;
    // Legs: set apart towards the turn, as a man stands who swings his aim.
    cairo_save(p.cr());
    cairo_translate(p.cr(), pivotX, pivotY);
    p.ellipse(-22, -3, 26, 5);
    p.fill(Rgba{0, 0, 0, 0.3});
    cairo_new_path(p.cr());
    for (int side : {-1, 1}) {
        const double stride = side * (11 + std::fabs(turn) * 6) - turn * 6;
        capsule(p, -22 + side * 8, -40, -22 + stride, -8, 10, Rgba::hex(0x4a5530));
        p.roundedRect(-22 + stride - 6, -10, 12, 8, 3);
        p.fill(Rgba::hex(0x2a2018));
        p.outline(kOutline, 1.5);
    }
    cairo_restore(p.cr());
    // Body, leaning into the turn about the hips.
    const double hipX = pivotX - 22, hipY = h - 38;
    cairo_save(p.cr());
    cairo_translate(p.cr(), hipX, hipY);
    cairo_rotate(p.cr(), -turn * 0.15);
    // Arms first reach up to the gun, which hangs above the right shoulder.
    const double gunX = pivotX - hipX, gunY = (h - 80) - hipY;
    capsule(p, 15, -36, gunX + 1, gunY + 14, 8, kUniform.darker(0.1));
    capsule(p, -15, -36, gunX - 3, gunY + 2, 8, kUniform.darker(0.15));
    // Backpack and torso from behind.
    p.roundedRect(-19, -46, 38, 48, 12);
    p.fillGradient(kUniform.lighter(0.2), kUniform.darker(0.3), -46, 2);
    p.outline(kOutline, 3);
    p.roundedRect(-12, -40, 24, 28, 6);
    p.fillGradient(Rgba::hex(0x7a6a4a), Rgba::hex(0x4a3a22), -40, -12);
    p.outline(kOutline, 2.5);
    cairo_rectangle(p.cr(), -19, -4, 38, 5);
    p.fill(Rgba::hex(0x3a2a18));
    p.outline(kOutline, 1.5);
    for (int side : {-1, 1}) {
        capsule(p, side * 8, -44, side * 7, -12, 3, Rgba::hex(0x3a2a18));  // straps
    }
    // Head: neck, ears and the helmet seen from behind.
    p.roundedRect(-5, -54, 10, 10, 3);
    p.fill(kSkin.darker(0.1));
    p.outline(kOutline, 2);
    p.ellipse(0, -62, 11, 11);
    p.fillGradient(Rgba::hex(0x4a3220), Rgba::hex(0x2a1a10), -70, -52);  // short hair, back of the head
    p.outline(kOutline, 2.5);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 0, -63, 13, M_PI * 0.95, M_PI * 2.05);
    cairo_close_path(p.cr());
    p.fillGradient(kUniform.lighter(0.3), kUniform.darker(0.35), -76, -60);
    p.outline(kOutline, 3);
    cairo_move_to(p.cr(), -9, -70);
    cairo_line_to(p.cr(), 9, -70);
    p.setColor(Rgba::hex(0x3a4422));
    cairo_set_line_width(p.cr(), 2);
    cairo_stroke(p.cr());
    // Hands on the gun, in front of everything.
    for (const auto& at : {std::pair<double, double>{gunX + 1, gunY + 14}, {gunX - 3, gunY + 2}}) {
        p.ellipse(at.first, at.second, 5, 4.5);
        p.fillGradient(Rgba::hex(0x6a7a4a), Rgba::hex(0x3a4a2a), at.second - 5, at.second + 5);
        p.outline(kOutline, 2);
    }
    cairo_restore(p.cr());
}

void changeGun(Painter& p, int frame) {
    const double w = p.width(), h = p.height();
    const double grow = 0.5 + frame * 0.25;
    p.ellipse(w / 2, h / 2, w / 2 * grow, h / 2 * grow);
    p.fillRadial(Rgba{1, 1, 0.8, 0.7 - frame * 0.2}, Rgba{0.4, 0.8, 1, 0}, w / 2, h / 2, w / 2 * grow);
    p.outline(Rgba::hex(0xa0e0ff).withAlpha(0.9 - frame * 0.25), 3);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + frame * 0.4;
        star(p, w / 2 + std::cos(a) * w * 0.3 * grow, h / 2 + std::sin(a) * h * 0.3 * grow, 6, 2.5, Rgba::hex(0xfff4a0));
    }
}

void drawGunner(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    if (n.rfind("hero_attack_0", 0) == 0) return gunner(p, n[13] - '1');
    if (n.rfind("change_gun_", 0) == 0) return changeGun(p, n[11] - '0');
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& gunnerArt() {
    static const ArtFamily family{"gunner", {"hero_*", "change_gun_*"}, drawGunner, __FILE__};
    return family;
}

}  // namespace contentgen
