// The gunner, seen from above and behind as he stands at the wall, in five
// aiming poses. The game turns the whole gunner towards the finger about his
// feet (pixel 68 of 92 along the bottom edge) and hangs the gun under him at
// (0,80) of that point, muzzle up; so the figure is drawn from high up, its
// shoulders and helmet low in the frame and both arms reaching forward to the
// gun, leaving the gun free above the hands. Each pose twists the shoulders
// a little against the turn. Also the flash of the change-gun effect.
#include "ArtFamily.h"
#include "HouseStyle.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

const Rgba kPack = Rgba::hex(0x86603a);

// Where the gun's grip and fore end are, in the gunner's own points (x right,
// y up from his feet); the gun frames put their grips here.
constexpr double kRightHandX = 2, kRightHandY = 70;
constexpr double kLeftHandX = -6, kLeftHandY = 92;

Point turned(Point p, Point about, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
}

void disc(Painter& p, Point at, double r, const Rgba& color) {
    p.ellipse(at.x, at.y, r, r);
    p.fillGradient(color.lighter(0.35), color.darker(0.3), at.y + r, at.y - r);
    p.outline(kOutline, 2.5);
}

void torso(Painter& p) {
    p.softShadow([&] { p.roundedRect(-58, -6, 74, 76, 24); }, 4, -4, 4, 0.3);
    p.roundedRect(-58, -6, 74, 76, 24);
    p.fillGradient(kUniformVest.lighter(0.3), kUniformVest.darker(0.3), 70, -6);
    p.outline(kOutline, 3);
    // Backpack with its flap and a rolled mat across the top.
    p.roundedRect(-43, 4, 40, 44, 8);
    p.fillGradient(kPack.lighter(0.25), kPack.darker(0.3), 48, 4);
    p.outline(kOutline, 2.5);
    p.roundedRect(-41, 26, 36, 18, 6);
    p.fillGradient(kPack.lighter(0.4), kPack.darker(0.1), 44, 26);
    p.outline(kOutline, 2);
    p.roundedRect(-46, 44, 46, 10, 5);
    p.fillGradient(Rgba::hex(0xc8c078), Rgba::hex(0x7a7440), 54, 44);
    p.outline(kOutline, 2);
    for (double x : {-36.0, -10.0}) {  // straps over the shoulders
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x, 54);
        cairo_line_to(p.cr(), x + (x < -20 ? -4 : 4), 68);
        p.strokeOutlined(Rgba::hex(0x4a3620), 4, kOutline, 2);
    }
}

void helmet(Painter& p, Point at) {
    p.ellipse(at.x, at.y, 16, 15);
    p.fillRadialStops(at.x - 4, at.y + 5, 18,
                      {{0, kUniformHelmet.lighter(0.45)}, {0.55, kUniformHelmet}, {1, kUniformHelmet.darker(0.4)}});
    p.ellipse(at.x, at.y, 16, 15);
    p.outline(kOutline, 3);
    // Goggle band round the back of the helmet.
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), at.x, at.y, 13, M_PI * 1.05, M_PI * 1.95);
    p.strokeOutlined(Rgba::hex(0x2a2a22), 3, kOutline, 1.5);
    p.ellipse(at.x - 5, at.y + 6, 4, 2.5);
    p.fill(Rgba{1, 1, 1, 0.45});
    cairo_new_path(p.cr());
}

void gunner(Painter& p, int pose) {
    // Pose 0 is turned furthest clockwise (aiming right); the shoulders twist
    // back by a part of that so the turned figure still reads as a body.
    const double twist = (2 - pose) * 26 * M_PI / 180 * 0.28;
    cairo_save(p.cr());
    cairo_translate(p.cr(), 68, p.height());
    cairo_scale(p.cr(), 1, -1);
    // The figure is drawn a little small and raised off the feet point, so
    // that its twisted shoulders and pack stay inside the frame.
    cairo_translate(p.cr(), -6, 13);
    cairo_scale(p.cr(), 0.84, 0.84);
    cairo_save(p.cr());
    const Point hips{-21, 10};
    cairo_translate(p.cr(), hips.x, hips.y);
    cairo_rotate(p.cr(), twist);
    cairo_translate(p.cr(), -hips.x, -hips.y);
    torso(p);
    cairo_restore(p.cr());
    const Point rightShoulder = turned({8, 58}, hips, twist), leftShoulder = turned({-50, 58}, hips, twist);
    const Point rightHand{kRightHandX, kRightHandY}, leftHand{kLeftHandX, kLeftHandY};
    // The right elbow juts out and back as the butt sits in the shoulder; the
    // left arm reaches forward past the helmet to the fore end.
    const Point rightElbow{std::min(19.0, rightShoulder.x + 12), rightShoulder.y - 8};
    const Point leftElbow{leftShoulder.x + 8, (leftShoulder.y + leftHand.y) / 2 + 8};
    for (Point shoulder : {leftShoulder, rightShoulder}) disc(p, shoulder, 10, kUniformShirt);
    limb(p, {leftShoulder, leftElbow, leftHand}, 11, kUniformShirt);
    helmet(p, turned({-24, 66}, hips, twist));
    limb(p, {rightShoulder, rightElbow, rightHand}, 11, kUniformShirt);
    for (Point elbow : {leftElbow, rightElbow}) disc(p, elbow, 6, kUniformVest);
    disc(p, rightHand, 6.5, kUniformGlove);
    disc(p, leftHand, 6.5, kUniformGlove);
    cairo_restore(p.cr());
}

void changeGun(Painter& p, int frame) {
    const double w = p.width(), h = p.height();
    const double grow = 0.5 + frame * 0.22, r = w / 2 - 3;
    p.ellipse(w / 2, h / 2, r * grow, r * grow);
    p.fillRadial(Rgba{1, 1, 0.8, 0.7 - frame * 0.2}, Rgba{0.4, 0.8, 1, 0}, w / 2, h / 2, r * grow);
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
