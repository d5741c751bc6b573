// Menu pictures: buttons (normal _01, pressed _02) with Chinese captions,
// dialog boards, screen bars, icons, flags and marks; also the shop close
// button, the login award tiles, the lottery pieces and the tutorial marks.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/PanelAreas.h"
#include "tools/contentgen/Soldier.h"
#include "tools/contentgen/art/FrameNames.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace contentgen {

// Stands outside the unnamed namespace for external linkage; drawUi turns to it last, for names
// that neither its branches nor the table know.
const ArtFamily& fallbackArt();

namespace {

using namespace house;

// Wraps a drawing function so that the table can hold plain functions and ones with captured
// colours or captions side by side. Looks without a pressed state ignore the flag.
struct Look {
    std::function<void(Painter&, bool pressed)> draw;
};

// Splits a picture's name into what it shows and which variant. "ui/back_02.png" gives "back" with
// number 2 and pressed set; "ui/back02.png" has no underscore and stays "back02" with number 0.
std::string baseOf(const std::string& name, bool& pressed, int& number) {
    // Without a slash, find gives npos and npos + 1 wraps to 0, so the whole name is kept.
    std::string stem = name.substr(name.find('/') + 1);
    stem = stem.substr(0, stem.find_last_of('.'));
    // Both results are set before the test, so a name without a number leaves nothing over from
    // the caller.
    pressed = false;
    number = 0;
    const std::size_t underscore = stem.find_last_of('_');
    // Accepts a suffix of exactly two characters that begins with a digit. "title_win" fails the
    // length test and "day_cur" does too, so both keep their full names.
    if (underscore != std::string::npos && underscore + 3 == stem.size() && std::isdigit(static_cast<unsigned char>(stem[underscore + 1]))) {
        number = std::stoi(stem.substr(underscore + 1));
        // Number 2 means pressed for ordinary buttons. Pictures that use their numbers as frames
        // read number in drawUi and leave this flag alone.
        pressed = number == 2;
        return stem.substr(0, underscore);
    }
    return stem;
}

Look captioned(const char* text, Rgba color) {
    // The caption is captured as a pointer, so the text has to outlive the table; string literals
    // do.
    return Look{[text, color](Painter& p, bool pressed) { button(p, text, color, pressed); }};
}

// The two strokes are separate pieces of one path and get their outline in a single call, so
// neither arm's dark edge cuts across the other.
void cross(Painter& p, double cx, double cy, double size, const Rgba& color, double width) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx - size, cy - size);
    cairo_line_to(p.cr(), cx + size, cy + size);
    cairo_move_to(p.cr(), cx + size, cy - size);
    cairo_line_to(p.cr(), cx - size, cy + size);
    p.strokeOutlined(color, width, kOutline);
}

void tick(Painter& p, double cx, double cy, double size, const Rgba& color, double width) {
    cairo_new_path(p.cr());
    // Three points make the mark: the left end at mid height, the low point left of the centre,
    // and the long arm up to the right.
    cairo_move_to(p.cr(), cx - size, cy);
    cairo_line_to(p.cr(), cx - size * 0.3, cy + size * 0.7);
    cairo_line_to(p.cr(), cx + size, cy - size * 0.8);
    p.strokeOutlined(color, width, kOutline);
}

void musicNote(Painter& p, double cx, double cy, double s) {
    p.ellipse(cx - s * 0.35, cy + s * 0.45, s * 0.28, s * 0.22);
    p.ellipse(cx + s * 0.4, cy + s * 0.3, s * 0.28, s * 0.22);
    p.fill(Rgba::hex(0xffffff));
    p.outline(kOutline, 2);
    // One open line forms both stems and the beam: up on the left, across, and down on the right.
    // The stems stand just inside the right edges of the heads, at -0.1 s against -0.07 s and at
    // 0.65 s against 0.68 s.
    cairo_move_to(p.cr(), cx - s * 0.1, cy + s * 0.45);
    cairo_line_to(p.cr(), cx - s * 0.1, cy - s * 0.5);
    cairo_line_to(p.cr(), cx + s * 0.65, cy - s * 0.65);
    cairo_line_to(p.cr(), cx + s * 0.65, cy + s * 0.3);
    p.setColor(Rgba::hex(0xffffff));
    cairo_set_line_width(p.cr(), s * 0.16);
    cairo_stroke(p.cr());
}

void speaker(Painter& p, double cx, double cy, double s) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx - s * 0.6, cy - s * 0.2);
    cairo_line_to(p.cr(), cx - s * 0.3, cy - s * 0.2);
    cairo_line_to(p.cr(), cx + s * 0.1, cy - s * 0.55);
    cairo_line_to(p.cr(), cx + s * 0.1, cy + s * 0.55);
    cairo_line_to(p.cr(), cx - s * 0.3, cy + s * 0.2);
    cairo_line_to(p.cr(), cx - s * 0.6, cy + s * 0.2);
    cairo_close_path(p.cr());
    p.fill(Rgba::hex(0xffffff));
    p.outline(kOutline, 2);
    // The two sound waves are arcs of 0.8 radians either side of the rightward axis, centred on
    // the cone's mouth. Each is stroked in its own pass, because cairo would otherwise join the
    // second arc to the end of the first.
    for (double r : {0.35, 0.6}) {
        cairo_arc(p.cr(), cx + s * 0.1, cy, s * r, -0.8, 0.8);
        p.setColor(Rgba::hex(0xffffff));
        cairo_set_line_width(p.cr(), s * 0.1);
        cairo_stroke(p.cr());
    }
}

void iconButton(Painter& p, bool pressed, const Rgba& color, const std::function<void(double, double, double)>& icon) {
    roundButton(p, color, pressed);
    // The icon receives its centre and a size relative to the button. On a 60 x 60 button that is
    // (30,29) and 19.2, and pressing moves the centre down to 31. The callback runs within this
    // call, so the looks may capture the painter by reference.
    icon(p.width() / 2.0, p.height() / 2.0 - 1 + (pressed ? 2 : 0), std::min(p.width(), p.height()) * 0.32);
}

// A board filling the picture, optionally leaving room at the top for a title.
Look boardLook(const Material& material) {
    return Look{[&material](Painter& p, bool) { board(p, 0, 0, p.width(), p.height(), material); }};
}

// A gift box a little smaller than its picture, so that the boxes of the
// victory pile stand apart: red with a gold ribbon and bow.
void gift(Painter& p) {
    const double w = p.width(), h = p.height();
    p.softShadow([&] { p.roundedRect(11, 26, w - 22, h - 32, 6); }, 0, 3, 3);
    p.roundedRect(11, 28, w - 22, h - 34, 6);
    p.fillGradient(Rgba::hex(0xe8503e), Rgba::hex(0x9a1e18), 28, h);
    p.outline(kOutline, 3);
    p.roundedRect(8, 19, w - 16, 13, 4);
    p.fillGradient(Rgba::hex(0xf8705a), Rgba::hex(0xb02a20), 19, 32);
    p.outline(kOutline, 3);
    cairo_rectangle(p.cr(), w / 2 - 6, 19, 12, h - 25);
    p.fillGradient(kGold.lighter(0.3), kOrange, 19, h);
    p.outline(kOutline, 2);
    for (int side : {-1, 1}) {
        p.ellipse(w / 2 + side * 10, 13, 10, 7);
        p.fillGradient(kGold.lighter(0.3), kOrange, 6, 20);
        p.outline(kOutline, 2.5);
    }
    p.gloss(13, 30, w - 26, h - 36, 5);
}

// A reward board's reward line: the game centres it 20 points above the
// chain ornament's middle, so the text keeps to the picture's upper half,
// on the board's light note, and the chain hangs clear below it.
void rewardLine(Painter& p, const std::string& text) {
    TextStyle style = title(17);
    style.fill = Rgba::hex(0xffc21a);
    p.text(text, p.width() / 2, 11, p.width() - 4, style);
}

void medal(Painter& p, bool big) {
    const double w = p.width(), h = p.height();
    // side mirrors the strap. Its lower inner corner lies past the centre line, so the straps
    // cross at the bottom and the blue one, drawn second, is on top.
    for (int side : {-1, 1}) {
        cairo_move_to(p.cr(), w / 2 + side * w * 0.05, 0);
        cairo_line_to(p.cr(), w / 2 + side * w * 0.32, 0);
        cairo_line_to(p.cr(), w / 2 + side * w * 0.18, h * 0.45);
        cairo_line_to(p.cr(), w / 2 - side * w * 0.05, h * 0.45);
        cairo_close_path(p.cr());
        p.fill(side < 0 ? kRed : kBlue);
        p.outline(kOutline, 2);
    }
    // The disc is sized by the width or by 55 percent of the height, whichever is less, and rests
    // 3 pixels above the lower edge. A picture of 80 x 100 gives a radius of 25.3 and a centre at
    // y 71.7.
    const double r = std::min(w, h * 0.55) * 0.46;
    const double cy = h - r - 3;
    p.ellipse(w / 2, cy, r, r);
    // The gradient starts up and to the left of the centre, so the disc looks lit from there; big
    // chooses gold, otherwise it is silver.
    p.fillRadial(Rgba::hex(0xfff2a0), big ? Rgba::hex(0xd68a00) : Rgba::hex(0xa8a8b8), w / 2 - r * 0.3, cy - r * 0.3, r * 1.5);
    p.outline(kOutline, 3);
    star(p, w / 2, cy, r * 0.62, r * 0.27, big ? kGold : Rgba::hex(0xe6e6f0));
}

// The weapons screen's scroll hint (30 x 60, centred at (20,254)): the
// list's locks hang from x 24 on, so the chevrons keep to the left 19
// pixels of the picture, outlines included.
void arrowHint(Painter& p, int frame) {
    const double h = p.height();
    constexpr double kLeft = 6, kRight = 16;
    for (int i = 0; i < 3; ++i) {
        const double y = h * 0.2 + i * h * 0.25;
        const double alpha = i == frame ? 1.0 : 0.35;
        cairo_move_to(p.cr(), kLeft, y);
        cairo_line_to(p.cr(), (kLeft + kRight) / 2, y + h * 0.12);
        cairo_line_to(p.cr(), kRight, y);
        p.setColor(kOutline.withAlpha(alpha));
        cairo_set_line_width(p.cr(), 7);
        cairo_stroke_preserve(p.cr());
        p.setColor(kGold.withAlpha(alpha));
        cairo_set_line_width(p.cr(), 4);
        cairo_stroke(p.cr());
    }
}

void glow(Painter& p, const Rgba& color, double strength) {
    const double w = p.width(), h = p.height();
    p.ellipse(w / 2, h / 2, w / 2, h / 2);
    // The light ends at half the shorter side, so in an oblong picture it stays round and does not
    // reach the far ends.
    p.fillRadial(color.withAlpha(strength), color.withAlpha(0), w / 2, h / 2, std::min(w, h) / 2);
    // Callers go on drawing straight after a glow, so its ellipse must not stay in the path.
    cairo_new_path(p.cr());
}

void rays(Painter& p, int frame, double alpha) {
    const double w = p.width(), h = p.height();
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h / 2);
    // A frame turns the wheel by 7.5 degrees and the rays are 30 degrees apart, so frame 4 looks
    // like frame 0 again and four frames make a full loop.
    cairo_rotate(p.cr(), frame * M_PI / 24);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(p.cr(), 0, 0);
        // Cairo draws a line from the current point at the centre to the start of the arc, so each
        // pass makes a closed wedge of about 13 degrees.
        cairo_arc(p.cr(), 0, 0, w / 2, i * M_PI / 6, i * M_PI / 6 + M_PI / 14);
        cairo_close_path(p.cr());
    }
    p.fillRadialStops(0, 0, w / 2, {{0, Rgba{1, 0.95, 0.6, alpha}}, {1, Rgba{1, 0.8, 0.2, 0}}});
    // The glow works in picture coordinates, so the shift and the turn have to be undone before
    // it.
    cairo_restore(p.cr());
    glow(p, Rgba::hex(0xfff0a0), 0.7);
}

// The lottery chest: planked wood with gold bands, corners and a lock; the
// closed chest's second frame rattles its lid and glints, the open one spills
// coins in a glow.
void treasureBox(Painter& p, bool open, int frame) {
    const double w = p.width(), h = p.height();
    // The frame counts from 0: frame 0 has the lid resting and frame 1 raises it by 3 pixels.
    const double lift = open ? 0 : frame * 3;
    const double x0 = 10, x1 = w - 10, bodyTop = h * 0.47, bodyBottom = h * 0.95;
    // Draws one gold strap, 8 wide and centred on x. Body and lid pass the same two x positions,
    // which keeps the straps in line across the joint.
    auto band = [&](double x, double y0, double y1) {
        p.roundedRect(x - 4, y0, 8, y1 - y0, 2);
        p.fillGradient(kGold.lighter(0.3), kOrange.darker(0.1), y0, y1);
        p.outline(kOutline, 1.8);
    };
    p.softShadow([&] { p.roundedRect(x0, bodyTop, x1 - x0, bodyBottom - bodyTop, 8); }, 0, 3, 3);
    p.roundedRect(x0, bodyTop, x1 - x0, bodyBottom - bodyTop, 8);
    p.fillGradient(kWood.lighter(0.25), kWood.darker(0.35), bodyTop, bodyBottom);
    p.outline(kOutline, 3);
    // The plank lines gather in one path and are stroked after the loop; the straps come later and
    // cover them.
    for (double y = bodyTop + 14; y < bodyBottom - 6; y += 14) {  // planks
        cairo_move_to(p.cr(), x0 + 3, y);
        cairo_line_to(p.cr(), x1 - 3, y);
    }
    p.setColor(kWood.darker(0.45));
    cairo_set_line_width(p.cr(), 1.5);
    cairo_stroke(p.cr());
    for (double x : {x0 + 14, x1 - 14}) band(x, bodyTop + 1, bodyBottom - 1);
    if (open) {
        // The glow lies over the body and under the coins. The early return below keeps the closed
        // lid, the lock and the glint out of the open picture.
        glow(p, Rgba::hex(0xfff2a0), 0.9);
        // Six coins spread from 0.25 to 0.75 of the width, with the second, fourth and sixth 7
        // pixels higher so that the row looks heaped.
        for (int i = 0; i < 6; ++i) coin(p, w * 0.25 + i * w * 0.1, bodyTop - (i % 2) * 7, 8);
        p.roundedRect(x0 + 2, h * 0.04, x1 - x0 - 4, h * 0.3, 10);  // the lid, thrown back
        p.fillGradient(kWood.lighter(0.35), kWood.darker(0.2), h * 0.04, h * 0.34);
        p.outline(kOutline, 3);
        for (double x : {x0 + 14, x1 - 14}) band(x, h * 0.05, h * 0.33);
        return;
    }
    // At rest the lid overlaps the body. With a height of 100 it ends at 50 and the body begins at
    // 47, so a lift of 3 brings its lower edge just to the body's top.
    const double lidTop = h * 0.2 - lift, lidBottom = h * 0.5 - lift;
    p.roundedRect(x0 - 2, lidTop, x1 - x0 + 4, lidBottom - lidTop, 14);
    p.fillGradient(kWood.lighter(0.4), kWood.darker(0.2), lidTop, lidBottom);
    p.outline(kOutline, 3);
    for (double x : {x0 + 14, x1 - 14}) band(x, lidTop + 1, lidBottom - 1);
    p.roundedRect(w / 2 - 11, lidBottom - 12, 22, 26, 5);  // lock plate and keyhole
    // Plate and keyhole are placed from the lid's lower edge, so they move up with it in the
    // second frame.
    p.fillGradient(kGold.lighter(0.35), kOrange, lidBottom - 12, lidBottom + 14);
    p.outline(kOutline, 2.2);
    p.ellipse(w / 2, lidBottom - 1, 3.2, 3.2);
    p.fill(kOutline);
    cairo_new_path(p.cr());
    cairo_rectangle(p.cr(), w / 2 - 1.5, lidBottom, 3, 7);
    p.fill(kOutline);
    cairo_new_path(p.cr());
    if (frame == 1) star(p, x1 - 16, lidTop + 8, 9, 3, Rgba::hex(0xfffbe0));
}

// A pointing hand, the tip of its index finger at the top centre (where the
// guides want the touch); pressed, it sits lower with rings round the tip.
void finger(Painter& p, bool down) {
    const double w = p.width(), h = p.height();
    // Pressing moves the hand down by 5 pixels. The cuff leaves y out, so the sleeve stays in
    // place.
    const double y = down ? 5 : 0;
    const Rgba skin = Rgba::hex(0xffd8b0), shade = Rgba::hex(0xd89a6a);
    // Paints and outlines whatever path has just been laid. The gradient spans the whole picture,
    // so the parts shade into each other as one hand.
    auto part = [&] {
        p.fillGradient(skin.lighter(0.2), shade, 0, h);
        p.outline(kOutline, 2.5);
    };
    // Curled fingers behind the palm, then the palm, the thumb and the index.
    for (int i = 0; i < 3; ++i) {
        // The three fingers step down by 3 pixels each. They end at 0.64 of the height or lower,
        // below the palm's top at 0.5, so the palm hides their lower ends.
        p.roundedRect(w * 0.56 + i * w * 0.12, h * 0.38 + y + i * 3, w * 0.15, h * 0.26, w * 0.07);
        part();
    }
    // The height shrinks by as much as the top moves down, so the palm's lower edge stays at 0.96
    // of the height in both frames, tucked under the cuff.
    p.roundedRect(w * 0.26, h * 0.5 + y, w * 0.62, h * 0.46 - y, w * 0.2);
    part();
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), w * 0.3, h * 0.62 + y);
    // One curve bulges to the left for the thumb; the straight line after it leads back into the
    // palm, which is already painted.
    cairo_curve_to(p.cr(), w * 0.12, h * 0.56 + y, w * 0.06, h * 0.7 + y, w * 0.18, h * 0.78 + y);
    cairo_line_to(p.cr(), w * 0.34, h * 0.8 + y);
    cairo_close_path(p.cr());
    part();
    // The index finger is centred at 0.39 + 0.1 = 0.49 of the width. The rings below use the same
    // 0.49, so the two have to move together.
    p.roundedRect(w * 0.39, 2 + y, w * 0.2, h * 0.62, w * 0.1);
    part();
    p.roundedRect(w * 0.43, 6 + y, w * 0.12, h * 0.1, w * 0.05);  // nail
    p.fill(Rgba::hex(0xfff0e4));
    cairo_new_path(p.cr());
    p.roundedRect(w * 0.22, h * 0.86, w * 0.7, h * 0.13, 3);  // cuff
    p.fillGradient(Rgba::hex(0x6f8a4a), Rgba::hex(0x3e5a34), h * 0.86, h);
    p.outline(kOutline, 2.5);
    if (down) {
        for (double r : {7.0, 12.0}) {
            // The rings are flattened to 0.45 of their width, as if lying on the touched surface.
            // They are drawn last, over the fingertip.
            p.ellipse(w * 0.49, 5, r, r * 0.45);
            p.outline(Rgba::hex(0xffffff).withAlpha(0.85), 2);
        }
    }
}

void tutorialCircle(Painter& p, int frame) {
    const double w = p.width(), h = p.height();
    // Each frame widens the ring by a tenth of the full radius and takes 0.15 off its opacity. In
    // a picture 112 wide, frame 2 gives a radius of 40 and an opacity of 0.7.
    const double r = (w / 2 - 6) * (0.6 + frame * 0.1);
    p.ellipse(w / 2, h / 2, r, r);
    p.outline(Rgba::hex(0xfff2a0).withAlpha(1.0 - frame * 0.15), 6);
    p.ellipse(w / 2, h / 2, r * 0.75, r * 0.75);
    p.outline(kGold.withAlpha(0.6), 3);
}

// A 110 x 70 tile: the board's rows are 78 points apart, so the day, the
// coin stack and the amount share a flat card.
void awardDay(Painter& p, int day) {
    const double w = p.width(), h = p.height();
    // Cards of the award board's olive canvas; the seventh day's in gold.
    Material card = kFieldBoard;
    card.rim = day == 7 ? kOrange : kFieldBoard.rim.lighter(0.12);
    card.plate = kFieldBoard.plate.lighter(0.04);
    board(p, 0, 0, w, h, card);
    p.text("第" + std::to_string(day) + "天", w / 2, 13, w - 12, caption(14));
    const int coins = std::min(day, 5);
    for (int i = 0; i < coins; ++i) coin(p, w / 2 + (i - (coins - 1) / 2.0) * 8, h * 0.5 - (i % 2) * 3, 10);
    static const int amounts[7] = {200, 500, 900, 1400, 2000, 2700, 3500};  // the login award by day
    p.text(std::to_string(amounts[day - 1]) + "金币", w / 2, h - 13, w - 12, title(15));
}

// The shape is given in fractions of the picture, so a caller who wants it smaller scales the
// context. barrel moves the muzzle alone: 0 puts it at 0.6 of the width, 0.5 at 0.75 and 1 at 0.9.
void gunShape(Painter& p, const Rgba& body, double barrel) {
    const double w = p.width(), h = p.height();
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), w * 0.08, h * 0.35);
    cairo_line_to(p.cr(), w * (0.6 + barrel * 0.3), h * 0.35);
    cairo_line_to(p.cr(), w * (0.6 + barrel * 0.3), h * 0.48);
    cairo_line_to(p.cr(), w * 0.55, h * 0.5);
    cairo_line_to(p.cr(), w * 0.5, h * 0.85);
    cairo_line_to(p.cr(), w * 0.4, h * 0.85);
    cairo_line_to(p.cr(), w * 0.38, h * 0.55);
    cairo_line_to(p.cr(), w * 0.22, h * 0.6);
    cairo_line_to(p.cr(), w * 0.06, h * 0.75);
    cairo_close_path(p.cr());
    p.fillGradient(body.lighter(0.3), body.darker(0.4), h * 0.3, h * 0.85);
    p.outline(kOutline, 3);
}

// Yellow and black warning stripes in a framed strip, the armoury's mark.
void hazardBand(Painter& p, double x, double y, double w, double h) {
    p.roundedRect(x, y, w, h, h / 2);
    p.fill(Rgba::hex(0x2a2a20));
    cairo_new_path(p.cr());
    p.save();
    p.roundedRect(x, y, w, h, h / 2);
    cairo_clip(p.cr());
    for (double sx = x - h; sx < x + w + h; sx += 2 * h) {
        cairo_move_to(p.cr(), sx, y + h);
        cairo_line_to(p.cr(), sx + h, y);
        cairo_line_to(p.cr(), sx + 2 * h, y);
        cairo_line_to(p.cr(), sx + h, y + h);
        cairo_close_path(p.cr());
    }
    p.fill(kGold.darker(0.25));
    cairo_new_path(p.cr());
    cairo_rectangle(p.cr(), x, y, w, h / 2);
    p.fill(Rgba{1, 1, 1, 0.12});
    cairo_new_path(p.cr());
    p.restore();
    p.roundedRect(x, y, w, h, h / 2);
    p.outline(kOutline, 2);
}

// The lottery's button (140 x 60): its seven characters at a caption's
// usual size would shrink to 11 pixels between the capsule's round ends, so
// it says 抽奖 big, then the price as a coin and a 50 (the line under the
// button spells it out).
void lotteryButton(Painter& p, const Rgba& color, bool pressed) {
    button(p, "", color, pressed);
    const double cy = (p.height() - 5 + (pressed ? 3 : 0)) / 2.0 + 1;
    TextStyle word = caption(23);
    word.align = Align::Left;
    TextStyle price = title(21);
    price.align = Align::Left;
    constexpr double kCoinRadius = 9, kGap = 5;
    const double wordWidth = p.textWidth("抽奖", word), priceWidth = p.textWidth("50", price);
    const double left = (p.width() - (wordWidth + kGap + 2 * kCoinRadius + 2 + priceWidth)) / 2;
    p.text("抽奖", left, cy, wordWidth, word);
    const double coinX = left + wordWidth + kGap + kCoinRadius;
    coin(p, coinX, cy, kCoinRadius);
    p.text("50", coinX + kCoinRadius + 2, cy, priceWidth, price);
}

const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> table = {
        {"back", captioned("返回", kBlue)},
        {"back02", captioned("返回", kBlue)},
        {"continue", captioned("继续游戏", kGreen)},
        {"retry", captioned("重新开始", kOrange)},
        {"retry02", captioned("重试", kOrange)},
        {"exit", captioned("退出", kRed)},
        {"endless", captioned("无尽模式", kRed)},
        {"begin_battle", captioned("开始战斗", kGreen)},
        {"negative", captioned("取消", kSteel)},
        {"positive", captioned("确定", kGreen)},
        {"positive_red", captioned("确定", kRed)},
        {"next", captioned("下一关", kGreen)},
        {"unlock", captioned("解锁", kOrange)},
        {"getAward", captioned("领取奖励", kOrange)},
        {"weapons", {[](Painter& p, bool pressed) {
             iconButton(p, pressed, kSteel, [&](double cx, double cy, double s) {
                 p.save();
                 cairo_translate(p.cr(), cx - s * 1.1, cy - s * 0.9);
                 cairo_scale(p.cr(), s * 2.2 / p.width(), s * 1.4 / p.height());
                 gunShape(p, Rgba::hex(0x4a4a4a), 0.5);
                 p.restore();
                 p.text("武器", cx, cy + s * 0.9, s * 2.4, caption(s * 0.75));
             });
         }}},
        {"help", {[](Painter& p, bool pressed) {
             iconButton(p, pressed, kBlue, [&](double cx, double cy, double s) { p.text("?", cx, cy, s * 2, title(s * 1.8)); });
         }}},
        {"close", {[](Painter& p, bool pressed) {
             iconButton(p, pressed, kRed, [&](double cx, double cy, double s) { cross(p, cx, cy, s * 0.55, Rgba::hex(0xffffff), 5); });
         }}},
        {"music_on", {[](Painter& p, bool) { iconButton(p, false, kGreen, [&](double cx, double cy, double s) { musicNote(p, cx, cy, s); }); }}},
        {"music_off", {[](Painter& p, bool) {
             iconButton(p, false, kSteel, [&](double cx, double cy, double s) { musicNote(p, cx, cy, s); cross(p, cx, cy, s * 0.8, kRed, 4); });
         }}},
        {"sound_on", {[](Painter& p, bool) { iconButton(p, false, kGreen, [&](double cx, double cy, double s) { speaker(p, cx, cy, s); }); }}},
        {"sound_off", {[](Painter& p, bool) {
             iconButton(p, false, kSteel, [&](double cx, double cy, double s) { speaker(p, cx, cy, s); cross(p, cx, cy, s * 0.8, kRed, 4); });
         }}},
        {"alert_dialog", boardLook(kMessageSteel)},
        // The daily task and login award boards: the title's orange plate
        // holds the title where the game centres it.
        {"bg_alert", {[](Painter& p, bool) {
             board(p, 0, 0, p.width(), p.height(), kFieldBoard);
             const PanelArea& plate = kBoardTitlePlateArea;
             p.roundedRect(plate.x - 2, plate.y - 2, plate.width + 4, plate.height + 4, 16);
             p.fillGradient(kOrange.lighter(0.2), kOrange.darker(0.3), plate.y, plate.y + plate.height);
             p.outline(kOutline, 3);
         }}},
        // The reward board: its light-green title reads on the dark plate,
        // its dark-green description and the reward line on a light note let
        // into the plate; the chain the game hangs under the reward line
        // falls below the note. The areas are the ones the texts are held to.
        {"dialog_bg", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             board(p, 0, 0, w, h, kTrophyBronze);
             const PanelArea& note = kRewardNoteArea;
             p.roundedRect(note.x, note.y, note.width, note.height, 8);
             p.fillGradient(Rgba::hex(0xfffcf0), Rgba::hex(0xf2e8c8), note.y, note.y + note.height);
             p.roundedRect(note.x, note.y, note.width, note.height, 8);
             p.outline(kOutline, 2);
             // A thin groove under the title area sets it off from the rim.
             const PanelArea& title = kRewardTitleArea;
             cairo_move_to(p.cr(), title.x + 10, title.y - 2);
             cairo_line_to(p.cr(), title.x + title.width - 10, title.y - 2);
             p.outline(Rgba::hex(0x34424e), 2);
         }}},
        {"dialog_game_result", {[](Painter& p, bool) {
             // The result board: three medal sockets under the medals at
             // (81,218), (157,211) and (233,218), and the captions of the kill
             // and gold counts, whose digits start at x 200 on rows 105 and 65.
             const double w = p.width(), h = p.height();
             board(p, 0, 0, w, h, kMedalCase);
             for (const auto& [x, y, r] : {std::tuple{81.0, 218.0, 24.0}, {157.0, 211.0, 32.0}, {233.0, 218.0, 24.0}}) {
                 p.ellipse(x, h - y + 8, r, r);
                 p.fillRadial(Rgba::hex(0x070a14), Rgba::hex(0x222c4c), x, h - y + 8, r);
                 p.ellipse(x, h - y + 8, r, r);
                 p.outline(kMedalCase.cornerCaps.darker(0.2), 2.5);
             }
             p.roundedRect(30, h - 130, w - 60, 90, 10);
             p.fill(Rgba{0, 0, 0, 0.3});
             cairo_new_path(p.cr());
             TextStyle label = caption(20);
             label.align = Align::Right;
             label.fill = Rgba::hex(0xe2ff9b);
             p.text("击杀僵尸", 188, h - 105, 150, label);
             p.text("获得金币", 188, h - 65, 150, label);
         }}},
        // The weapons screen's detail board. The game lays the gun's big
        // picture (an opaque card, 280 x 190) from x 20 to 300 and starts the
        // power, rate and clip labels at x 300, right beside it, with the
        // weapons list 20 points left of it. So the rim keeps to those 20
        // points, and the card and the labels share one display let into the
        // plate, its floor the card's own dark edge: the card sits in it with
        // no frame between it and the labels, and the labels keep far from
        // the display's walls.
        {"weapon_detail", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             board(p, 1, 0, w - 1, h, kArmoury, 11);
             const PanelArea& window = kWeaponDetailWindow;
             constexpr double kDisplayRight = 540;
             const double width = kDisplayRight - window.x;
             hazardBand(p, 44, 22, w - 88, 10);
             p.roundedRect(window.x - 2, window.y - 2, width + 4, window.height + 4, 9);
             p.fill(kOutline);
             cairo_new_path(p.cr());
             p.roundedRect(window.x, window.y, width, window.height, 7);
             p.fillGradient(Rgba::hex(0x141a1f), Rgba::hex(0x171d23), window.y, window.y + window.height);
             cairo_new_path(p.cr());
             cairo_rectangle(p.cr(), window.x + 4, window.y, width - 8, 3);
             p.fillGradient(Rgba{0, 0, 0, 0.5}, Rgba{0, 0, 0, 0}, window.y, window.y + 3);
             cairo_new_path(p.cr());
             // The display's lower lip catches the light.
             cairo_move_to(p.cr(), window.x + 8, window.y + window.height + 3);
             cairo_line_to(p.cr(), kDisplayRight - 8, window.y + window.height + 3);
             p.outline(kArmoury.rim.lighter(0.5).withAlpha(0.7), 1.5);
         }}},
        {"weapons_side", boardLook(kArmoury)},
        {"frame_level", {[](Painter& p, bool) {
             board(p, 0, 0, p.width(), p.height(), kMenuSteel);
             // The level picture (300 x 170) sits centred at (173,127) of the frame.
             p.roundedRect(p.width() / 2.0 - 153, p.height() - 127 - 88, 306, 176, 6);
             p.fill(Rgba::hex(0x120c06));
             p.outline(kGold.darker(0.3), 3);
         }}},
        // The reward boards' title plate, deep red so the gold caption on it
        // stands out; its bottom stays well above the board's title area.
        {"title_bg", {[](Painter& p, bool) {
             const PanelArea& plate = kTitlePlateArea;
             p.roundedRect(plate.x - 8, plate.y - 3, plate.width + 16, plate.height + 6, 16);
             p.fillGradient(kRed.darker(0.35), kRed.darker(0.62), plate.y, plate.y + plate.height);
             p.outline(kOutline, 3);
             p.roundedRect(plate.x - 2, plate.y + 2, plate.width + 4, plate.height * 0.4, 10);
             p.fillGradient(Rgba{1, 1, 1, 0.18}, Rgba{1, 1, 1, 0.02}, plate.y + 2, plate.y + plate.height * 0.42);
             cairo_new_path(p.cr());
         }}},
        {"top_bar", {[](Painter& p, bool) { bar(p, Rgba::hex(0x3b4650), false); }}},
        {"top_bar_02", {[](Painter& p, bool) { bar(p, Rgba::hex(0x3b4650), false); }}},
        {"bottom_bar", {[](Painter& p, bool) { bar(p, Rgba::hex(0x3b4650), true); }}},
        {"game_bottom", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             cairo_rectangle(p.cr(), 0, h * 0.25, w, h * 0.75);
             p.fillGradient(Rgba::hex(0x5a4a3a), Rgba::hex(0x2a2018), h * 0.25, h);
             cairo_new_path(p.cr());
             for (double x = 0; x < w; x += 40) {
                 p.roundedRect(x + 1, h * 0.25 + 2, 38, h * 0.3, 3);
                 p.fillGradient(Rgba::hex(0x8a7a6a), Rgba::hex(0x5a4a3a), h * 0.25, h * 0.55);
                 p.outline(kOutline, 1.5);
             }
         }}},
        {"bg_golden", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             p.roundedRect(h / 2, 5, w - h / 2 - 3, h - 10, (h - 10) / 2);
             p.fillGradient(Rgba::hex(0x1a1208).withAlpha(0.85), Rgba::hex(0x3a2a18).withAlpha(0.85), 5, h - 5);
             p.outline(kOutline, 2.5);
             coin(p, h / 2 + 2, h / 2, h / 2 - 3);
         }}},
        {"loading_bg", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             p.roundedRect(3, 3, w - 6, h - 6, (h - 6) / 2);
             p.fillGradient(Rgba::hex(0x2a3138), Rgba::hex(0x11161a), 3, h - 3);
             p.outline(kOutline, 3);
             // The fill bar (300 x 24) lies centred at (166,32).
             p.roundedRect(w / 2 - 152, h / 2 - 14, 304, 28, 13);
             p.fill(Rgba::hex(0x070a0c));
             p.outline(Rgba::hex(0x56626c), 2);
         }}},
        {"loading_prg", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             p.roundedRect(1, 1, w - 2, h - 2, h / 2 - 1);
             p.fillGradient(kGold.lighter(0.3), kOrange.darker(0.2), 1, h - 1);
             p.gloss(1, 1, w - 2, h - 2, h / 2);
         }}},
        {"divider", {[](Painter& p, bool) {
             const Rgba gold{1, 0.85, 0.4, 0.9};
             cairo_rectangle(p.cr(), 0, 0, p.width(), p.height());
             p.fillLinearStops(0, 0, p.width(), 0, {{0, gold.withAlpha(0)}, {0.5, gold}, {1, gold.withAlpha(0)}});
         }}},
        {"check_on", {[](Painter& p, bool) {
             p.roundedRect(3, 3, p.width() - 6, p.height() - 6, 5);
             p.fillGradient(Rgba::hex(0xffffff), Rgba::hex(0xc8c8c8), 3, p.height());
             p.outline(kOutline, 2.5);
             tick(p, p.width() / 2, p.height() / 2, p.width() * 0.3, kGreen, 4);
         }}},
        {"check_off", {[](Painter& p, bool) {
             p.roundedRect(3, 3, p.width() - 6, p.height() - 6, 5);
             p.fillGradient(Rgba::hex(0x8a8a8a), Rgba::hex(0x5a5a5a), 3, p.height());
             p.outline(kOutline, 2.5);
         }}},
        {"dot_bg", {[](Painter& p, bool) {
             p.ellipse(p.width() / 2, p.height() / 2, p.width() / 2 - 3, p.height() / 2 - 3);
             p.fill(Rgba::hex(0x101418).withAlpha(0.7));
             p.outline(Rgba::hex(0x8a96a0), 2);
         }}},
        {"dot_cur", {[](Painter& p, bool) {
             p.ellipse(p.width() / 2, p.height() / 2, p.width() / 2 - 5, p.height() / 2 - 5);
             p.fillRadial(Rgba::hex(0xfff6c0), kOrange, p.width() / 2 - 2, p.height() / 2 - 2, p.width() / 2);
         }}},
        {"flag_accomplish", {[](Painter& p, bool) {
             // A stamp laid over the finished row's progress text: solid, so
             // that it reads on its own.
             p.save();
             cairo_translate(p.cr(), p.width() / 2, p.height() / 2);
             cairo_rotate(p.cr(), -0.15);
             p.roundedRect(-p.width() / 2 + 4, -p.height() / 2 + 5, p.width() - 8, p.height() - 10, 5);
             p.fillGradient(kRed.lighter(0.15), kRed.darker(0.2), -p.height() / 2, p.height() / 2);
             p.roundedRect(-p.width() / 2 + 4, -p.height() / 2 + 5, p.width() - 8, p.height() - 10, 5);
             p.outline(Rgba::hex(0xfff0e0), 1.5);
             p.text("完成", 0, 0, p.width() - 14, caption(17));
             p.restore();
         }}},
        {"flag_equiped", {[](Painter& p, bool) {
             p.ellipse(p.width() / 2, p.height() / 2, p.width() / 2 - 3, p.height() / 2 - 3);
             p.fillGradient(kGreen.lighter(0.3), kGreen.darker(0.3), 0, p.height());
             p.outline(kOutline, 2.5);
             p.text("装", p.width() / 2, p.height() / 2, p.width() - 8, caption(18));
         }}},
        {"flag_new", {[](Painter& p, bool) {
             p.roundedRect(3, 3, p.width() - 6, p.height() - 6, 8);
             p.fillGradient(kRed.lighter(0.3), kRed.darker(0.3), 0, p.height());
             p.outline(kOutline, 2.5);
             p.text("NEW", p.width() / 2, p.height() / 2, p.width() - 8, caption(15));
         }}},
        {"gift", {[](Painter& p, bool) { gift(p); }}},
        {"lock", {[](Painter& p, bool) {
             p.roundedRect(2, 2, p.width() - 4, p.height() - 4, 10);
             p.fill(Rgba::hex(0x000000).withAlpha(0.45));
             cairo_new_path(p.cr());
             padlock(p, p.width() / 2, p.height() / 2, p.height() * 0.7);
         }}},
        {"lock_level", {[](Painter& p, bool) { padlock(p, p.width() / 2, p.height() / 2, p.height() * 0.9); }}},
        {"lock_task", {[](Painter& p, bool) { padlock(p, p.width() / 2, p.height() / 2, p.height() * 0.9); }}},
        {"medal_big", {[](Painter& p, bool) { medal(p, true); }}},
        {"medal_small", {[](Painter& p, bool) { medal(p, false); }}},
        // The reward boards' ornament on their bottom frame: a steel clasp
        // bolted to the frame (loose chain links there hung from nothing).
        {"link", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             p.roundedRect(3, 6, w - 6, h - 12, 7);
             p.fillGradient(kSteel.lighter(0.45), kSteel.darker(0.3), 6, h - 6);
             p.outline(kOutline, 2.5);
             p.roundedRect(w / 2 - 14, h / 2 - 3, 28, 6, 3);
             p.fill(Rgba::hex(0x1a2026));
             for (double x : {12.0, w - 12}) {
                 p.ellipse(x, h / 2, 3.2, 3.2);
                 p.fillGradient(Rgba::hex(0xeeeeee), Rgba::hex(0x666666), h / 2 - 3, h / 2 + 3);
                 p.outline(kOutline.withAlpha(0.7), 1);
             }
         }}},
        {"daily_task_effect", {[](Painter& p, bool) { glow(p, kGold, 0.9); }}},
        {"daily_task_see", {[](Painter& p, bool) {
             const double w = p.width(), h = p.height();
             p.roundedRect(w * 0.22, h * 0.18, w * 0.56, h * 0.6, 6);
             p.fillGradient(Rgba::hex(0xfff4d8), Rgba::hex(0xd8c08a), h * 0.18, h * 0.78);
             p.outline(kOutline, 3);
             for (int i = 0; i < 3; ++i) {
                 cairo_rectangle(p.cr(), w * 0.32, h * (0.3 + i * 0.13), w * 0.36, 3);
                 p.fill(kWood);
                 cairo_new_path(p.cr());
             }
             p.text("任务", w / 2, h * 0.86, w - 4, caption(17));
         }}},
        {"role", {[](Painter& p, bool) {
             // The gunner's portrait beside the result board, rifle across his chest.
             const double w = p.width(), h = p.height();
             p.ellipse(w / 2, h * 0.45, w * 0.5, h * 0.45);
             p.fillRadial(kGold.withAlpha(0.35), kGold.withAlpha(0), w / 2, h * 0.45, w * 0.5);
             cairo_new_path(p.cr());
             soldier(p, w / 2, h - 6, h * 0.78, false);
         }}},
        {"weapon_item_focus", {[](Painter& p, bool) {
             // Round the row's plate, which is narrower than the row.
             const double x = kWeaponRowLeft - 2, w = kWeaponRowRight - kWeaponRowLeft + 4;
             p.roundedRect(x, 1.5, w, p.height() - 3, 9);
             p.outline(kGold.withAlpha(0.5), 5);
             p.roundedRect(x, 1.5, w, p.height() - 3, 9);
             p.outline(kGold.lighter(0.4), 2.5);
         }}},
        {"label_weapon_detail", {[](Painter& p, bool) {
             // Each caption ends just left of its check box (panel x 379 and 521).
             TextStyle s = caption(18);
             s.align = Align::Right;
             s.fill = Rgba::hex(0xe2ff9b);
             p.text("穿透", 63, p.height() / 2.0, 60, s);
             p.text("暴击", 198, p.height() / 2.0, 60, s);
         }}},
        {"app_name", {[](Painter& p, bool) { p.text("最后的城墙", p.width() / 2, p.height() / 2, p.width() - 10, title(46)); }}},
        {"title_win", {[](Painter& p, bool) { p.text("胜 利", p.width() / 2, p.height() / 2, p.width() - 10, title(44)); }}},
        {"title_fail", {[](Painter& p, bool) {
             TextStyle s = title(44);
             s.fill = Rgba::hex(0xb0b8c0);
             p.text("失 败", p.width() / 2, p.height() / 2, p.width() - 10, s);
         }}},
        {"text_renWuJiangLi", {[](Painter& p, bool) { p.text("任务奖励", p.width() / 2, p.height() / 2, p.width(), title(28)); }}},
        {"text_huoDeWuQi", {[](Painter& p, bool) { p.text("获得武器", p.width() / 2, p.height() / 2, p.width(), title(28)); }}},
        {"text_eWaiJiangLi100", {[](Painter& p, bool) { rewardLine(p, "额外奖励：精英掉落"); }}},
    };
    return table;
}

void drawUi(Painter& p, const ArtRequest& request) {
    bool pressed = false;
    int number = 0;
    const std::string base = baseOf(request.name, pressed, number);
    if (base == "begin") {
        // 01 and 02 alternate on the menu (02 glows), 03 is pressed.
        if (number == 2) glow(p, kGold, 0.55);
        button(p, "开始游戏", number == 2 ? kGreen.lighter(0.15) : kGreen, number == 3);
        return;
    }
    if (base == "map_base") {
        Material base = kMenuSteel;
        if (number == 2) base.rim = kGold;
        board(p, 0, 0, p.width(), p.height(), base);
        if (number == 2) glow(p, kGold, 0.5);
        return;
    }
    if (base == "scroll") return arrowHint(p, number);
    if (base.rfind("text_renWuJiangLi", 0) == 0 && base.size() > 17) {
        rewardLine(p, "奖励" + base.substr(17) + "金币");
        return;
    }
    if (base == "day") return awardDay(p, numberIn(request.name, request.name.size() - 6, 1, 7));
    if (base == "day_cur") {
        p.roundedRect(2, 2, p.width() - 4, p.height() - 4, 12);
        p.outline(kGold.withAlpha(0.6), 8);
        p.roundedRect(2, 2, p.width() - 4, p.height() - 4, 12);
        p.outline(kGold.lighter(0.5), 3);
        return;
    }
    if (base == "award_bg" || base == "golden_light") return rays(p, number, base == "award_bg" ? 0.6 : 0.9);
    if (base == "golden_light_top") return glow(p, Rgba::hex(0xfffbe0), 0.8);
    if (base == "award_box") return treasureBox(p, false, number - 1);
    if (base == "award_box_open") return treasureBox(p, true, 0);
    if (base == "lottery") {
        // 01 and 02 alternate (02 brighter), 03 is pressed.
        return lotteryButton(p, number == 2 ? kOrange.lighter(0.2) : kOrange, number == 3);
    }
    if (base == "finger") return finger(p, number == 2);
    if (base.rfind("tutorial_circle", 0) == 0) return tutorialCircle(p, base.back() - '0');
    auto look = looks().find(base);
    if (look != looks().end()) return look->second.draw(p, pressed);
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& uiArt() {
    // Five folders share one drawing function, and baseOf drops the folder. Two pictures with the
    // same file name in different folders would therefore look alike, so a new name has to be
    // distinct across all five.
    static const ArtFamily family{
        "ui", {"ui/*", "shop/*", "award/*", "lottery/*", "guide/*"}, drawUi, __FILE__};
    return family;
}

}  // namespace contentgen
