// The gunner, seen like everything on the battlefield in three-quarter view
// from behind and above: his helmet, shoulders and pack towards the player,
// his forearms reaching to the gun, which the game draws over him with his
// hands on it (the gun frames draw those). The game turns the whole gunner
// towards the finger about a point 30 below the screen's bottom edge (the
// middle of the frame's bottom edge) and hangs the gun on that turn at
// (0,80), muzzle up. Each of the five poses (one per band of aims,
// design/GunnerPoses.h) draws him upright on the screen at the middle of its
// band, placed in the frame so that at both ends of the band his shoulders
// and helmet stay above the screen's edge: at the far aims he holds the gun
// low at his side. Also the flash of the change-gun effect.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "design/GunnerPoses.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

const Rgba kPack = Rgba::hex(0x86603a);
// Sleeves a shade darker and warmer than the shirt of the front view: the
// pale grey stone of the wall is right behind them.
const Rgba kSleeve = kUniformShirt.darker(0.25);
const Rgba kStrap = Rgba::hex(0x2c2418);


// His figure, in its own points: upright, the middle of the shoulders at the
// origin.
constexpr double kShoulderX = 28;
constexpr double kElbowX = 42, kElbowY = -22;
constexpr Point kHelmet{-16, 24};
constexpr double kHelmetScale = 1.3;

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

// An arm from the shoulder down to the elbow and on to the hand.
void arm(Painter& p, Point shoulder, Point elbow, Point hand) {
    limb(p, {shoulder, elbow}, 12, kSleeve);
    // Sleeves rolled to the elbow: bare forearms tell arms from the vest.
    limb(p, {elbow, hand}, 9, kUniformSkin);
    disc(p, elbow, 6, kSleeve.darker(0.15));
}

// A small flag patch on a shoulder: a red field with a gold star.
void patch(Painter& p, Point at) {
    p.roundedRect(at.x - 6, at.y - 4, 12, 8, 1.5);
    p.fill(kUniformScarf);
    p.outline(kOutline, 1.5);
    star(p, at.x, at.y, 3, 1.3, kGold);
}

// The back from the hips up, in the figure's points: vest, belt and the
// pack with its rolled mat, the straps over both shoulders.
void back(Painter& p) {
    const auto outlinePath = [&] {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), -28, -78);
        cairo_curve_to(p.cr(), -33, -50, -42, -26, -39, -6);
        cairo_curve_to(p.cr(), -37, 4, -27, 9, -11, 8);
        cairo_line_to(p.cr(), 11, 8);
        cairo_curve_to(p.cr(), 27, 9, 37, 4, 39, -6);
        cairo_curve_to(p.cr(), 42, -26, 33, -50, 28, -78);
        cairo_close_path(p.cr());
    };
    outlinePath();
    p.fillGradient(kUniformVest.lighter(0.3), kUniformVest.darker(0.4), 8, -70);
    outlinePath();
    p.outline(kOutline, 3);
    // Belt across the hips.
    p.roundedRect(-30, -72, 60, 8, 3);
    p.fillGradient(Rgba::hex(0x5a4630), Rgba::hex(0x2e2418), -64, -72);
    p.outline(kOutline, 1.8);
    // The pack, its flap and the mat rolled on top.
    p.roundedRect(-22, -56, 44, 44, 8);
    p.fillGradient(kPack.lighter(0.3), kPack.darker(0.3), -12, -56);
    p.outline(kOutline, 2.5);
    p.roundedRect(-20, -30, 40, 16, 6);
    p.fillGradient(kPack.lighter(0.45), kPack.darker(0.05), -14, -30);
    p.outline(kOutline, 2);
    p.roundedRect(-7, -40, 14, 8, 2);  // the flap's buckle
    p.fill(Rgba::hex(0x9a9a8a));
    p.outline(kOutline, 1.2);
    p.roundedRect(-26, -16, 52, 12, 6);
    p.fillGradient(Rgba::hex(0xc8c078), Rgba::hex(0x7a7440), -4, -16);
    p.outline(kOutline, 2);
    // The pack's straps run from its top over both shoulders.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), side * 15, -10);
        cairo_curve_to(p.cr(), side * 17, -2, side * 20, 4, side * 23, 8);
        p.strokeOutlined(kStrap, 6, kOutline, 1.2);
    }
    // Light from above along the shoulder line.
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -36, -4);
    cairo_curve_to(p.cr(), -33, 4, -25, 6.5, -13, 6);
    cairo_move_to(p.cr(), 13, 6);
    cairo_curve_to(p.cr(), 25, 6.5, 33, 4, 36, -4);
    p.setColor(Rgba{1, 1, 0.85, 0.45});
    cairo_set_line_width(p.cr(), 2.5);
    cairo_stroke(p.cr());
}

// The helmet from behind and above: the dome, its rim over the neck, a
// goggle band round the back and the light on its crown.
void helmet(Painter& p, Point at) {
    p.ellipse(at.x, at.y - 9, 7, 5);
    p.fillGradient(kUniformSkin.lighter(0.1), kUniformSkin.darker(0.25), at.y - 4, at.y - 14);
    p.outline(kOutline, 2);
    // His right cheek lies on the stock; from behind his left cheek, jaw
    // and ear show beside the helmet, away from the gun.
    p.ellipse(at.x - 16, at.y - 1, 7.5, 8);
    p.fillGradient(kUniformSkin.lighter(0.2), kUniformSkin.darker(0.2), at.y + 7, at.y - 9);
    p.outline(kOutline, 2);
    cairo_move_to(p.cr(), at.x - 21, at.y - 5);
    cairo_line_to(p.cr(), at.x - 14, at.y - 8);
    p.setColor(Rgba{0.3, 0.2, 0.1, 0.45});  // stubble along the jaw
    cairo_set_line_width(p.cr(), 3);
    cairo_stroke(p.cr());
    p.ellipse(at.x - 18, at.y + 2, 3.4, 4.4);
    p.fill(kUniformSkin.darker(0.12));
    p.outline(kOutline, 1.5);
    // The far ear, beside the stock.
    p.ellipse(at.x + 16, at.y - 6, 3, 4);
    p.fill(kUniformSkin.darker(0.15));
    p.outline(kOutline, 1.5);
    // The brim: a darker lip below the dome, over the back of the neck.
    p.ellipse(at.x, at.y - 3, 20, 14);
    p.fill(kUniformHelmet.darker(0.45));
    p.outline(kOutline, 2.5);
    p.ellipse(at.x, at.y, 18, 15);
    p.fillRadialStops(at.x - 5, at.y + 6, 20,
                      {{0, kUniformHelmet.lighter(0.45)}, {0.55, kUniformHelmet}, {1, kUniformHelmet.darker(0.4)}});
    // Camouflage blotches on the cover, kept inside the dome.
    cairo_save(p.cr());
    p.ellipse(at.x, at.y, 17, 14);
    cairo_clip(p.cr());
    for (const Point& blotch : {Point{-8, 4}, Point{6, -6}, Point{9, 7}, Point{-3, -9}}) {
        p.ellipse(at.x + blotch.x, at.y + blotch.y, 5.5, 3.5);
        p.fill(kUniformHelmet.darker(0.3).withAlpha(0.55));
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
    p.ellipse(at.x, at.y, 18, 15);
    p.outline(kOutline, 3);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), at.x, at.y + 1, 15, M_PI * 1.08, M_PI * 1.92);
    p.strokeOutlined(Rgba::hex(0x3a3a2c), 2.5, kOutline, 1.2);
    p.roundedRect(at.x - 4, at.y - 13.5, 8, 4, 1.5);  // the goggles' buckle
    p.fill(Rgba::hex(0x9a9a8a));
    p.outline(kOutline, 1);
    p.ellipse(at.x - 5, at.y + 6, 5, 3);
    p.fill(Rgba{1, 1, 1, 0.4});
    cairo_new_path(p.cr());
}

// The figure upright in its own points, his forearms reaching to where the
// gun frames draw his hands on the gun (the gun lies over him). The arms go
// in first, so that the back hides whatever of them is in front of him;
// what shows is what a player sees from behind.
void gunnerFigure(Painter& p, Point rightHand, Point leftHand) {
    const Point leftShoulder{-kShoulderX, -2}, rightShoulder{kShoulderX, -2};
    // The elbows stand out beside his back, as a rifleman's do.
    arm(p, leftShoulder, {-kElbowX, kElbowY}, leftHand);
    arm(p, rightShoulder, {kElbowX, kElbowY}, rightHand);
    back(p);
    disc(p, leftShoulder, 12, kSleeve);
    patch(p, {leftShoulder.x - 1, leftShoulder.y});
    disc(p, rightShoulder, 12, kSleeve);
    limb(p, {{-6, 6}, {kHelmet.x * 0.6, kHelmet.y - 10}}, 12, kUniformSkin.darker(0.1));  // the neck
    limb(p, {{-16, 6}, {-2, 10}, {12, 6}}, 9, kUniformScarf);  // the scarf round his neck
    cairo_save(p.cr());
    cairo_translate(p.cr(), kHelmet.x, kHelmet.y);
    cairo_scale(p.cr(), kHelmetScale, kHelmetScale);
    helmet(p, {0, 0});
    cairo_restore(p.cr());
}

void gunner(Painter& p, int index) {
    const design::GunnerPose& pose = design::kGunnerPoses[index];
    const Point shoulders{pose.shouldersX, pose.shouldersY};
    const double turn = pose.turn * M_PI / 180;
    // The hands in the figure's points: the figure is the frame turned back
    // about its shoulders.
    const auto inFigure = [&](Point hand) {
        return turned({hand.x - shoulders.x, hand.y - shoulders.y}, {0, 0}, -turn);
    };
    cairo_save(p.cr());
    cairo_translate(p.cr(), p.width() / 2.0, p.height());
    cairo_scale(p.cr(), 1, -1);
    // Along the frame's bottom he fades out: at the middle aims that is under
    // the screen's edge, and a cut would show where the turn lifts it.
    cairo_push_group(p.cr());
    cairo_push_group(p.cr());
    cairo_save(p.cr());
    cairo_translate(p.cr(), shoulders.x, shoulders.y);
    cairo_rotate(p.cr(), turn);
    gunnerFigure(p, inFigure(kGunnerRightHand), inFigure(kGunnerLeftHand));
    cairo_restore(p.cr());
    cairo_pattern_t* drawn = cairo_pop_group(p.cr());
    // One outline round his whole shape, thick and dark inside a thin pale
    // rim: he stands out as one person against the pale wall and the dark
    // field alike, not as a heap of parts.
    silhouetted(p, drawn, 4.5, 2.5);
    cairo_pattern_destroy(drawn);
    cairo_pop_group_to_source(p.cr());
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 2, 0, 12);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(p.cr(), fade);
    cairo_pattern_destroy(fade);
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
