/*
 * Draws a standing man as a stack of outlined cairo shapes, in a space where the feet are at y 0,
 * up is negative and 100 units make the requested size. The public function sets up that
 * transform, works out where both hands hold the rifle, and calls the part painters from back to
 * front. The order of the calls decides what covers what.
 */
#include "tools/contentgen/Soldier.h"

#include "tools/contentgen/HouseStyle.h"

#include <cmath>

namespace contentgen::house {

namespace {

const Rgba kTrousers = Rgba::hex(0x55663a);
const Rgba kBoot = Rgba::hex(0x3a2a1c);
const Rgba kSkin = Rgba::hex(0xf0c090);

// Paints the current path lit from above. The two y values bound the fall from light to dark, so
// they should match the extent of the path.
void shape(Painter& p, const Rgba& color, double top, double bottom, double line = 3) {
    p.fillGradient(color.lighter(0.3), color.darker(0.3), top, bottom);
    p.outline(kOutline, line);
}

void legs(Painter& p) {
    for (int side : {-1, 1}) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), side * 4, -46);
        cairo_line_to(p.cr(), side * 17, -46);
        cairo_line_to(p.cr(), side * 16, -8);
        cairo_line_to(p.cr(), side * 5, -8);
        cairo_close_path(p.cr());
        shape(p, kTrousers, -46, -8);
        p.roundedRect(side * 10.5 - 5, -28, 10, 8, 3);  // knee pad
        shape(p, kUniformVest, -28, -20, 2);
        // The rectangle is given by its left edge, so the mirrored boot starts at -20: the pair
        // spans -20 to -3 and 3 to 20.
        p.roundedRect(side > 0 ? 3 : -20, -10, 17, 10, 4);
        shape(p, kBoot, -10, 0, 2.5);
    }
}

void torso(Painter& p) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -21, -88);
    cairo_line_to(p.cr(), 21, -88);
    cairo_line_to(p.cr(), 18, -44);
    cairo_line_to(p.cr(), -18, -44);
    cairo_close_path(p.cr());
    shape(p, kUniformShirt, -88, -44);
    p.roundedRect(-16, -84, 32, 36, 6);  // vest
    shape(p, kUniformVest, -84, -48, 2.5);
    for (int side : {-1, 1}) {
        p.roundedRect(side * 8 - 5.5, -70, 11, 10, 2);  // chest pouches
        shape(p, kUniformVest.lighter(0.15), -70, -60, 1.8);
    }
    p.roundedRect(-19, -48, 38, 6, 2);  // belt and buckle
    shape(p, Rgba::hex(0x4a3620), -48, -42, 2);
    p.roundedRect(-3.5, -48.5, 7, 7, 1.5);
    shape(p, kGold, -48.5, -41.5, 1.5);
}

void head(Painter& p, bool aiming) {
    p.roundedRect(-6, -94, 12, 9, 3);  // neck
    shape(p, kSkin.darker(0.1), -94, -85, 2);
    p.roundedRect(-13, -89, 26, 8, 4);  // the scarf knotted at the throat
    shape(p, kUniformScarf, -89, -81, 2);
    p.ellipse(0, -101, 13, 14);
    p.fillGradient(kSkin.lighter(0.2), kSkin.darker(0.15), -115, -87);
    p.outline(kOutline, 3);
    // Eyes towards the aim, brows set hard, a tight mouth and a stubbled jaw.
    const double look = aiming ? 2.5 : 0;
    // When aiming, the eyes move from -5.5 and 5.5 to -3 and 8, and the brows and mouth take the
    // same shift.
    for (int side : {-1, 1}) {
        p.ellipse(side * 5.5 + look, -98.5, 2.2, 2.6);
        p.fill(kOutline);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), side * 2.5 + look, -102.5);
        cairo_line_to(p.cr(), side * 9 + look, -104);
        p.setColor(kOutline);
        cairo_set_line_width(p.cr(), 2.2);
        cairo_stroke(p.cr());
    }
    p.ellipse(0, -92.5, 8, 4);
    p.fill(Rgba{0.3, 0.2, 0.1, 0.1});
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -3.5 + look, -92);
    cairo_line_to(p.cr(), 4 + look, -93);
    p.setColor(kOutline);
    cairo_set_line_width(p.cr(), 2);
    cairo_stroke(p.cr());
    // Helmet with its rim, chin strap and goggles.
    cairo_new_path(p.cr());
    // Cairo's angles grow towards +y, which points down here, so pi to 2 pi is the upper half
    // circle, and closing it gives the flat lower edge.
    cairo_arc(p.cr(), 0, -108, 16, M_PI * 1.0, M_PI * 2.0);
    cairo_close_path(p.cr());
    p.fillRadialStops(-5, -117, 20, {{0, kUniformHelmet.lighter(0.45)}, {0.6, kUniformHelmet}, {1, kUniformHelmet.darker(0.35)}});
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 0, -108, 16, M_PI * 1.0, M_PI * 2.0);
    cairo_close_path(p.cr());
    p.outline(kOutline, 3);
    p.roundedRect(-18.5, -110, 37, 5, 2.5);
    shape(p, kUniformHelmet.darker(0.2), -110, -105, 2.2);
    for (int side : {-1, 1}) {
        p.ellipse(side * 6, -115, 5, 3.6);
        p.fillRadial(Rgba::hex(0xd8f4ff), Rgba::hex(0x4a90c0), side * 6 - 1.5, -116, 5);
        p.outline(kOutline, 1.8);
        cairo_new_path(p.cr());  // chin strap down the cheek
        cairo_move_to(p.cr(), side * 12.5, -106);
        cairo_line_to(p.cr(), side * 10, -91);
        p.setColor(Rgba::hex(0x3a3020));
        cairo_set_line_width(p.cr(), 1.6);
        cairo_stroke(p.cr());
    }
}

// An assault rifle along +x from its grip, in the current transform.
void rifle(Painter& p) {
    // The stock reaches back to -31 and the barrel forward to 72; neighbouring parts overlap by
    // about 2, so no gap shows at the joints.
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -6, -4);  // wooden stock
    cairo_line_to(p.cr(), -30, -3);
    cairo_line_to(p.cr(), -31, 8);
    cairo_line_to(p.cr(), -6, 4);
    cairo_close_path(p.cr());
    shape(p, Rgba::hex(0x9a5a2a), -4, 8, 2.5);
    p.roundedRect(-8, -6, 40, 11, 3);  // receiver
    shape(p, Rgba::hex(0x4c4e52), -6, 5, 2.5);
    cairo_new_path(p.cr());  // curved magazine
    cairo_move_to(p.cr(), 12, 4);
    cairo_line_to(p.cr(), 20, 4);
    cairo_curve_to(p.cr(), 21, 11, 24, 16, 27, 20);
    cairo_line_to(p.cr(), 20, 23);
    cairo_curve_to(p.cr(), 16, 17, 13, 11, 12, 4);
    cairo_close_path(p.cr());
    shape(p, Rgba::hex(0x3a3c40), 4, 23, 2);
    p.roundedRect(30, -4, 18, 8, 2.5);  // wooden fore end
    shape(p, Rgba::hex(0x9a5a2a), -4, 4, 2);
    p.roundedRect(46, -2.5, 26, 5, 1.5);  // barrel and sight
    shape(p, Rgba::hex(0x3a3c40), -2.5, 2.5, 2);
    p.roundedRect(66, -7, 4, 6, 1);
    shape(p, Rgba::hex(0x3a3c40), -7, -1, 1.5);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -4, -3.5);
    cairo_line_to(p.cr(), 28, -3.5);
    p.setColor(Rgba{1, 1, 1, 0.35});
    cairo_set_line_width(p.cr(), 1.4);
    cairo_stroke(p.cr());
}

// Turns a point in the rifle's own frame into the soldier's frame, with the same rotation and
// shift the rifle is drawn with. For grip (10, -70), angle -0.3, along 38 and across 2 it gives
// about (46.9, -79.3).
Point onRifle(Point grip, double angle, double along, double across) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {grip.x + along * c - across * s, grip.y + along * s + across * c};
}

}  // namespace

void soldier(Painter& p, double x, double baseY, double size, bool aiming) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), x, baseY);
    // The helmet's top at -124 lands 1.24 sizes above the feet.
    cairo_scale(p.cr(), size / 100, size / 100);
    p.softShadow([&] { p.ellipse(0, -1, 26, 5); }, 0, 0, 3, 0.3);
    legs(p);
    // The rifle: raised and aimed at the shoulder, or held across the chest.
    const Point grip = aiming ? Point{10, -70} : Point{2, -54};
    // A negative angle lifts the muzzle, because y grows downwards: -0.3 is about 17 degrees and
    // -1.05 about 60.
    const double angle = aiming ? -0.3 : -1.05;
    const Point fore = onRifle(grip, angle, aiming ? 38 : 32, 2);
    const Point leftShoulder{-18, -84}, rightShoulder{18, -84};
    // This arm goes in before the torso, which then covers its shoulder end. The other arm waits
    // until the rifle is drawn, because it reaches over it to the grip.
    limb(p, {leftShoulder, {-20.0, aiming ? -64.0 : -62.0}, fore}, 10, kUniformShirt);
    torso(p);
    head(p, aiming);
    cairo_save(p.cr());
    cairo_translate(p.cr(), grip.x, grip.y);
    cairo_rotate(p.cr(), angle);
    rifle(p);
    cairo_restore(p.cr());
    limb(p, {rightShoulder, {aiming ? 26.0 : 22.0, aiming ? -60.0 : -62.0}, grip}, 10, kUniformShirt);
    // The hands come last, so they close over the rifle and hide where the arms end.
    for (Point hand : {grip, fore}) {
        p.ellipse(hand.x, hand.y, 5.5, 5.5);
        shape(p, kUniformGlove, hand.y - 5.5, hand.y + 5.5, 2);
    }
    cairo_restore(p.cr());
}

}  // namespace contentgen::house
