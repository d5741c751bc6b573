// The eleven zombie looks, each in four animations (walk and attack, seen
// from the front and from the side, facing right; the game mirrors them for
// left), and the two death animations that collapse into a puddle.
// A zombie is a jointed figure standing just above the frame's bottom edge;
// each animation frame moves its joints along a cycle.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/Rng.h"

#include <cmath>
#include <string>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

enum class Hat { None, Cap, Helmet, NurseCap, Mohawk, Hood, Bandage };

struct ZombieLook {
    unsigned skin;
    unsigned shirt;
    unsigned pants;
    unsigned hair;
    Hat hat;
    double girth;      // 1 = lean; the fat elite is about 1.9
    double height;     // fraction of the frame the figure fills
    unsigned accent;   // tie, vest stripes, cross, badge
    bool coat;         // long coat or dress over the legs
};

// Indexed by sheet number 1..11.
const ZombieLook kLooks[12] = {
    {},
    {0x9ab888, 0x5a5e66, 0x34383e, 0x2a2018, Hat::None, 1.0, 0.94, 0xc8302a, false},    // office worker, red tie
    {0x8aa890, 0x2a4a8a, 0x1e2a44, 0x1a1410, Hat::Cap, 1.05, 0.95, 0xf0c040, false},     // policeman
    {0xa8b89a, 0xf0a8c0, 0xe8e8e0, 0x7a4a2a, Hat::NurseCap, 0.9, 0.9, 0xd02a2a, true},  // nurse, pink dress
    {0x9a8aa8, 0x8a6a4a, 0x3a4a5a, 0x2a2a2a, Hat::None, 2.3, 0.97, 0x5a2a2a, false},   // the fat elite
    {0x8ab878, 0x8a5a3a, 0x3a5a8a, 0x3a2a1a, Hat::None, 1.0, 0.94, 0x6a3a20, false},   // classic, torn shirt
    {0x98b080, 0xf08020, 0x4a4a4a, 0x2a1a10, Hat::Helmet, 1.15, 0.95, 0xf0f060, false},  // builder, hi-vis vest
    {0x90a8a0, 0x2a2a2a, 0x3a3a5a, 0xe02a8a, Hat::Mohawk, 0.95, 0.93, 0xb0b0b0, false}, // punk, leather
    {0x8aa07a, 0x5a6a3a, 0x4a5a30, 0x2a2a1a, Hat::Helmet, 1.1, 0.96, 0x3a4a22, false},  // soldier
    {0xb0c0a8, 0xf0f0f0, 0x2a3a6a, 0x8a8a8a, Hat::None, 1.05, 0.97, 0x3a7ad0, true},   // doctor: white coat, glasses, stethoscope
    {0xc8b890, 0xd8ccb0, 0xd8ccb0, 0x4a3a2a, Hat::Bandage, 1.0, 0.93, 0x8a2a1a, false}, // bandaged
    {0x9ab0a0, 0x6a3a8a, 0x2a2a3a, 0x1a1a1a, Hat::Hood, 0.85, 0.95, 0xffffff, false},  // runner in a hoodie
};

// The common death plays for ten looks, so it shows none of their clothes:
// a zombie in torn rags of a muddy mid-tone that sits under any costume,
// its grey-green skin and the blood on it reading on every ground.
const ZombieLook kCommonDeathLook = {0x9aac86, 0x7a6a52, 0x565044, 0x3a3026, Hat::None, 1.0, 0.94, 0x8a1a14, false};

// The figure's body is 90 units from soles to crown, but raised claws and
// hats reach 96: a frame holds 96 units, so that nothing is cut at its top,
// above a margin that keeps the soles' outline inside the frame.
constexpr double kFigureUnits = 96;
// The soles' outline reaches 2 units below the feet (3 px on the fat one).
constexpr double kFootMargin = 4;
constexpr double kHeadMargin = 3;

// Pose of one frame, in figure units (feet at y 0, up is negative).
struct Pose {
    bool side = false;
    double bob = 0;                       // body height change
    double lean = 0;                      // forward lean (side view), radians
    double sway = 0;                      // sideways shift of the upper body (front view)
    Point footNear, footFar;              // feet
    Point kneeNear, kneeFar;
    Point handNear, handFar;
    Point elbowNear, elbowFar;
    double jaw = 0.3;                     // mouth opening 0..1
};

void hand(Painter& p, Point at, double size, const Rgba& skin) {
    p.ellipse(at.x, at.y, size, size * 0.9);
    p.fillGradient(skin.lighter(0.15), skin.darker(0.2), at.y - size, at.y + size);
    p.outline(kOutline, 2);
    for (int f = -1; f <= 1; ++f) {
        cairo_move_to(p.cr(), at.x + f * size * 0.5, at.y + size * 0.5);
        cairo_line_to(p.cr(), at.x + f * size * 0.7, at.y + size * 1.4);
    }
    p.setColor(kOutline);
    cairo_set_line_width(p.cr(), 1.6);
    cairo_stroke(p.cr());
}

void head(Painter& p, const ZombieLook& look, Point c, bool side, double jaw, double scale) {
    const Rgba skin = Rgba::hex(look.skin);
    const double rx = 10.5 * scale, ry = 12 * scale;
    // Hair behind the head.
    if (look.hat == Hat::None || look.hat == Hat::NurseCap) {
        p.ellipse(c.x - (side ? 2 : 0), c.y - 3, rx + 1.5, ry * 0.9);
        p.fill(Rgba::hex(look.hair));
        p.outline(kOutline, 2.5);
    }
    p.ellipse(c.x, c.y, rx, ry);
    p.fillGradient(skin.lighter(0.2), skin.darker(0.25), c.y - ry, c.y + ry);
    p.outline(kOutline, 3);
    // Seen from the wall, above them, the dead show the tops of their heads:
    // the hair covers the crown and the face sits low.
    if (look.hat == Hat::None || look.hat == Hat::NurseCap) {
        cairo_save(p.cr());
        p.ellipse(c.x, c.y, rx, ry);
        cairo_clip(p.cr());
        p.ellipse(c.x - (side ? 3 : 0), c.y - ry * 0.85, rx * 1.2, ry * 0.55);
        p.fillGradient(Rgba::hex(look.hair).lighter(0.25), Rgba::hex(look.hair), c.y - ry, c.y - ry * 0.3);
        cairo_restore(p.cr());
        cairo_new_path(p.cr());
        p.ellipse(c.x, c.y, rx, ry);
        p.outline(kOutline, 3);
    }
    const double ex = side ? c.x + rx * 0.45 : c.x;
    // Eyes: dark sockets with a sick yellow glow.
    for (int e = side ? 1 : -1; e <= 1; e += 2) {
        const double x = side ? ex : c.x + e * rx * 0.42;
        p.ellipse(x, c.y - ry * 0.02, rx * 0.27, ry * 0.2);
        p.fill(Rgba::hex(0x2a1a10));
        cairo_new_path(p.cr());
        p.ellipse(x + (side ? 1 : 0), c.y - ry * 0.02, rx * 0.13, ry * 0.1);
        p.fill(Rgba::hex(0xfff060));
        cairo_new_path(p.cr());
    }
    if (look.accent == 0x3a7ad0) {  // the doctor's round glasses, one lens cracked
        for (int e = side ? 1 : -1; e <= 1; e += 2) {
            const double x = side ? ex : c.x + e * rx * 0.42;
            p.ellipse(x, c.y - ry * 0.02, rx * 0.34, rx * 0.34);
            p.outline(Rgba::hex(0x1a1a1a), 1.6);
        }
        cairo_move_to(p.cr(), side ? ex - rx * 0.34 : c.x - rx * 0.08, c.y - ry * 0.02);
        cairo_line_to(p.cr(), side ? c.x - rx * 0.3 : c.x + rx * 0.08, c.y - ry * 0.02);
        cairo_move_to(p.cr(), c.x + rx * 0.3, c.y - ry * 0.2);
        cairo_line_to(p.cr(), c.x + rx * 0.55, c.y + ry * 0.1);
        p.setColor(Rgba::hex(0x1a1a1a));
        cairo_set_line_width(p.cr(), 1.2);
        cairo_stroke(p.cr());
    }
    // Mouth, hanging open with teeth.
    const double mx = side ? c.x + rx * 0.55 : c.x, mw = side ? rx * 0.4 : rx * 0.5;
    const double my = c.y + ry * 0.52, mh = ry * (0.12 + 0.26 * jaw);
    p.roundedRect(mx - mw, my - mh / 2, mw * 2, mh, 2);
    p.fill(Rgba::hex(0x3a0a0a));
    p.outline(kOutline, 1.5);
    for (double t = mx - mw + 1.5; t < mx + mw - 1; t += 3) {
        cairo_move_to(p.cr(), t, my - mh / 2);
        cairo_line_to(p.cr(), t + 1.2, my - mh / 2 + 2.2);
        cairo_line_to(p.cr(), t + 2.4, my - mh / 2);
    }
    p.fill(Rgba::hex(0xf0ead0));
    cairo_new_path(p.cr());
    // A stitched scar.
    cairo_move_to(p.cr(), c.x - rx * 0.6, c.y - ry * 0.35);
    cairo_line_to(p.cr(), c.x - rx * 0.1, c.y - ry * 0.25);
    p.setColor(Rgba::hex(0x5a2a2a));
    cairo_set_line_width(p.cr(), 1.2);
    cairo_stroke(p.cr());
    switch (look.hat) {
        case Hat::Cap:
            p.roundedRect(c.x - rx - 1, c.y - ry - 2, rx * 2 + 2, ry * 0.55, 3);
            p.fillGradient(Rgba::hex(look.shirt).lighter(0.2), Rgba::hex(look.shirt).darker(0.3), c.y - ry, c.y - ry * 0.5);
            p.outline(kOutline, 2.5);
            p.roundedRect(c.x - rx + (side ? rx : -2), c.y - ry * 0.55, rx * 1.2, 3.5, 1.5);
            p.fill(Rgba::hex(0x101010));
            p.outline(kOutline, 1.5);
            p.ellipse(c.x + (side ? rx * 0.2 : 0), c.y - ry * 0.85, 2.5, 2.5);
            p.fill(Rgba::hex(look.accent));
            cairo_new_path(p.cr());
            break;
        case Hat::Helmet:
            cairo_new_path(p.cr());
            cairo_arc(p.cr(), c.x, c.y - ry * 0.2, rx + 2, M_PI, 2 * M_PI);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(look.hat == Hat::Helmet && look.shirt == 0xf08020 ? 0xf0d020 : look.accent).lighter(0.3),
                           Rgba::hex(look.shirt == 0xf08020 ? 0xc09010 : look.accent).darker(0.2), c.y - ry - 2, c.y);
            p.outline(kOutline, 2.5);
            break;
        case Hat::NurseCap:
            p.roundedRect(c.x - rx * 0.6, c.y - ry - 4, rx * 1.2, 7, 2);
            p.fill(Rgba::hex(0xffffff));
            p.outline(kOutline, 2);
            cairo_rectangle(p.cr(), c.x - 1, c.y - ry - 3, 2, 5);
            cairo_rectangle(p.cr(), c.x - 2.5, c.y - ry - 1.5, 5, 2);
            p.fill(Rgba::hex(look.accent));
            cairo_new_path(p.cr());
            break;
        case Hat::Mohawk:
            for (int s = -2; s <= 2; ++s) {
                cairo_move_to(p.cr(), c.x + s * 2.5 - 2, c.y - ry + 2);
                cairo_line_to(p.cr(), c.x + s * 2.5, c.y - ry - 9 + std::abs(s) * 2);
                cairo_line_to(p.cr(), c.x + s * 2.5 + 2, c.y - ry + 2);
            }
            p.fill(Rgba::hex(look.hair));
            p.outline(kOutline, 1.5);
            break;
        case Hat::Hood:
            cairo_new_path(p.cr());
            cairo_arc(p.cr(), c.x - (side ? 2 : 0), c.y, rx + 3, M_PI * 0.85, M_PI * 2.15);
            p.strokeOutlined(Rgba::hex(look.shirt), 5, kOutline, 3);
            break;
        case Hat::Bandage:
            for (int b = 0; b < 3; ++b) {
                cairo_move_to(p.cr(), c.x - rx, c.y - ry * 0.7 + b * ry * 0.5);
                cairo_line_to(p.cr(), c.x + rx, c.y - ry * 0.55 + b * ry * 0.5);
            }
            p.setColor(Rgba::hex(0xe8dcc0).withAlpha(0.85));
            cairo_set_line_width(p.cr(), 3);
            cairo_stroke(p.cr());
            break;
        case Hat::None: break;
    }
}

void torso(Painter& p, const ZombieLook& look, Point shoulder, Point hip, bool side) {
    const Rgba shirt = Rgba::hex(look.shirt);
    const double halfTop = (side ? 10 : 12) * (0.6 + 0.4 * look.girth);
    const double halfBelly = (side ? 10 : 11) * look.girth;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), shoulder.x - halfTop, shoulder.y);
    cairo_line_to(p.cr(), shoulder.x + halfTop, shoulder.y);
    cairo_curve_to(p.cr(), hip.x + halfBelly * 1.15 + (side ? halfBelly * 0.4 : 0), (shoulder.y + hip.y) / 2,
                   hip.x + halfBelly, hip.y, hip.x + halfBelly * 0.8, hip.y + 2);
    // Torn hem.
    for (int t = 4; t >= -4; --t) cairo_line_to(p.cr(), hip.x + halfBelly * 0.2 * t, hip.y + 2 + (t % 2 ? 4 : 0));
    cairo_curve_to(p.cr(), hip.x - halfBelly, hip.y, hip.x - halfBelly * 1.1, (shoulder.y + hip.y) / 2,
                   shoulder.x - halfTop, shoulder.y);
    cairo_close_path(p.cr());
    p.fillGradient(shirt.lighter(0.2), shirt.darker(0.3), shoulder.y, hip.y);
    p.outline(kOutline, 3);
    if (look.girth > 1.5) {
        // The elite's bare belly through the torn top.
        p.ellipse(hip.x + (side ? halfBelly * 0.3 : 0), hip.y - 8, halfBelly * 0.6, 9);
        p.fillGradient(Rgba::hex(look.skin).lighter(0.15), Rgba::hex(look.skin).darker(0.2), hip.y - 17, hip.y);
        p.outline(kOutline, 2);
        p.ellipse(hip.x + (side ? halfBelly * 0.4 : 0), hip.y - 6, 1.5, 2);
        p.fill(kOutline);
        cairo_new_path(p.cr());
    }
    if (!side && look.accent == 0xc8302a) {  // the office worker's tie
        cairo_move_to(p.cr(), shoulder.x - 2, shoulder.y + 1);
        cairo_line_to(p.cr(), shoulder.x + 2, shoulder.y + 1);
        cairo_line_to(p.cr(), shoulder.x + 3, shoulder.y + 16);
        cairo_line_to(p.cr(), shoulder.x, shoulder.y + 20);
        cairo_line_to(p.cr(), shoulder.x - 3, shoulder.y + 16);
        cairo_close_path(p.cr());
        p.fill(Rgba::hex(look.accent));
        p.outline(kOutline, 1.5);
    } else if (look.shirt == 0xf08020) {  // hi-vis stripes
        for (double y : {shoulder.y + 9, shoulder.y + 17}) {
            cairo_rectangle(p.cr(), shoulder.x - halfTop - 1, y, halfTop * 2 + 2, 2.5);
        }
        p.fill(Rgba::hex(look.accent));
        cairo_new_path(p.cr());
    } else if (look.accent == 0x3a7ad0 && !side) {  // the doctor's stethoscope and blue shirt
        cairo_move_to(p.cr(), shoulder.x - 4, shoulder.y);
        cairo_line_to(p.cr(), shoulder.x + 4, shoulder.y);
        cairo_line_to(p.cr(), shoulder.x, shoulder.y + 12);
        cairo_close_path(p.cr());
        p.fill(Rgba::hex(0x6a9ad8));
        p.outline(kOutline, 1.2);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), shoulder.x - 7, shoulder.y + 1);
        cairo_curve_to(p.cr(), shoulder.x - 9, shoulder.y + 14, shoulder.x + 3, shoulder.y + 20, shoulder.x + 5, shoulder.y + 14);
        cairo_move_to(p.cr(), shoulder.x + 7, shoulder.y + 1);
        cairo_curve_to(p.cr(), shoulder.x + 8, shoulder.y + 8, shoulder.x + 6, shoulder.y + 12, shoulder.x + 5, shoulder.y + 14);
        p.setColor(Rgba::hex(0x2a2a2a));
        cairo_set_line_width(p.cr(), 1.5);
        cairo_stroke(p.cr());
        p.ellipse(shoulder.x + 5, shoulder.y + 15, 2.5, 2.5);
        p.fill(Rgba::hex(0xc0c4c8));
        p.outline(kOutline, 1);
    } else if (look.accent == 0xd02a2a && !side) {  // the nurse's cross
        cairo_rectangle(p.cr(), shoulder.x - 1.5, shoulder.y + 6, 3, 8);
        cairo_rectangle(p.cr(), shoulder.x - 4, shoulder.y + 8.5, 8, 3);
        p.fill(Rgba::hex(look.accent));
        cairo_new_path(p.cr());
    }
    // Blood stains.
    Rng rng(std::to_string(look.shirt) + (side ? "s" : "f"));
    for (int i = 0; i < 2; ++i) {
        p.ellipse(shoulder.x + rng.range(-halfTop, halfTop) * 0.7, rng.range(shoulder.y + 4, hip.y - 3), rng.range(1.5, 3), rng.range(1.5, 3.5));
        p.fill(Rgba::hex(0x7a1010).withAlpha(0.8));
        cairo_new_path(p.cr());
    }
}

void figure(Painter& p, const ZombieLook& look, const Pose& pose) {
    const Rgba skin = Rgba::hex(look.skin), pants = Rgba::hex(look.pants), shirt = Rgba::hex(look.shirt);
    const double scale = (p.height() - kFootMargin - kHeadMargin) * look.height / kFigureUnits;
    const double legWidth = 6.5 * (0.7 + 0.3 * look.girth), armWidth = 5.5 * (0.75 + 0.25 * look.girth);
    cairo_save(p.cr());
    cairo_translate(p.cr(), p.width() / 2.0 - (pose.side ? 4 : 0) * scale, p.height() - kFootMargin);
    cairo_scale(p.cr(), scale, scale);
    // Ground shadow.
    p.ellipse(0, -1, 16 * (0.6 + 0.4 * look.girth), 3.5);
    p.fill(Rgba{0, 0, 0, 0.3});
    cairo_new_path(p.cr());
    // From above the legs look a little shorter than they are.
    constexpr double kLegs = 0.88;
    const double hipY = -38 * kLegs + pose.bob, shoulderY = hipY - 26;
    const double leanX = std::sin(pose.lean) * 26;
    const Point hip{pose.sway * 0.3, hipY}, shoulder{leanX + pose.sway, shoulderY};
    const Point headAt{leanX * 1.3 + pose.sway * 1.4 + (pose.side ? 3 : 0), shoulderY - 14};
    const double headScale = look.girth > 1.5 ? 1.2 : 1.0;
    const double hipHalf = pose.side ? 1.5 : 6 * (0.7 + 0.3 * look.girth);
    const double shoulderHalf = pose.side ? 2 : 12 * (0.6 + 0.4 * look.girth);
    auto shoe = [&](Point foot, bool far) {
        p.roundedRect(foot.x - 4 + (pose.side ? 2 : 0), foot.y - 3.5, pose.side ? 10 : 8, 4.5, 2);
        p.fill(Rgba::hex(far ? 0x1a1410 : 0x2a2018));
        p.outline(kOutline, 1.5);
    };
    // A leg ends at the ankle, above the sole, so that its round end stays
    // inside the shoe.
    auto drawLeg = [&](const Point& rawKnee, const Point& rawFoot, bool far, double side) {
        const Rgba color = far ? pants.darker(0.25) : pants;
        const Point knee{rawKnee.x, rawKnee.y * kLegs}, foot{rawFoot.x, rawFoot.y * kLegs};
        const Point ankle{foot.x, foot.y - 4};
        limb(p, {{hip.x + side * hipHalf, hip.y}, knee, ankle}, legWidth, look.coat && !far ? pants.lighter(0.05) : color);
        shoe(foot, far);
    };
    auto drawArm = [&](const Point& elbow, const Point& handAt, bool far, double side) {
        const Point root{shoulder.x + side * shoulderHalf, shoulder.y + 3};
        limb(p, {root, elbow}, armWidth, far ? shirt.darker(0.25) : shirt);
        limb(p, {elbow, handAt}, armWidth * 0.85, far ? skin.darker(0.2) : skin);
        hand(p, handAt, 3.6 * (0.8 + 0.2 * look.girth), far ? skin.darker(0.2) : skin);
    };
    if (pose.side) {
        drawArm(pose.elbowFar, pose.handFar, true, 0);
        drawLeg(pose.kneeFar, pose.footFar, true, 0);
        drawLeg(pose.kneeNear, pose.footNear, false, 0);
        if (look.coat) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), shoulder.x - 7, shoulder.y + 10);
            cairo_line_to(p.cr(), shoulder.x + 9, shoulder.y + 10);
            cairo_line_to(p.cr(), hip.x + 11, hip.y + 18);
            cairo_line_to(p.cr(), hip.x - 10, hip.y + 18);
            cairo_close_path(p.cr());
            p.fillGradient(shirt.lighter(0.1), shirt.darker(0.3), shoulder.y, hip.y + 18);
            p.outline(kOutline, 2.5);
        }
        torso(p, look, shoulder, hip, true);
        head(p, look, headAt, true, pose.jaw, headScale);
        drawArm(pose.elbowNear, pose.handNear, false, 0);
    } else {
        drawLeg(pose.kneeFar, pose.footFar, false, -1);
        drawLeg(pose.kneeNear, pose.footNear, false, 1);
        if (look.coat) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), -shoulderHalf + 1, shoulder.y + 10);
            cairo_line_to(p.cr(), shoulderHalf - 1, shoulder.y + 10);
            cairo_line_to(p.cr(), hipHalf + 8, hip.y + 16);
            cairo_line_to(p.cr(), -hipHalf - 8, hip.y + 16);
            cairo_close_path(p.cr());
            p.fillGradient(shirt.lighter(0.1), shirt.darker(0.3), shoulder.y, hip.y + 16);
            p.outline(kOutline, 2.5);
        }
        torso(p, look, shoulder, hip, false);
        const bool armsUp = pose.handNear.y < shoulder.y;
        if (!armsUp) head(p, look, headAt, false, pose.jaw, headScale);
        drawArm(pose.elbowFar, pose.handFar, false, -1);
        drawArm(pose.elbowNear, pose.handNear, false, 1);
        if (armsUp) head(p, look, headAt, false, pose.jaw, headScale);
    }
    cairo_restore(p.cr());
}

// Coming at the player: the whole body rocks from foot to foot, the knees
// lift in turn, the arms reach out and swing against the steps and the
// head lolls with the sway.
Pose walkFront(double phase) {
    Pose pose;
    const double s = std::sin(phase), c = std::cos(phase);
    pose.bob = -std::fabs(s) * 3;
    pose.sway = c * 3.5;
    pose.footNear = {8, -std::max(0.0, s) * 8};
    pose.footFar = {-8, -std::max(0.0, -s) * 8};
    pose.kneeNear = {10 + c, -20 - std::max(0.0, s) * 7};
    pose.kneeFar = {-10 + c, -20 - std::max(0.0, -s) * 7};
    pose.elbowNear = {17 + c * 2, -55 - s * 4};
    pose.elbowFar = {-17 + c * 2, -55 + s * 4};
    pose.handNear = {12 + c * 3, -50 - s * 7};
    pose.handFar = {-12 + c * 3, -50 + s * 7};
    pose.jaw = 0.4 + 0.3 * std::fabs(c);
    return pose;
}

// Walking to the side: an even stride, each foot swinging forward lifted
// and pushing back on the ground, the knee bent over it.
Pose walkSide(double phase) {
    Pose pose;
    pose.side = true;
    pose.lean = 0.14;
    const double s = std::sin(phase);
    pose.bob = -std::fabs(std::cos(phase)) * 2;
    auto leg = [](double phase, Point& knee, Point& foot) {
        const double reach = std::sin(phase);
        const bool forward = std::cos(phase) > 0;
        foot = {reach * 17, forward ? -std::cos(phase) * 6 : 0};
        knee = {reach * 8 + 5, -21 + (forward ? -std::cos(phase) * 4 : 0)};
    };
    leg(phase, pose.kneeNear, pose.footNear);
    leg(phase + M_PI, pose.kneeFar, pose.footFar);
    // Both arms stretched forward, swinging against the legs.
    pose.elbowNear = {14, -60 - s * 2};
    pose.handNear = {27, -58 - s * 4};
    pose.elbowFar = {12, -63 + s * 2};
    pose.handFar = {25, -62 + s * 4};
    pose.jaw = 0.5 + 0.3 * std::fabs(s);
    return pose;
}

Pose attackFront(int frame, int count) {
    Pose pose = walkFront(0);
    const double t = count > 1 ? frame / (count - 1.0) : 0;  // 0: arms raised, 1: clawed down
    pose.handNear = {13 - t * 2, -94 + t * 44};
    pose.handFar = {-13 + t * 2, -94 + t * 44};
    pose.elbowNear = {18, -78 + t * 24};
    pose.elbowFar = {-18, -78 + t * 24};
    pose.bob = t * 2;
    pose.jaw = 1.0 - t * 0.4;
    return pose;
}

Pose attackSide(int frame, int count) {
    Pose pose = walkSide(0);
    const double t = count > 1 ? frame / (count - 1.0) : 0;
    // From raised in front of the face to a blow forward and down; the far
    // arm, behind the head, swings higher.
    const double a = -0.45 + t * 1.1;
    pose.elbowNear = {12 + std::cos(a) * 11, -60 + std::sin(a) * 12};
    pose.handNear = {12 + std::cos(a) * 26, -60 + std::sin(a) * 26};
    pose.elbowFar = {9 + std::cos(a - 0.8) * 10, -64 + std::sin(a - 0.8) * 12};
    pose.handFar = {9 + std::cos(a - 0.8) * 23, -64 + std::sin(a - 0.8) * 25};
    pose.lean = 0.1 + t * 0.15;
    pose.jaw = 0.9;
    return pose;
}

// The killing shot's burst over the first frames of the common death,
// drawn over the body: a bright flash at the chest, a splash of blood about
// as wide as the zombie, puffs of dust round it and drops flying out and
// falling. Whatever costume the zombie wore, it turns into the shared body
// under the burst, so the change reads as the kill, not as new clothes.
void killBurst(Painter& p, double x, double y, double scale, int frame) {
    constexpr double kGrowth[] = {1.0, 1.15, 1.25};
    constexpr double kStrength[] = {1.0, 0.85, 0.4};
    const double grow = kGrowth[frame], strength = kStrength[frame];
    Rng rng("kill burst");
    for (int puff = 0; puff < 9; ++puff) {
        const double a = rng.range(0, 2 * M_PI), reach = rng.range(12, 22) * scale * grow;
        const double r = rng.range(7, 11) * scale * grow;
        const double px = x + std::cos(a) * reach, py = y + std::sin(a) * reach * 0.8;
        p.ellipse(px, py, r, r);
        p.fillRadialStops(px, py, r, {{0, Rgba::hex(0xc8b898, 0.55 * strength)}, {1, Rgba::hex(0xa89878, 0)}});
    }
    cairo_new_path(p.cr());
    constexpr int kSpikes = 14;
    for (int k = 0; k <= kSpikes; ++k) {
        const double a = 2 * M_PI * k / kSpikes;
        const double r = (k % 2 ? rng.range(12, 16) : rng.range(22, 31)) * scale * grow;
        const double px = x + std::cos(a) * r, py = y + std::sin(a) * r * 0.85;
        if (k == 0) {
            cairo_move_to(p.cr(), px, py);
        } else {
            cairo_line_to(p.cr(), px, py);
        }
    }
    cairo_close_path(p.cr());
    cairo_path_t* splash = cairo_copy_path(p.cr());
    p.fillRadialStops(x, y, 31 * scale * grow, {{0, Rgba::hex(0xff3a2a, strength)}, {0.6, Rgba::hex(0xc81414, strength)}, {1, Rgba::hex(0x8a0a08, strength)}});
    cairo_append_path(p.cr(), splash);
    cairo_path_destroy(splash);
    p.outline(kOutline.withAlpha(0.8 * strength), 1.5);
    if (frame == 0) {
        p.ellipse(x, y, 13 * scale, 13 * scale);
        p.fillRadialStops(x, y, 13 * scale, {{0, Rgba::hex(0xffffff)}, {0.45, Rgba::hex(0xfff0a0, 0.9)}, {1, Rgba::hex(0xff8040, 0)}});
    }
    const double out = (frame + 1) / 3.0;
    for (int i = 0; i < 12; ++i) {
        const double a = rng.range(-M_PI, 0.3), reach = rng.range(20, 34) * scale * out;
        const double r = rng.range(1.8, 3.6) * scale * (1.2 - 0.3 * out);
        p.ellipse(x + std::cos(a) * reach, y + std::sin(a) * reach + 12 * scale * out * out, r, r);
        p.fill(Rgba::hex(0xd01818).withAlpha(1.0 - 0.25 * frame));
        p.outline(kOutline.withAlpha(0.7 - 0.2 * frame), 1);
    }
}

// The collapse: the body tips backwards about its feet (which sit at the
// death anchor), crumples, and sinks into a spreading puddle.
void death(Painter& p, const ZombieLook& look, int frame, int count, double anchorX, double anchorY) {
    const double t = frame / (count - 1.0);
    const double footX = p.width() * anchorX, footY = p.height() * (1 - anchorY);
    const double scale = (p.height() * (1 - anchorY) - kFootMargin) * look.height / kFigureUnits * 0.95;
    // The pool it falls into: blood, spreading under the body.
    p.ellipse(footX - 20 * scale * t, footY, (10 + 40 * t) * scale * (0.6 + 0.4 * look.girth), (2 + 6 * t) * scale);
    p.fillRadial(Rgba::hex(0x9a1410).withAlpha(0.9), Rgba::hex(0x5a0a08).withAlpha(0.5), footX - 20 * scale * t, footY, 40 * scale);
    cairo_new_path(p.cr());
    cairo_save(p.cr());
    const double fall = std::min(1.0, t * 1.4);
    // Lying down, the body's half width would hang below the feet: it is
    // lifted so that its side rests on the ground line.
    cairo_translate(p.cr(), footX, footY - fall * 11 * look.girth * scale);
    cairo_rotate(p.cr(), -fall * M_PI / 2 * 0.95);
    cairo_scale(p.cr(), 1, 1 - 0.3 * t);
    cairo_translate(p.cr(), -p.width() / 2.0, -(p.height() - kFootMargin));
    cairo_push_group(p.cr());
    // Draw the figure on a frame-sized canvas whose feet land on the anchor.
    Pose pose = walkFront(0);
    pose.handNear = {12, -62 + fall * 10};
    pose.handFar = {-12, -62 + fall * 10};
    pose.jaw = 1.0;
    {
        cairo_save(p.cr());
        const double scaleX = scale / ((p.height() - kFootMargin - kHeadMargin) * look.height / kFigureUnits);
        cairo_translate(p.cr(), p.width() / 2.0, p.height() - kFootMargin);
        cairo_scale(p.cr(), scaleX, scaleX);
        cairo_translate(p.cr(), -p.width() / 2.0, -(p.height() - kFootMargin));
        figure(p, look, pose);
        cairo_restore(p.cr());
    }
    if (&look == &kCommonDeathLook) {
        // Blood stains over the rags, the body dimming a little as it dies.
        cairo_set_operator(p.cr(), CAIRO_OPERATOR_ATOP);
        cairo_rectangle(p.cr(), 0, 0, p.width(), p.height());
        p.setColor(Rgba{0.1, 0.06, 0.05, 0.1 + 0.25 * t});
        cairo_fill(p.cr());
        Rng splash("common death");
        // On the chest and the belly only: the face stays a zombie's.
        for (int i = 0; i < 6; ++i) {
            p.ellipse(p.width() / 2.0 + splash.range(-8, 8), footY - splash.range(30, 46), splash.range(1.5, 3.5), splash.range(1.5, 4));
            p.setColor(Rgba::hex(0xa01410).withAlpha(0.9));
            cairo_fill(p.cr());
        }
        cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(p.cr());
    cairo_paint_with_alpha(p.cr(), t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3 * 0.85);
    cairo_restore(p.cr());
    if (&look == &kCommonDeathLook && frame < 3) {
        // At the chest, which the fall carries round the feet.
        const double tipped = fall * M_PI / 2 * 0.95, chest = 55 * scale;
        killBurst(p, footX - std::sin(tipped) * chest, footY - fall * 11 * scale - std::cos(tipped) * chest, scale, frame);
    }
}

void drawZombie(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    if (n.rfind("enemy_dead_01_", 0) == 0) return death(p, kCommonDeathLook, frameNumber(n), 8, 0.65, 0.12);
    if (n.rfind("enemy_04_dead_", 0) == 0) return death(p, kLooks[4], frameNumber(n), 8, 0.54, 1.0 / 7);
    const int sheet = numberIn(n, 6, 1, 11);
    const ZombieLook& look = kLooks[sheet];
    const int frame = frameNumber(n);
    // Frame counts per animation: the runner (11) has short cycles, the elite (04) long ones.
    const int walkFrontCount = sheet == 11 ? 2 : sheet == 4 ? 9 : 7;
    const int walkSideCount = sheet == 11 ? 4 : sheet == 4 ? 9 : 7;
    const int attackCount = sheet == 11 ? 2 : 3;
    // Phases start a quarter step in, so that even a two-frame walk shows two strides.
    if (n.find("_walk_front_") != std::string::npos) return figure(p, look, walkFront(2 * M_PI * (frame + 0.25) / walkFrontCount));
    if (n.find("_walk_side_") != std::string::npos) return figure(p, look, walkSide(2 * M_PI * (frame + 0.25) / walkSideCount));
    if (n.find("_attack_front_") != std::string::npos) return figure(p, look, attackFront(frame, attackCount));
    if (n.find("_attack_side_") != std::string::npos) return figure(p, look, attackSide(frame, attackCount));
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& zombieArt() {
    static const ArtFamily family{"zombies", {"enemy_*"}, drawZombie, __FILE__};
    return family;
}

}  // namespace contentgen
