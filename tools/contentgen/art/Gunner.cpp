// The gunner, seen like everything on the battlefield in three-quarter view
// from behind and above: his helmet, shoulders and pack towards the player,
// the gun shouldered and pointing up the field over the wall. The game turns
// the whole gunner towards the finger about his hips (the middle of the
// frame's bottom edge) and hangs the gun on that turn at (0,80), muzzle up;
// each of the five poses (one per band of aims) leans the body back against
// the turn, so that whatever the aim he stands nearly upright, twisting from
// the gun on his right shoulder. Also the flash of the change-gun effect.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"

#include <cmath>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

const Rgba kPack = Rgba::hex(0x86603a);
const Rgba kSkin = Rgba::hex(0xd8a27a);
// Sleeves a shade darker and warmer than the shirt of the front view: the
// pale grey stone of the wall is right behind them.
const Rgba kSleeve = kUniformShirt.darker(0.25);
const Rgba kStrap = Rgba::hex(0x2c2418);

// Where the gun's grip and fore end are, in the gunner's own points (x right,
// y up from his hips along the gun): the gun frames put their grips here.
constexpr Point kRightHand{2, 70};
constexpr Point kLeftHand{-5, 91};
// The butt rests on his right shoulder, on the gun's line.
constexpr Point kRightShoulder{7, 46};
// The middle aims of the five bands (20-51, 51-77, 77-103, 103-129 and
// 129-160 degrees) less the upright 90; a pose leans back by most of it.
constexpr double kBandTurn[5] = {54.5, 26, 0, -26, -54.5};
constexpr double kLeanBack = 0.75;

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

// A bent arm from the shoulder to the hand, its elbow pushed out to one side.
void arm(Painter& p, Point shoulder, Point hand, double bend) {
    const double dx = hand.x - shoulder.x, dy = hand.y - shoulder.y, length = std::hypot(dx, dy);
    const Point elbow{(shoulder.x + hand.x) / 2 + dy / length * bend, (shoulder.y + hand.y) / 2 - dx / length * bend};
    limb(p, {shoulder, elbow}, 12, kSleeve);
    // Sleeves rolled to the elbow: bare forearms tell arms from the vest.
    limb(p, {elbow, hand}, 9, kSkin);
    disc(p, elbow, 6, kSleeve.darker(0.15));
}

// A hand round the gun: bare knuckles over a dark fingerless glove, so that
// it reads as a hand and not as a knob of the gun.
void hand(Painter& p, Point at) {
    disc(p, at, 6.5, kUniformGlove);
    p.ellipse(at.x, at.y + 2, 5.5, 3.5);
    p.fillGradient(kSkin.lighter(0.2), kSkin.darker(0.15), at.y + 5.5, at.y - 1.5);
    p.outline(kOutline, 1.5);
}

// A small flag patch on a shoulder: a red field with a gold star.
void patch(Painter& p, Point at) {
    p.roundedRect(at.x - 6, at.y - 4, 12, 8, 1.5);
    p.fill(kUniformScarf);
    p.outline(kOutline, 1.5);
    star(p, at.x, at.y, 3, 1.3, kGold);
}

// The back from the hips up: vest, belt and the pack with its rolled mat, in
// the body's own points (before the lean).
void back(Painter& p) {
    const auto outlinePath = [&] {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), -24, 8);
        cairo_curve_to(p.cr(), -44, 12, -50, 30, -47, 46);
        cairo_curve_to(p.cr(), -45, 56, -30, 58, -16, 56);
        cairo_line_to(p.cr(), 4, 56);
        cairo_curve_to(p.cr(), 16, 56, 20, 46, 18, 34);
        cairo_curve_to(p.cr(), 16, 20, 12, 10, 6, 8);
        cairo_close_path(p.cr());
    };
    outlinePath();
    p.fillGradient(kUniformVest.lighter(0.3), kUniformVest.darker(0.35), 56, 8);
    outlinePath();
    p.outline(kOutline, 3);
    // Belt across the hips.
    p.roundedRect(-40, 12, 54, 7, 3);
    p.fillGradient(Rgba::hex(0x5a4630), Rgba::hex(0x2e2418), 19, 12);
    p.outline(kOutline, 1.8);
    // The pack, its flap and the mat rolled on top.
    p.roundedRect(-35, 20, 34, 30, 7);
    p.fillGradient(kPack.lighter(0.3), kPack.darker(0.3), 50, 20);
    p.outline(kOutline, 2.5);
    p.roundedRect(-33, 36, 30, 12, 5);
    p.fillGradient(kPack.lighter(0.45), kPack.darker(0.05), 48, 36);
    p.outline(kOutline, 2);
    p.roundedRect(-39, 48, 42, 9, 4.5);
    p.fillGradient(Rgba::hex(0xc8c078), Rgba::hex(0x7a7440), 57, 48);
    p.outline(kOutline, 2);
    // The pack's straps run over both shoulders: with the collar between
    // them they make the cross of a back seen from behind.
    for (const double side : {-1.0, 1.0}) {
        const double x = side < 0 ? -32 : -4;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x, 44);
        cairo_curve_to(p.cr(), x + side * 3, 50, x + side * 6, 54, x + side * 9, 58);
        p.strokeOutlined(kStrap, 5, kOutline, 1.2);
    }
    // Light from above along the shoulder line.
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -44, 47);
    cairo_curve_to(p.cr(), -40, 55, -28, 56.5, -16, 55);
    cairo_move_to(p.cr(), 6, 55);
    cairo_curve_to(p.cr(), 13, 54, 16, 48, 16, 40);
    p.setColor(Rgba{1, 1, 0.85, 0.45});
    cairo_set_line_width(p.cr(), 2.5);
    cairo_stroke(p.cr());
}

// The helmet from behind and above: the dome, its rim over the neck, a
// goggle band round the back and the light on its crown.
void helmet(Painter& p, Point at) {
    p.ellipse(at.x, at.y - 9, 7, 5);
    p.fillGradient(kSkin.lighter(0.1), kSkin.darker(0.25), at.y - 4, at.y - 14);
    p.outline(kOutline, 2);
    // His right cheek lies on the stock; from behind his left cheek, jaw
    // and ear show beside the helmet, away from the gun.
    p.ellipse(at.x - 16, at.y - 1, 7.5, 8);
    p.fillGradient(kSkin.lighter(0.2), kSkin.darker(0.2), at.y + 7, at.y - 9);
    p.outline(kOutline, 2);
    cairo_move_to(p.cr(), at.x - 21, at.y - 5);
    cairo_line_to(p.cr(), at.x - 14, at.y - 8);
    p.setColor(Rgba{0.3, 0.2, 0.1, 0.45});  // stubble along the jaw
    cairo_set_line_width(p.cr(), 3);
    cairo_stroke(p.cr());
    p.ellipse(at.x - 18, at.y + 2, 3.4, 4.4);
    p.fill(kSkin.darker(0.12));
    p.outline(kOutline, 1.5);
    // The far ear, beside the stock.
    p.ellipse(at.x + 16, at.y - 6, 3, 4);
    p.fill(kSkin.darker(0.15));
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

// The body is drawn this much larger than its points about the shoulder,
// so that the part above the screen's bottom edge fills out.
constexpr double kBodyScale = 1.55;
// And a little narrower than tall, so that his outline keeps off the
// frame's left edge whatever the pose.
constexpr double kBodyNarrowing = 0.92;

Point onBody(Point p, double lean) {
    const Point scaled{kRightShoulder.x + (p.x - kRightShoulder.x) * kBodyScale * kBodyNarrowing,
                       kRightShoulder.y + (p.y - kRightShoulder.y) * kBodyScale};
    return turned(scaled, kRightShoulder, lean);
}

// The figure over one outline of his whole shape, thick and dark inside a
// thin pale rim: he stands out as one person against the pale wall and the
// dark field alike, not as a heap of parts.
void silhouetted(Painter& p, cairo_pattern_t* figure) {
    const auto spread = [&](double radius, const Rgba& color) {
        cairo_push_group(p.cr());
        p.setColor(color.withAlpha(1));
        constexpr int kSteps = 16;
        for (int i = 0; i < kSteps; ++i) {
            const double a = i * 2 * M_PI / kSteps;
            cairo_save(p.cr());
            cairo_translate(p.cr(), radius * std::cos(a), radius * std::sin(a));
            cairo_mask(p.cr(), figure);
            cairo_restore(p.cr());
        }
        cairo_pop_group_to_source(p.cr());
        cairo_paint_with_alpha(p.cr(), color.a);
    };
    spread(4.5, Rgba{1, 0.97, 0.85, 0.55});
    spread(2.5, kOutline);
    cairo_set_source(p.cr(), figure);
    cairo_paint(p.cr());
}

void gunner(Painter& p, int pose) {
    const double lean = kBandTurn[pose] * kLeanBack * M_PI / 180;
    cairo_save(p.cr());
    cairo_translate(p.cr(), p.width() / 2.0, p.height());
    cairo_scale(p.cr(), 1, -1);
    // Below the hips he fades out: the lower body is under the screen's edge
    // at most aims, and a cut would show where the turn lifts it.
    cairo_push_group(p.cr());
    cairo_push_group(p.cr());
    // The body turns about the shouldered butt, which stays on the gun.
    cairo_save(p.cr());
    cairo_translate(p.cr(), kRightShoulder.x, kRightShoulder.y);
    cairo_rotate(p.cr(), lean);
    cairo_scale(p.cr(), kBodyScale * kBodyNarrowing, kBodyScale);
    cairo_translate(p.cr(), -kRightShoulder.x, -kRightShoulder.y);
    back(p);
    cairo_restore(p.cr());
    // He leans into the aim: his head is forward over the stock, well up
    // the gun from the shoulder it rests on.
    // The helmet stays beside the gun, left of its line, whatever the lean:
    // round, it needs no turning back.
    const Point leftShoulder = onBody({-38, 54}, lean);
    const Point neck = onBody({-12, 56}, lean);
    const Point head{-25, 86};
    disc(p, leftShoulder, 12, kUniformShirt);
    arm(p, leftShoulder, kLeftHand, -9);
    limb(p, {neck, {head.x, head.y - 8}}, 15, kUniformShirt.darker(0.15));  // the collar
    limb(p, {{neck.x - 2, neck.y + 4}, {head.x, head.y - 10}}, 10, kSkin.darker(0.1));  // the neck
    limb(p, {{neck.x - 10, neck.y + 6}, {neck.x + 2, neck.y + 2}, {neck.x + 12, neck.y + 8}}, 8, kUniformScarf);  // the scarf round his neck
    cairo_save(p.cr());
    cairo_translate(p.cr(), head.x, head.y);
    cairo_scale(p.cr(), kBodyScale * 0.9, kBodyScale * 0.9);
    helmet(p, {0, 0});
    cairo_restore(p.cr());
    disc(p, kRightShoulder, 12, kUniformShirt);
    patch(p, {kRightShoulder.x + 1, kRightShoulder.y - 1});
    arm(p, kRightShoulder, kRightHand, -8);
    hand(p, kRightHand);
    hand(p, kLeftHand);
    cairo_pattern_t* figure = cairo_pop_group(p.cr());
    silhouetted(p, figure);
    cairo_pattern_destroy(figure);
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
