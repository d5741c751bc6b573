// The battle's HUD and effect pictures: pause and weapon buttons, the bomb
// buttons and their cooldown dials, bars, blood edges, the attack-area
// marker, the nuclear shock wave, coins, banners and the win/defeat strips.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/Rng.h"

#include <array>
#include <cmath>

namespace contentgen {

// Declared ahead of the unnamed namespace so that it keeps external linkage and links to the one
// shared definition; drawHud hands it the names that its own branches do not take.
const ArtFamily& fallbackArt();

namespace {

using namespace house;

// One outline serves both directions: dir mirrors each x offset about the centre. At a width of
// 100 the right arrow has its tip at x 92 and its tail at 8, the left arrow the other way round.
void arrow(Painter& p, bool left, bool pressed) {
    // A pressed arrow moves its whole outline down by 2 pixels, while the gradient below keeps its
    // fixed span from 4 to h - 4.
    const double w = p.width(), h = p.height(), sink = pressed ? 2 : 0;
    const double dir = left ? -1 : 1, cx = w / 2;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx + dir * w * 0.42, h / 2 + sink);
    cairo_line_to(p.cr(), cx - dir * w * 0.05, 4 + sink);
    cairo_line_to(p.cr(), cx - dir * w * 0.05, h * 0.3 + sink);
    cairo_line_to(p.cr(), cx - dir * w * 0.42, h * 0.3 + sink);
    cairo_line_to(p.cr(), cx - dir * w * 0.42, h * 0.7 + sink);
    cairo_line_to(p.cr(), cx - dir * w * 0.05, h * 0.7 + sink);
    cairo_line_to(p.cr(), cx - dir * w * 0.05, h - 4 + sink);
    cairo_close_path(p.cr());
    const Rgba base = pressed ? kGold.darker(0.25) : kGold;
    p.fillGradient(base.lighter(0.3), kOrange.darker(pressed ? 0.3 : 0.1), 4, h - 4);
    p.outline(kOutline, 3);
}

// The change-weapons button: two arrows chasing each other (its caption is
// a picture of its own under it).
void swapButton(Painter& p, bool pressed) {
    const double w = p.width(), h = p.height();
    button(p, "", kSteel, pressed);
    // At rest the centre lies 2 pixels above the middle; pressed, it drops to the middle exactly.
    // The arrowheads are placed from cx and cy too, so they move with the arcs.
    const double cx = w / 2, cy = h / 2 - 2 + (pressed ? 2 : 0), r = std::min(w, h) * 0.26;
    for (int half = 0; half < 2; ++half) {
        // The first arc runs from 0.35 to about 2.79 radians and the second starts at about 3.49,
        // which leaves a gap of 0.7 radians for each arrowhead.
        const double start = half * M_PI + 0.35, end = start + M_PI - 0.7;
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), cx, cy, r, start, end);
        p.strokeOutlined(kGold, 4, kOutline, 3);
        const double tipX = cx + r * std::cos(end), tipY = cy + r * std::sin(end);
        // With y pointing down, growing angles run clockwise on the screen, so a quarter turn past
        // the end angle is the direction of travel. The head reaches 7 pixels that way, from a
        // base 6 pixels to either side of the arc.
        const double along = end + M_PI / 2;
        cairo_move_to(p.cr(), tipX + 7 * std::cos(along), tipY + 7 * std::sin(along));
        cairo_line_to(p.cr(), tipX + 6 * std::cos(end), tipY + 6 * std::sin(end));
        cairo_line_to(p.cr(), tipX - 6 * std::cos(end), tipY - 6 * std::sin(end));
        cairo_close_path(p.cr());
        p.fill(kGold);
        p.outline(kOutline, 1.5);
    }
}

// The bomb buttons: _01 is the dim look shown while cooling down, _02 the
// lit one that the cooldown dial uncovers.
void bombButton(Painter& p, bool nuclear, bool lit) {
    const double w = p.width(), h = p.height();
    const Rgba color = lit ? (nuclear ? Rgba::hex(0x3aa040) : kRed) : Rgba::hex(0x4a4a4a);
    p.roundedRect(3, 3, w - 6, h - 6, 12);
    p.fillGradient(color.lighter(0.3), color.darker(0.35), 3, h - 3);
    p.outline(kOutline, 3);
    cairo_save(p.cr());
    // The icon is drawn round its own origin, 4 pixels above the button's middle. The restore
    // further down has to come before the gloss, which uses picture coordinates again.
    cairo_translate(p.cr(), w / 2, h / 2 - 4);
    if (nuclear) {
        radiationSign(p, 0, 0, 15, lit ? kGold : Rgba::hex(0x8a8a8a));
    } else {
        // A negative angle turns anticlockwise on the screen, so the rocket's nose, at y -16,
        // leans to the left by about 34 degrees.
        cairo_rotate(p.cr(), -0.6);
        p.roundedRect(-5, -16, 10, 28, 5);
        p.fillGradient(Rgba::hex(0xe8e8e8), Rgba::hex(0x8a8a8a), -16, 12);
        p.outline(kOutline, 2);
        // The fins start on the body's sides at y 6 and flare to 10 pixels either side at y 14,
        // two pixels below the body's end at y 12.
        cairo_move_to(p.cr(), -5, 6);
        cairo_line_to(p.cr(), -10, 14);
        cairo_line_to(p.cr(), 10, 14);
        cairo_line_to(p.cr(), 5, 6);
        cairo_close_path(p.cr());
        p.fill(lit ? kRed.darker(0.2) : Rgba::hex(0x5a5a5a));
        p.outline(kOutline, 2);
        // The flame covers y 12 to 22, so it begins where the body ends and is painted over the
        // lower edge of the fins.
        p.ellipse(0, 17, 4, 5);
        p.fill(lit ? kOrange : Rgba::hex(0x6a6a6a));
        // Drops what is left of the flame's path, so that the gloss does not start with it.
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
    if (lit) p.gloss(4, 4, w - 8, h - 10, 10);
}

void progressBack(Painter& p, const Rgba& color) {
    const double w = p.width(), h = p.height();
    p.roundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
    p.fillGradient(Rgba::hex(0x2a3138).withAlpha(0.9), Rgba::hex(0x0e1216).withAlpha(0.9), 2, h - 2);
    p.outline(kOutline, 3);
    // The 196 x 14 fill lies centred at (109,21).
    p.roundedRect(109 - 100, 21 - 9, 200, 18, 8);
    // The slot covers x 9 to 209 and y 12 to 30, two pixels more than the fill on each side. These
    // are fixed numbers, so they have to change along with the picture's size.
    p.fill(Rgba::hex(0x050607));
    p.outline(color.darker(0.4), 1.5);
}

// The fill takes the whole picture, with no margin and no outline; its frame is a picture of its
// own. Four bars share it and differ in colour alone.
void progressFill(Painter& p, const Rgba& color) {
    const double w = p.width(), h = p.height();
    p.roundedRect(0, 0, w, h, h / 2);
    p.fillGradient(color.lighter(0.4), color.darker(0.3), 0, h);
    p.gloss(0, 0, w, h, h / 2);
}

void bloodEdge(Painter& p, bool left) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    // The gradient starts at the screen's outer edge and fades to nothing at the inner one.
    // Swapping its two ends mirrors it for the right side.
    p.fillLinearStops(left ? 0 : w, 0, left ? w : 0, 0,
                      {{0, Rgba{0.7, 0, 0, 0.85}}, {0.5, Rgba{0.6, 0, 0, 0.35}}, {1, Rgba{0.5, 0, 0, 0}}});
    Rng rng(left ? "blood_left" : "blood_right");
    for (int i = 0; i < 14; ++i) {
        const double y = rng.range(0, h), len = rng.range(20, 70);
        const double x0 = left ? 0 : w;
        // The centre sits on the picture's edge, so half of the ellipse falls outside and len, 20
        // to 70 pixels, is how far the spot reaches inwards.
        p.ellipse(x0, y, len, rng.range(6, 14));
        p.fill(Rgba{0.55, 0, 0, 0.5});
        cairo_new_path(p.cr());
    }
}

void attackArea(Painter& p) {
    const double w = p.width(), h = p.height(), r = std::min(w, h) / 2 - 4;
    p.ellipse(w / 2, h / 2, r, r);
    p.fillRadial(Rgba{1, 0.2, 0.1, 0.05}, Rgba{1, 0.2, 0.1, 0.3}, w / 2, h / 2, r);
    p.outline(Rgba{1, 0.3, 0.2, 0.9}, 3);
    // Cairo copies the dash lengths during the call, so the temporary array may die with the
    // statement. The pattern stays set on the context, which is why it is cleared before the cross
    // lines are drawn.
    cairo_set_dash(p.cr(), std::array<double, 2>{14, 10}.data(), 2, 0);
    p.ellipse(w / 2, h / 2, r * 0.75, r * 0.75);
    p.outline(Rgba{1, 0.85, 0.3, 0.9}, 3);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
    // Four spokes at quarter turns run from 0.3 to 0.95 of the radius, leaving the centre open.
    // They gather in one path and are stroked together after the loop.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(p.cr(), w / 2 + std::cos(a) * r * 0.3, h / 2 + std::sin(a) * r * 0.3);
        cairo_line_to(p.cr(), w / 2 + std::cos(a) * r * 0.95, h / 2 + std::sin(a) * r * 0.95);
    }
    p.outline(Rgba{1, 0.3, 0.2, 0.9}, 3);
}

// A zombie's hit: a white-hot flash at the wound and a spray of dark-edged
// red drops thrown out of it, most one way (the game turns each hit another
// way), so it shows on every costume and every ground.
void bloodSpurt(Painter& p) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    Rng rng("blood spurt");
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + rng.range(-1.1, 1.1) + (i % 3 == 0 ? M_PI : 0);
        const double reach = rng.range(0.45, 0.92) * (w / 2 - 4);
        const double r = rng.range(2.0, 4.2) * (i % 3 == 0 ? 0.7 : 1.0);
        const double x = cx + std::cos(a) * reach, y = cy + std::sin(a) * reach;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx + std::cos(a) * 4, cy + std::sin(a) * 4);
        cairo_line_to(p.cr(), x, y);
        p.strokeOutlined(Rgba::hex(0xc8141a), r * 0.9, kOutline.withAlpha(0.8), 1.5);
        p.ellipse(x, y, r, r);
        p.fill(Rgba::hex(0xe02020));
        p.outline(kOutline.withAlpha(0.8), 1.5);
    }
    p.ellipse(cx, cy, 9, 9);
    p.fillRadial(Rgba::hex(0xffffff), Rgba::hex(0xff6040).withAlpha(0), cx, cy, 9);
    cairo_new_path(p.cr());
}

// The nuclear blast's wave, scaled up over the field as it runs: a faint
// flash inside, a band of dust and fire behind a white-hot front, and a thin
// dark shadow ahead of it that keeps the ring visible on snow.
// The nuclear bomb's shock wave, which the game grows over the whole field:
// a white-hot front, a band of fire and rolling dust behind it and a thin
// shadow ahead, over a faint glow where it has passed.
void shockWave(Painter& p) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2, r = w / 2;
    p.ellipse(cx, cy, r - 1, r - 1);
    p.fillRadialStops(cx, cy, r,
                      {{0, Rgba{1, 1, 0.9, 0.08}},
                       {0.55, Rgba{1, 0.85, 0.5, 0.2}},
                       {0.76, Rgba{0.95, 0.5, 0.15, 0.6}},
                       {0.88, Rgba{1, 0.8, 0.4, 0.9}},
                       {0.93, Rgba{1, 1, 0.95, 1}},
                       {0.965, Rgba{1, 1, 1, 1}},
                       {0.98, Rgba{0.25, 0.12, 0.05, 0.5}},
                       {1, Rgba{0.25, 0.12, 0.05, 0}}});
    // Dust rolling just behind the front, lumpy so the ring reads as a blast
    // and not as a drawn circle.
    Rng rng("shock wave");
    for (int i = 0; i < 64; ++i) {
        const double a = i * 2 * M_PI / 64 + rng.range(-0.03, 0.03), d = r * rng.range(0.74, 0.84);
        const double puff = r * rng.range(0.08, 0.12);
        p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, puff, puff);
        p.fillRadial(Rgba{0.7, 0.5, 0.32, 0.3}, Rgba{0.45, 0.3, 0.18, 0}, cx + std::cos(a) * d, cy + std::sin(a) * d, puff);
        cairo_new_path(p.cr());
    }
}

void transitionStrip(Painter& p, bool win) {
    const double w = p.width(), h = p.height();
    p.softShadow([&] { cairo_rectangle(p.cr(), 10, 14, w - 20, h - 28); }, 0, 4, 5);
    cairo_rectangle(p.cr(), 10, 14, w - 20, h - 28);
    const Rgba color = win ? Rgba::hex(0xd89a20) : Rgba::hex(0x8a1a14);
    p.fillGradient(color.lighter(0.3), color.darker(0.4), 14, h - 14);
    p.outline(kOutline, 4);
    TextStyle style = title(64);
    if (!win) style.fill = Rgba::hex(0xf0e8e0);
    p.text(win ? "胜 利 ！" : "城 墙 失 守", w / 2, h / 2, w - 60, style);
}

void banner(Painter& p) {
    const double w = p.width(), h = p.height();
    // The ribbon goes down first. Its notches reach x 30 and the gold plate, drawn over it, starts
    // at x 28, so the ribbon shows at the ends and below the plate.
    cairo_move_to(p.cr(), 0, h * 0.3);
    cairo_line_to(p.cr(), 30, h * 0.5);
    cairo_line_to(p.cr(), 0, h * 0.75);
    cairo_line_to(p.cr(), w, h * 0.75);
    cairo_line_to(p.cr(), w - 30, h * 0.5);
    cairo_line_to(p.cr(), w, h * 0.3);
    cairo_close_path(p.cr());
    p.fillGradient(kRed.lighter(0.2), kRed.darker(0.4), h * 0.3, h * 0.75);
    p.outline(kOutline, 3);
    p.roundedRect(28, 6, w - 56, h * 0.66, 14);
    p.fillGradient(kGold.lighter(0.3), kOrange.darker(0.2), 6, h * 0.7);
    p.outline(kOutline, 4);
    star(p, 44, h * 0.36, 14, 6, kGold);
    star(p, w - 44, h * 0.36, 14, 6, kGold);
}

void drawHud(Painter& p, const ArtRequest& request) {
    const std::string base = request.name.substr(5, request.name.size() - 9);  // "game/" ... ".png"
    const bool second = base.size() > 3 && base.compare(base.size() - 3, 3, "_02") == 0;
    const double w = p.width(), h = p.height();
    if (base == "pause_01" || base == "pause_02") {
        roundButton(p, kSteel, second);
        for (int side : {-1, 1}) {
            p.roundedRect(w / 2 + side * 7 - 4, h / 2 - 11 + (second ? 2 : 0), 8, 22, 2);
            p.fill(Rgba::hex(0xffffff));
            p.outline(kOutline, 2);
        }
        return;
    }
    if (base.rfind("change_weapon_", 0) == 0) return swapButton(p, second);
    if (base.rfind("weapon_prev_", 0) == 0) return arrow(p, true, second);
    if (base.rfind("weapon_next_", 0) == 0) return arrow(p, false, second);
    if (base.rfind("rocket_", 0) == 0) return bombButton(p, false, second);
    if (base.rfind("nuclear_0", 0) == 0) return bombButton(p, true, second);
    if (base == "num_popup") {
        p.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2);
        p.fillGradient(kRed.lighter(0.3), kRed.darker(0.3), 0, h);
        p.outline(kOutline, 2);
        return;
    }
    if (base == "prg_bg_blood") return progressBack(p, kRed);
    if (base == "prg_bg_enemy") return progressBack(p, kBlue);
    if (base == "prg_red") return progressFill(p, kRed);
    if (base == "prg_blue") return progressFill(p, kBlue);
    if (base == "enemy_blood_bg") {
        p.roundedRect(0, 0, w, h, 2);
        p.fill(Rgba::hex(0x1a0a0a));
        return;
    }
    if (base == "enemy_blood_prg") return progressFill(p, Rgba::hex(0xe02a1a));
    if (base == "boss_blood_bar") {
        p.roundedRect(1, 1, w - 2, h - 2, h / 2 - 1);
        p.fill(Rgba::hex(0x1a0a0a).withAlpha(0.9));
        p.outline(kOutline, 2);
        return;
    }
    if (base == "boss_blood_progress") return progressFill(p, Rgba::hex(0xd020a0));
    if (base == "blood_screen_left" || base == "blood_screen_right") return bloodEdge(p, base == "blood_screen_left");
    if (base == "attack_area") return attackArea(p);
    if (base == "blood_spurt") return bloodSpurt(p);
    if (base == "nuclear_wave") return shockWave(p);
    if (base == "golden") return coin(p, w / 2, h / 2, w / 2 - 2);
    if (base == "niu") return banner(p);
    if (base == "transition_win" || base == "transition_fail") return transitionStrip(p, base == "transition_win");
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& hudArt() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A further pattern needs a folder name as long as "game/", because drawHud cuts off a
    // fixed 5 characters.
    static const ArtFamily family{"hud", {"game/*"}, drawHud, __FILE__};
    return family;
}

}  // namespace contentgen
