// The ten guns: their battle frames (upright, muzzle at the point where the
// game puts the flash, with recoil over the animation), muzzle flashes,
// bullets and the bullet explosion; the weapons screen's name plates and
// showcase pictures, the battle HUD's plate of the gun in hand, and the guns
// of the reward dialog.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/PanelAreas.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/Rng.h"

#include <cmath>
#include <functional>
#include <string>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

enum class Stock { None, Fixed, Skeleton, Wood };
enum class Magazine { Straight, Curved, Box, None };

struct GunSpec {
    const char* stem;
    const char* name;     // as the weapons screen shows it
    unsigned metal;
    unsigned furniture;   // stock and grip
    double barrel;        // barrel length, in tenths of the gun
    Stock stock;
    Magazine magazine;
    bool scope;
    int barrels;          // the gatling has six
    bool heavy;           // a machine gun: a wide receiver and a big box
    double length;        // overall length in the side view, in tenths of a rifle's
    bool magazineInGrip;  // the Uzi's long magazine runs up through its grip
    // Where the gun's butt (or a pistol's grip) ends in the gunner's points
    // (x right, y up from his feet): under his shoulder for a long gun, just
    // behind his right hand for a short one; the pistol is held out at
    // arm's length in both hands.
    double buttY;
};

const GunSpec kGuns[] = {
    {"ump", "UMP冲锋枪", 0x50555e, 0x3e4248, 2.5, Stock::Skeleton, Magazine::Straight, false, 1, false, 7.5, false, 46},
    {"uzi", "UZI冲锋枪", 0x5c616a, 0x34363a, 1.5, Stock::Skeleton, Magazine::Straight, false, 1, false, 6.4, true, 58},
    {"mp5", "MP5冲锋枪", 0x4a4f57, 0x383b40, 2.5, Stock::Fixed, Magazine::Curved, false, 1, false, 7.2, false, 38},
    {"95m", "AWM狙击枪", 0x66784a, 0x77894f, 4.5, Stock::Fixed, Magazine::Box, true, 1, false, 10, false, 38},
    {"de", "沙漠之鹰", 0xc8ccd2, 0x3a3a3a, 1.8, Stock::None, Magazine::None, false, 1, false, 4.6, false, 88},
    {"ak", "AK47步枪", 0x4c4c4e, 0xa65c2a, 3.2, Stock::Wood, Magazine::Curved, false, 1, false, 9.4, false, 38},
    {"m4", "M4A1步枪", 0x46494f, 0xb39c70, 3.4, Stock::Fixed, Magazine::Straight, true, 1, false, 9, false, 38},
    {"m249", "M249机枪", 0x545b44, 0x434836, 3.6, Stock::Fixed, Magazine::Box, false, 1, true, 10, false, 38},
    {"gatling", "加特林机枪", 0x6c737c, 0xa83a28, 3.8, Stock::None, Magazine::Box, false, 6, true, 10, false, 44},
    {"golden_ak", "黄金AK", 0xe2b23a, 0xb67c1c, 3.2, Stock::Wood, Magazine::Curved, false, 1, true, 9.4, false, 38},
};

// The weapon table holds every gun at (0,80) of the gunner's points and
// burns its flash at (0,140); the battle starts the bullets 130 points out
// along his aim, so that is where the muzzle ends.
constexpr double kGunY = 80;
constexpr double kMuzzleY = 130;
// In the battle the gun is drawn this much wider than true (its frames are
// as much wider): seen from above at the game's scale a true rifle is a
// thin dark stick beside the gunner.
constexpr double kBattleGunWidening = 1.3;

const GunSpec* gunByStem(const std::string& stem) {
    for (const GunSpec& gun : kGuns) {
        if (stem == gun.stem) return &gun;
    }
    return nullptr;
}

// What makes a side view read as a gun at a glance: trigger guard, ejection
// port, a glint along the receiver (from x0, where it starts), the front
// sight, and the heavy guns' carrying handle, bipod and spade grip.
void sideDetails(Painter& p, const GunSpec& gun, double x0, double barrelStart) {
    const Rgba metal = Rgba::hex(gun.metal);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x0 + 14, 18.5);
    cairo_curve_to(p.cr(), x0 + 14, 25, x0 + 22, 25, x0 + 22, 18.5);
    p.setColor(kOutline);
    cairo_set_line_width(p.cr(), 1.6);
    cairo_stroke(p.cr());
    p.roundedRect(barrelStart - 18, 9.5, 9, 4, 1);
    p.fill(metal.darker(0.6));
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x0 + 2, 8.8);
    cairo_line_to(p.cr(), barrelStart - 2, 8.8);
    p.setColor(Rgba{1, 1, 1, 0.4});
    cairo_set_line_width(p.cr(), 1.2);
    cairo_stroke(p.cr());
    if (gun.barrels == 1) {
        p.roundedRect(barrelStart + (100 - barrelStart) * 0.82, 6.5, 2.5, 4, 0.8);
        p.fill(metal.darker(0.3));
        p.outline(kOutline, 1);
    }
    const bool heavy = gun.heavy && gun.stock != Stock::Wood;
    if (!heavy) return;
    cairo_new_path(p.cr());  // carrying handle
    cairo_move_to(p.cr(), barrelStart - 22, 7);
    cairo_curve_to(p.cr(), barrelStart - 20, 0, barrelStart - 8, 0, barrelStart - 6, 7);
    p.strokeOutlined(metal.darker(0.2), 2.2, kOutline, 2);
    if (gun.barrels == 1) {
        for (double spread : {0.0, 5.0}) {  // folded bipod
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), barrelStart + 14, 14);
            cairo_line_to(p.cr(), barrelStart + 26 + spread, 30);
            p.strokeOutlined(metal.darker(0.1), 1.6, kOutline, 1.8);
        }
    } else {
        cairo_new_path(p.cr());  // spade grip behind the receiver
        cairo_move_to(p.cr(), x0, 9);
        cairo_line_to(p.cr(), x0 - 10, 9);
        cairo_line_to(p.cr(), x0 - 10, 22);
        cairo_line_to(p.cr(), x0, 18);
        p.strokeOutlined(metal.darker(0.1), 3, kOutline, 2);
    }
}

void fillPart(Painter& p, const Rgba& color, double lineWidth) {
    p.fillGradient(color.lighter(0.35), color.darker(0.35), 0, 40);
    p.outline(kOutline, lineWidth);
}

// A big-bore pistol: a long slide over a short barrel, a raked chunky grip
// at the rear, a hammer and a trigger guard; no stock, no magazine showing.
void pistolSide(Painter& p, const GunSpec& gun, double x0) {
    const Rgba metal = Rgba::hex(gun.metal), grip = Rgba::hex(gun.furniture);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x0 + 3, 16);
    cairo_line_to(p.cr(), x0 + 17, 16);
    cairo_line_to(p.cr(), x0 + 13, 38);
    cairo_line_to(p.cr(), x0 - 3, 38);
    cairo_close_path(p.cr());
    fillPart(p, grip, 1.8);
    for (int i = 0; i < 4; ++i) {  // grip panel checkering
        cairo_move_to(p.cr(), x0 + 3 - i * 0.8, 21 + i * 4);
        cairo_line_to(p.cr(), x0 + 13 - i * 0.8, 21 + i * 4);
    }
    p.setColor(grip.lighter(0.3));
    cairo_set_line_width(p.cr(), 1);
    cairo_stroke(p.cr());
    p.roundedRect(x0 + 2, 14, 96 - x0, 5, 1.5);  // frame under the slide
    fillPart(p, metal.darker(0.25), 1.5);
    p.roundedRect(x0, 5, 99 - x0, 10, 2);  // the slide
    fillPart(p, metal, 2);
    for (int i = 0; i < 5; ++i) {  // slide serrations
        cairo_move_to(p.cr(), x0 + 4 + i * 2.4, 6.5);
        cairo_line_to(p.cr(), x0 + 4 + i * 2.4, 13.5);
    }
    p.setColor(metal.darker(0.5));
    cairo_set_line_width(p.cr(), 0.9);
    cairo_stroke(p.cr());
    p.roundedRect(x0 - 3, 4, 5, 6, 1.5);  // hammer
    fillPart(p, metal.darker(0.4), 1.2);
    p.roundedRect(96, 3.5, 2.5, 2.5, 0.6);  // front sight
    fillPart(p, metal.darker(0.3), 1);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x0 + 17, 18);
    cairo_curve_to(p.cr(), x0 + 17, 26, x0 + 27, 26, x0 + 28, 18);
    p.setColor(kOutline);
    cairo_set_line_width(p.cr(), 1.8);
    cairo_stroke(p.cr());
    cairo_move_to(p.cr(), x0 + 8, 7.5);
    cairo_line_to(p.cr(), 94, 7.5);
    p.setColor(Rgba{1, 1, 1, 0.5});
    cairo_set_line_width(p.cr(), 1.2);
    cairo_stroke(p.cr());
}

// A side view of the gun in a box 100 long and 40 high, drawn in the current
// transform: the gun is its own length (a pistol about half a rifle's),
// centred in the box, muzzle to the right. `spin` turns the gatling's
// barrels.
void gunSide(Painter& p, const GunSpec& gun, double spin) {
    const Rgba metal = Rgba::hex(gun.metal), wood = Rgba::hex(gun.furniture);
    const double rear = 100 - gun.length * 10;
    cairo_save(p.cr());
    cairo_translate(p.cr(), -rear / 2, 0);
    // Where the receiver starts: behind it the stock, in front the barrel.
    const double x0 = rear + (gun.stock == Stock::None ? (gun.heavy ? 10 : 0) : 26);
    if (gun.magazine == Magazine::None && gun.stock == Stock::None) {
        pistolSide(p, gun, x0);
        cairo_restore(p.cr());
        return;
    }
    const double barrelStart = 100 - gun.barrel * 10;
    auto part = [&](const Rgba& color, double lineWidth) { fillPart(p, color, lineWidth); };
    // Barrel(s).
    if (gun.barrels > 1) {
        for (int b = 0; b < 3; ++b) {
            const double y = 7 + b * 4 + std::sin(spin + b * 2.1) * 1.2;
            p.roundedRect(barrelStart - 4, y, 104 - barrelStart, 3.6, 1.5);
            part(metal.lighter(0.1 * b), 1.2);
        }
        p.roundedRect(barrelStart + 5, 5, 6, 18, 2);
        part(metal, 1.5);
    } else {
        p.roundedRect(barrelStart - 2, 10, 102 - barrelStart, 4.5, 1.5);
        part(metal, 1.5);
        p.roundedRect(97, 9, 4, 6.5, 1);
        part(metal.darker(0.2), 1.2);
    }
    // Receiver.
    p.roundedRect(x0, 7, barrelStart + 2 - x0, 12, 3);
    part(metal, 2);
    if (gun.stem == std::string("ak") || gun.stem == std::string("golden_ak")) {
        p.roundedRect(barrelStart - 4, 12, 22, 6, 2);  // wooden handguard
        part(wood, 1.5);
    } else if (gun.stem == std::string("mp5")) {
        p.roundedRect(barrelStart - 3, 11, 16, 7, 3);  // the fat round handguard
        part(wood.lighter(0.1), 1.5);
    }
    // Grip and magazine: the Uzi's long magazine is its grip.
    if (gun.magazineInGrip) {
        p.roundedRect(x0 + 9, 18, 9, 26, 2);
        part(metal.darker(0.25), 1.5);
        p.roundedRect(x0 + 8, 18, 11, 12, 3);
        part(wood, 1.5);
    } else {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), x0 + 6, 18);
        cairo_line_to(p.cr(), x0 + 16, 18);
        cairo_line_to(p.cr(), x0 + 12, 34);
        cairo_line_to(p.cr(), x0 + 2, 33);
        cairo_close_path(p.cr());
        part(wood, 1.5);
    }
    const double mag = x0 + 22;
    switch (gun.magazine) {
        case Magazine::Straight:
            if (!gun.magazineInGrip) {
                p.roundedRect(mag, 18, 7, 18, 1.5);
                part(metal.darker(0.2), 1.5);
            }
            break;
        case Magazine::Curved:
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), mag, 18);
            cairo_line_to(p.cr(), mag + 8, 18);
            cairo_curve_to(p.cr(), mag + 10, 26, mag + 14, 32, mag + 18, 36);
            cairo_line_to(p.cr(), mag + 10, 39);
            cairo_curve_to(p.cr(), mag + 5, 33, mag + 1, 26, mag, 18);
            cairo_close_path(p.cr());
            part(gun.furniture == 0xb07818 ? wood : metal.darker(0.15), 1.5);
            break;
        case Magazine::Box: p.roundedRect(mag - 2, 18, 16, 14, 2); part(Rgba::hex(0x4a5030), 1.5); break;
        case Magazine::None: break;
    }
    // Stock, ending where the receiver starts.
    const double s0 = x0 - 26;
    switch (gun.stock) {
        case Stock::Fixed:
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x0 + 1, 9);
            cairo_line_to(p.cr(), s0 + 2, 11);
            cairo_line_to(p.cr(), s0 + 2, 26);
            cairo_line_to(p.cr(), s0 + 8, 26);
            cairo_line_to(p.cr(), x0 + 1, 18);
            cairo_close_path(p.cr());
            part(wood, 2);
            break;
        case Stock::Wood:
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x0 + 1, 10);
            cairo_line_to(p.cr(), s0 + 4, 14);
            cairo_line_to(p.cr(), s0 + 3, 27);
            cairo_line_to(p.cr(), x0 + 1, 18);
            cairo_close_path(p.cr());
            part(wood, 2);
            break;
        case Stock::Skeleton:
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x0 + 1, 10);
            cairo_line_to(p.cr(), s0 + 6, 12);
            cairo_line_to(p.cr(), s0 + 6, 24);
            cairo_line_to(p.cr(), x0 + 1, 17);
            p.strokeOutlined(metal.lighter(0.2), 2.2, kOutline, 2.3);
            break;
        case Stock::None: break;
    }
    if (gun.scope) {
        p.roundedRect(x0 + 8, 1, 26, 5.5, 2.5);
        part(Rgba::hex(0x1a1a1a), 1.5);
        p.ellipse(x0 + 34, 3.7, 1.6, 2.6);
        p.fill(Rgba::hex(0x60c0ff));
        cairo_new_path(p.cr());
    } else {
        p.roundedRect(x0 + 2, 4.5, 6, 3.5, 1);  // rear sight
        part(metal.darker(0.3), 1.2);
    }
    sideDetails(p, gun, x0, barrelStart);
    cairo_restore(p.cr());
}

// The gun seen from above, as the gunner holds it: butt at the bottom,
// muzzle up, parts centred on the axis x = 0 between y = butt and y = muzzle,
// in the gunner's points. `spin` turns the gatling's barrels.
void gunFromAbove(Painter& p, const GunSpec& gun, double butt, double muzzle, double spin) {
    const Rgba metal = Rgba::hex(gun.metal), wood = Rgba::hex(gun.furniture);
    const double length = muzzle - butt;
    // From above, the gatling is mostly its cluster of barrels; the Uzi
    // folds its stock along its side, so its receiver starts at the butt.
    const double barrelStart = muzzle - length * (gun.barrels > 1 ? 0.55 : gun.barrel / 10);
    const bool folded = gun.magazineInGrip;
    const double receiverStart = butt + length * (gun.stock == Stock::None || folded ? 0.08 : 0.3);
    const bool heavy = gun.heavy;
    // Half the receiver's width: a machine gun's is broad, the Uzi's boxy.
    const double body = heavy ? 11 : gun.magazineInGrip ? 9 : 7.5;
    auto part = [&](double halfWidth, double y0, double y1, double radius, const Rgba& color, double line) {
        p.roundedRect(-halfWidth, y0, 2 * halfWidth, y1 - y0, radius);
        p.fillLinearStops(-halfWidth, 0, halfWidth, 0,
                          {{0, color.darker(0.35)}, {0.35, color.lighter(0.45)}, {0.6, color}, {1, color.darker(0.4)}});
        p.roundedRect(-halfWidth, y0, 2 * halfWidth, y1 - y0, radius);
        p.outline(kOutline, line);
    };
    // Barrels first, under the rest.
    if (gun.barrels > 1) {
        for (int b = 0; b < 3; ++b) {
            const double x = (b - 1) * 4.6 + std::sin(spin + b * 2.1) * 1.2;
            cairo_save(p.cr());
            cairo_translate(p.cr(), x, 0);
            part(2.6, barrelStart - 6, muzzle, 1.5, metal.lighter(0.15 * b), 1.8);
            cairo_restore(p.cr());
        }
        for (double ring : {0.3, 0.62}) part(8.5, barrelStart + (muzzle - barrelStart) * ring - 2.5,
                                             barrelStart + (muzzle - barrelStart) * ring + 2.5, 2, metal.darker(0.1), 1.8);
        // The front clamp, its six muzzles in a ring: what tells a gatling
        // at a glance.
        const double front = muzzle - 6;
        p.ellipse(0, front, 9.5, 6);
        p.fillRadial(metal.lighter(0.4), metal.darker(0.3), -2, front + 2, 10);
        p.outline(kOutline, 2);
        for (int b = 0; b < 6; ++b) {
            const double a = b * M_PI / 3 + spin;
            p.ellipse(std::cos(a) * 5.5, front + std::sin(a) * 3.4, 1.7, 1.5);
            p.fill(Rgba::hex(0x141414));
            cairo_new_path(p.cr());
        }
    } else {
        part(gun.stem == std::string("de") ? 5 : 3, barrelStart - 4, muzzle - 4, 1.5, metal.darker(0.1), 2);
        part(gun.stem == std::string("de") ? 5.5 : 4.5, muzzle - 7, muzzle, 1.5, metal.darker(0.3), 2);  // muzzle brake
    }
    // Fore end: wooden on the AKs, a rail on the rest.
    const bool wooden = gun.stock == Stock::Wood;
    if (gun.barrel >= 2.5) part(body - 1.5, barrelStart - 2, barrelStart + (muzzle - barrelStart) * 0.45, 3,
                                 wooden ? wood : metal, 2);
    // The magazine juts out on the right, clear of his helmet (he looks
    // along the gun's left side at the aims used most), drawn long enough to tell the classes apart at a glance: a straight
    // stick on the sub-machine guns, a curved one on the assault rifles, a
    // big ammunition box with its belt on the machine guns.
    const double reach = p.width() / 2.0 / kBattleGunWidening - 3.5;
    const double magazineY = receiverStart + (folded ? 9 : gun.stock == Stock::None && !heavy ? 6 : 10);
    cairo_save(p.cr());
    cairo_scale(p.cr(), -1, 1);
    switch (gun.magazine) {
        case Magazine::Straight:
            // The Uzi's is short and stubby, in its grip; the UMP's long.
            if (folded) p.roundedRect(-body - 9, magazineY, 11, 9, 2);
            else p.roundedRect(-reach, magazineY, reach - body + 2, 8, 2);
            break;
        case Magazine::Curved:
            // A banana curving forward, stroked thick with the house edge.
            cairo_move_to(p.cr(), -body + 1, magazineY + 4);
            cairo_curve_to(p.cr(), -reach * 0.55, magazineY + 4, -reach + 4, magazineY + 8, -reach + 4.5, magazineY + 16);
            p.strokeOutlined(metal.lighter(0.1), 7.5, kOutline, 2.2);
            break;
        case Magazine::Box:
            if (heavy) {
                p.roundedRect(-reach, magazineY - 2, reach - body - 4, 24, 3);
            } else {
                p.roundedRect(-reach * 0.7, magazineY, reach * 0.7 - body + 2, 10, 2);
            }
            break;
        case Magazine::None: break;
    }
    if (gun.magazine == Magazine::Straight || gun.magazine == Magazine::Box) {
        p.fillGradient(metal.lighter(0.35), metal.darker(0.5), magazineY + 24, magazineY - 10);
        p.outline(kOutline, 2);
    }
    if (heavy && gun.magazine == Magazine::Box) {
        // The belt feeding from the box into the receiver: brass links.
        for (int link = 0; link < 3; ++link) {
            p.roundedRect(-body - 6 + link * 3, magazineY + 4 + link * 2, 4, 7, 1.2);
            p.fill(Rgba::hex(0xe0b040));
            p.outline(kOutline, 1);
        }
        p.roundedRect(-reach + 3, magazineY + 2, reach - body - 10, 5, 1.5);
        p.fill(metal.darker(0.3));
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
    // Stock, then the receiver over its end.
    switch (gun.stock) {
        case Stock::Fixed: part(body - 1, butt, receiverStart + 4, 4, wood, 2.2); break;
        case Stock::Wood: part(body - 2, butt, receiverStart + 4, 5, wood, 2.2); break;
        case Stock::Skeleton:
            if (folded) {
                // The Uzi's stock folded under it: its arms show along the
                // receiver's left side, the butt plate at the front.
                for (double x : {-body - 1.5, -body - 4}) {
                    cairo_new_path(p.cr());
                    cairo_move_to(p.cr(), x, receiverStart + 2);
                    cairo_line_to(p.cr(), x, barrelStart - 4);
                    p.strokeOutlined(metal.lighter(0.2), 2, kOutline, 2);
                }
                p.roundedRect(-body - 6, barrelStart - 7, 6, 4, 1.5);
                p.fill(metal.lighter(0.1));
                p.outline(kOutline, 1.4);
                break;
            }
            for (double x : {-body + 2, body - 2}) {
                cairo_new_path(p.cr());
                cairo_move_to(p.cr(), x, receiverStart + 2);
                cairo_line_to(p.cr(), x * 0.8, butt + 2);
                p.strokeOutlined(metal.lighter(0.2), 2.5, kOutline, 2.3);
            }
            part(body, butt, butt + 5, 2, metal, 2);
            break;
        case Stock::None: break;
    }
    part(body, receiverStart, barrelStart + 2, 3.5, metal, 2.5);
    // Cocking handle on the right, the ejection port beside it and, on the
    // stockless guns, grip serrations at the rear.
    const double port = receiverStart + (barrelStart - receiverStart) * 0.55;
    p.roundedRect(body - 1, port - 2.5, 4.5, 5, 1.5);
    p.fill(metal.lighter(0.3));
    p.outline(kOutline, 1.4);
    p.roundedRect(1, port - 4, body - 2.5, 8, 1.5);
    p.fill(metal.darker(0.6));
    cairo_new_path(p.cr());
    if (gun.stock == Stock::None) {
        for (int i = 0; i < 4; ++i) {
            const double y = receiverStart + 4 + i * 3;
            cairo_move_to(p.cr(), -body + 2, y);
            cairo_line_to(p.cr(), body - 2, y);
        }
        p.setColor(metal.darker(0.45));
        cairo_set_line_width(p.cr(), 1.2);
        cairo_stroke(p.cr());
    }
    if (heavy) {
        part(body + 1.5, receiverStart + 4, receiverStart + (barrelStart - receiverStart) * 0.6, 4, metal.darker(0.15), 2.5);
        // The carrying handle across the top of the receiver.
        part(body + 6, receiverStart + (barrelStart - receiverStart) * 0.3, receiverStart + (barrelStart - receiverStart) * 0.3 + 4, 2,
             metal.darker(0.4), 1.6);
    }
    if (heavy && gun.barrels == 1) {
        // The machine gun's bipod, folded forward along the barrel.
        for (int side : {-1, 1}) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), side * 4, barrelStart + 6);
            cairo_line_to(p.cr(), side * 7.5, barrelStart + (muzzle - barrelStart) * 0.8);
            p.strokeOutlined(metal.darker(0.2), 2.2, kOutline, 1.8);
        }
    }
    if (gun.magazine == Magazine::None) {
        // The pistol's slide from above: a dark sighting rib down its middle,
        // the hammer behind it and a big front sight.
        part(2.2, receiverStart + 4, muzzle - 8, 1, metal.darker(0.55), 1.2);
        part(3.5, receiverStart - 5, receiverStart + 1, 1.5, metal.darker(0.4), 1.5);
        part(2.5, muzzle - 9, muzzle - 5, 1, Rgba::hex(0x1a1a1a), 1.2);
    } else if (gun.magazineInGrip) {
        // The Uzi's boxy top: ribs across it and the cocking knob on top.
        for (double y = receiverStart + 6; y < barrelStart - 4; y += 5) part(body + 0.5, y, y + 1.6, 0.6, metal.darker(0.35), 0.8);
        p.ellipse(0, receiverStart + (barrelStart - receiverStart) * 0.7, 3.2, 3.2);
        p.fillGradient(metal.lighter(0.5), metal.darker(0.4), receiverStart, barrelStart);
        p.outline(kOutline, 1.5);
    }
    if (gun.scope) {
        // The scope from above: a dark tube between a wide objective bell
        // in front and the eyepiece behind, the lens catching the light.
        const Rgba scope = Rgba::hex(0x26282c);
        const bool sniper = gun.barrel >= 4;
        // The sniper's long scope reaches past the hand on the fore end, so
        // that its bell and lens show beyond it.
        const double tubeEnd = sniper ? kGunnerLeftHand.y + 14 : barrelStart;
        part(sniper ? 4 : 3.6, receiverStart + 6, tubeEnd, 3, scope, 1.8);
        if (sniper) {
            part(5.5, tubeEnd - 7, tubeEnd, 2, scope, 1.8);
            part(4.8, receiverStart + 3, receiverStart + 8, 2, scope, 1.6);
            p.ellipse(0, tubeEnd - 2, 4, 2.2);
            p.fillRadial(Rgba::hex(0xe8fbff), Rgba::hex(0x3a90d0), -1, tubeEnd - 1.5, 4);
            cairo_new_path(p.cr());
            p.ellipse(body + 3, receiverStart + 6, 2.6, 2.6);  // the bolt's knob
            p.fillGradient(metal.lighter(0.5), metal.darker(0.4), receiverStart + 9, receiverStart + 3);
            p.outline(kOutline, 1.4);
        } else {
            p.ellipse(0, barrelStart - 1.5, 2.4, 1.6);
            p.fill(Rgba::hex(0x70d0ff));
            cairo_new_path(p.cr());
        }
    }
    // A light glint along the top so the metal reads against the wall.
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -body * 0.35, receiverStart + 3);
    cairo_line_to(p.cr(), -body * 0.35, barrelStart - 2);
    p.setColor(Rgba{1, 1, 1, 0.45});
    cairo_set_line_width(p.cr(), 1.6);
    cairo_stroke(p.cr());
}

// Battle frame: the gun seen from above in the gunner's points around the
// gun's place, its muzzle where the bullets start; later frames of the
// animation kick back.
void gunFrame(Painter& p, const GunSpec& gun, int frame) {
    const double recoil = frame == 0 ? 0 : (frame % 2 ? 4 : 2);
    cairo_push_group(p.cr());
    cairo_save(p.cr());
    cairo_translate(p.cr(), p.width() / 2.0, p.height() / 2.0 + kGunY);
    cairo_scale(p.cr(), kBattleGunWidening, -1);
    cairo_translate(p.cr(), 0, -recoil);
    gunFromAbove(p, gun, gun.buttY, kMuzzleY, frame * 1.05);
    cairo_restore(p.cr());
    // His hands on it, kicked back with it, at their true size.
    cairo_save(p.cr());
    cairo_translate(p.cr(), p.width() / 2.0, p.height() / 2.0 + kGunY);
    cairo_scale(p.cr(), 1, -1);
    cairo_translate(p.cr(), 0, -recoil);
    if (gun.magazine == Magazine::None) {
        // Both hands round the pistol's grip, the right arm reaching out to
        // it from where the body drawing brings the forearm.
        const Point grip{kGunnerLeftHand.x + 4, gun.buttY + 4};
        limb(p, {kGunnerRightHand, grip}, 9, kUniformSkin);
        gunnerHand(p, kGunnerLeftHand);
        gunnerHand(p, grip);
    } else {
        gunnerHand(p, kGunnerRightHand);
        gunnerHand(p, kGunnerLeftHand);
    }
    cairo_restore(p.cr());
    // A thin pale rim round gun and hands: a dark gun still shows over the
    // dark fields beyond the wall.
    cairo_pattern_t* drawn = cairo_pop_group(p.cr());
    silhouetted(p, drawn, 2.2, 0);
    cairo_pattern_destroy(drawn);
}

// A muzzle flash shows for a frame or two, so it must read at once: a wide
// hot glow that lights the ground round the muzzle, a long flame thrown
// forward (up the picture, along the aim), side jets and thin spikes of a
// star, and a white-hot core where the shot leaves the barrel. The burst
// point sits 5 points under the frame's middle wherever the weapon table
// puts the frame; the frames alternate their jets and length so that a held
// trigger flickers at 60 frames a second.
void flash(Painter& p, int frame, int count, const Rgba& color) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2 + 5;
    const double size = 0.8 + 0.2 * ((frame + 1) % count) / std::max(1, count - 1);
    p.ellipse(cx, h / 2, w / 2 - 0.5, h / 2 - 0.5);
    p.fillRadialStops(cx, cy, w / 2, {{0, Rgba::hex(0xfff4c0).withAlpha(0.85)}, {0.3, color.withAlpha(0.55)},
                                      {0.65, color.withAlpha(0.2)}, {1, color.withAlpha(0)}});
    // Each tongue of flame has a dark edge, so the flash shows on sand and
    // snow as well as on the dark fields.
    const auto tongue = [&](double angle, double length, double width) {
        cairo_save(p.cr());
        cairo_translate(p.cr(), cx, cy);
        cairo_rotate(p.cr(), angle);
        const auto shape = [&] {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), -width, 0);
            cairo_curve_to(p.cr(), -width * 1.1, -length * 0.45, -width * 0.35, -length * 0.8, 0, -length);
            cairo_curve_to(p.cr(), width * 0.35, -length * 0.8, width * 1.1, -length * 0.45, width, 0);
            cairo_close_path(p.cr());
        };
        shape();
        p.outline(kOutline.withAlpha(0.6), 2.4);
        shape();
        p.fillLinearStops(0, 0, 0, -length, {{0, Rgba::hex(0xffffff)}, {0.3, Rgba::hex(0xfff8c8)},
                                             {0.65, color.lighter(0.2)}, {1, color.withAlpha(0.5)}});
        cairo_restore(p.cr());
    };
    const double reach = cy - 2;
    const double swing = frame % 2 ? 0.12 : -0.08;
    tongue(M_PI, (h - cy - 2) * 0.7, w * 0.07);
    tongue(-1.2 - swing, reach * 0.5 * size, w * 0.07);
    tongue(1.2 + swing, reach * 0.5 * size, w * 0.07);
    tongue(-0.5 + swing, reach * 0.7 * size, w * 0.08);
    tongue(0.5 - swing, reach * 0.7 * size, w * 0.08);
    tongue(0, reach * size, w * 0.14);
    // The star's spikes: thin white lines that flicker with the frames, kept
    // off the frame's edge.
    cairo_save(p.cr());
    p.ellipse(cx, h / 2, w / 2 - 3, h / 2 - 3);
    cairo_clip(p.cr());
    for (int i = 0; i < 6; ++i) {
        const double a = (i + 0.5) * M_PI / 3 + frame * 0.35;
        const double r = (i % 2 ? 0.36 : 0.46) * w * size;
        cairo_move_to(p.cr(), cx, cy);
        cairo_line_to(p.cr(), cx + std::sin(a) * r, cy - std::cos(a) * r);
    }
    p.strokeOutlined(Rgba::hex(0xfffbe0), 1.4, color.withAlpha(0.7), 3);
    cairo_restore(p.cr());
    p.ellipse(cx, cy, w * 0.15 * size, w * 0.15 * size);
    p.fillRadialStops(cx, cy, w * 0.15 * size, {{0, Rgba::hex(0xffffff)}, {0.6, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xfff0a0).withAlpha(0.7)}});
}

// A tracer, its head at the top (the way it flies) just over the frame's
// middle, where the bullet is: a white-hot head, a streak that cools from
// yellow to the tracer's colour as it thins out behind, a glow around it, and
// a dark edge so it shows on snow and sand as well as on grass, asphalt and
// burnt ground. Heavy rounds burn redder, wider and longer, the light guns'
// shorter and thinner, so the class of gun shows in its fire.
void bullet(Painter& p, const std::string& stem) {
    const double w = p.width(), h = p.height(), cx = w / 2;
    const bool golden = stem == "golden_ak";
    const bool heavy = stem == "95m" || stem == "de" || stem == "gatling" || stem == "m249";
    const bool light = stem == "ump" || stem == "uzi" || stem == "mp5";
    const Rgba core = golden ? kGold : heavy ? Rgba::hex(0xff6a18) : Rgba::hex(0xffb020);
    const double half = heavy ? 4.0 : light ? 3.0 : 3.4;
    const double head = h / 2 - 6, tail = head + (heavy ? 44 : light ? 34 : 40);
    const auto streak = [&](double grow) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx, head - grow);
        cairo_curve_to(p.cr(), cx + half + grow, head - grow, cx + half + grow, head + 4, cx + half * 0.85 + grow, head + 8);
        cairo_line_to(p.cr(), cx + 0.7 + grow * 0.6, tail + grow * 0.3);
        cairo_line_to(p.cr(), cx - 0.7 - grow * 0.6, tail + grow * 0.3);
        cairo_line_to(p.cr(), cx - half * 0.85 - grow, head + 8);
        cairo_curve_to(p.cr(), cx - half - grow, head + 4, cx - half - grow, head - grow, cx, head - grow);
        cairo_close_path(p.cr());
    };
    const auto along = [&](double t) { return (head + (tail - head) * t) / h; };
    // The glow hugs the streak; under it a dark edge keeps the hot core
    // apart from light ground.
    streak(4.5);
    p.fillLinearStops(0, 0, 0, h, {{0, core.withAlpha(0.45)}, {along(0.5), core.withAlpha(0.3)}, {along(1), core.withAlpha(0)}, {1, core.withAlpha(0)}});
    streak(1.3);
    p.fillLinearStops(0, 0, 0, h, {{0, kOutline.withAlpha(0.9)}, {along(0.6), kOutline.withAlpha(0.6)}, {along(1), kOutline.withAlpha(0.1)}, {1, kOutline.withAlpha(0)}});
    streak(0);
    p.fillLinearStops(0, 0, 0, h, {{0, Rgba::hex(0xffffff)}, {along(0.3), Rgba::hex(0xffffff)}, {along(0.5), core.lighter(0.55)},
                                   {along(0.85), core}, {along(1), core.withAlpha(0.3)}, {1, core.withAlpha(0)}});
}

// A bullet stopped by a wall or a car: a white-hot strike point, a ring of
// sparks thrown out (dark-edged, so a ricochet shows on snow and sand as on
// asphalt) and a puff of grey grit; the second frame's sparks fly further
// and cool while the grit spreads.
void sparks(Painter& p, int frame) {
    const double w = p.width(), h = p.height(), cx = w / 2, cy = h / 2;
    Rng rng("bullet_explosion" + std::to_string(frame));
    const double reach = frame == 0 ? 0.7 : 1.0;
    p.ellipse(cx, cy, w * 0.3 * (frame == 0 ? 0.8 : 1.1), h * 0.3 * (frame == 0 ? 0.8 : 1.1));
    p.fillRadial(Rgba::hex(0x9a958c).withAlpha(frame == 0 ? 0.35 : 0.5), Rgba::hex(0x9a958c).withAlpha(0), cx, cy, w * 0.36);
    cairo_new_path(p.cr());
    for (int i = 0; i < 9; ++i) {
        const double a = (i + rng.range(-0.4, 0.4)) * 2 * M_PI / 9, len = rng.range(0.45, 1.0) * reach * (w / 2 - 3);
        cairo_move_to(p.cr(), cx + std::cos(a) * len * 0.5, cy + std::sin(a) * len * 0.5);
        cairo_line_to(p.cr(), cx + std::cos(a) * len, cy + std::sin(a) * len);
    }
    p.strokeOutlined(frame == 0 ? Rgba::hex(0xfff0a0) : Rgba::hex(0xffa040).withAlpha(0.85), 2.2,
                     kOutline.withAlpha(frame == 0 ? 0.7 : 0.45), 1.4);
    p.ellipse(cx, cy, w * 0.22 * reach, h * 0.22 * reach);
    p.fillRadialStops(cx, cy, w * 0.22 * reach, {{0, Rgba::hex(0xffffff)}, {0.5, Rgba::hex(0xfff4c0).withAlpha(frame == 0 ? 1.0 : 0.6)},
                                                 {1, Rgba::hex(0xff8020).withAlpha(0)}});
}

// A row of the weapons list. The list puts a lock at x 13, left of the
// plate, and the equipped badge at 60 % of the row's width, so the name
// comes first and the gun's picture, under the badge, last.
constexpr double kPlateTextRight = 98;

void namePlate(Painter& p, const std::string& name, const std::function<void()>& icon) {
    const double h = p.height();
    const PanelArea& square = kWeaponRowIconArea;
    p.roundedRect(kWeaponRowLeft, 2, kWeaponRowRight - kWeaponRowLeft, h - 4, 8);
    p.fillGradient(Rgba::hex(0x4a5660), Rgba::hex(0x232a30), 2, h - 2);
    p.outline(kOutline, 2.5);
    p.roundedRect(square.x, square.y, square.width, square.height, 5);
    p.fill(Rgba::hex(0x12171b));
    cairo_new_path(p.cr());
    icon();
    const double textLeft = kWeaponRowLeft + 4;
    p.text(name, (textLeft + kPlateTextRight) / 2, h / 2, kPlateTextRight - textLeft, caption(16));
}

void drawInBox(Painter& p, double x, double y, double w, double h, const GunSpec& gun) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), x, y + (h - w * 0.4) / 2);
    cairo_scale(p.cr(), w / 100, w / 100);
    gunSide(p, gun, 0);
    cairo_restore(p.cr());
}

// The battle HUD's plate of the gun in hand: shown at 0.8 scale, so it
// spends the whole picture on the name, in letters that stay about 19
// points tall on the screen, with the gun small at its right end.
void hudPlate(Painter& p, const GunSpec& gun) {
    const double w = p.width(), h = p.height();
    const PanelArea& name = kHudGunNameArea;
    p.roundedRect(2, 2, w - 4, h - 4, 9);
    p.fillGradient(Rgba::hex(0x4a5660), Rgba::hex(0x232a30), 2, h - 2);
    p.outline(kOutline, 2.5);
    const double iconLeft = name.x + name.width + 3;
    p.roundedRect(iconLeft, 5, w - 5 - iconLeft, h - 10, 5);
    p.fill(Rgba::hex(0x12171b));
    cairo_new_path(p.cr());
    drawInBox(p, iconLeft + 2, 6, w - 9 - iconLeft, h - 12, gun);
    p.text(gun.name, name.x + name.width / 2, name.y + name.height / 2, name.width, caption(24));
}

void rocketIcon(Painter& p, double cx, double cy, double length) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), cx, cy);
    cairo_rotate(p.cr(), -0.5);
    const double l = length / 2, r = length * 0.09;
    p.roundedRect(-l, -r, length * 0.8, 2 * r, r);
    p.fillGradient(Rgba::hex(0xf0f0f0), Rgba::hex(0x8a8a8a), -r, r);
    p.outline(kOutline, 2);
    cairo_move_to(p.cr(), l * 0.6, -r);
    cairo_curve_to(p.cr(), l * 0.9, -r, l, 0, l, 0);
    cairo_curve_to(p.cr(), l, 0, l * 0.9, r, l * 0.6, r);
    cairo_close_path(p.cr());
    p.fill(kRed);
    p.outline(kOutline, 2);
    for (int s : {-1, 1}) {
        cairo_move_to(p.cr(), -l, s * r);
        cairo_line_to(p.cr(), -l - r, s * r * 2.4);
        cairo_line_to(p.cr(), -l + r * 2, s * r);
        cairo_close_path(p.cr());
        p.fill(kRed.darker(0.2));
        p.outline(kOutline, 1.5);
    }
    cairo_restore(p.cr());
}

// The nuclear bomb lying on its side, nose to the right: a fat drab body
// with a rounded nose, a band of yellow hazard stripes, the radiation sign,
// and a box tail of fins held in a ring.
void nukeIcon(Painter& p, double cx, double cy, double length) {
    const double l = length / 2, r = length * 0.17;
    const Rgba drab = Rgba::hex(0x5e6e4a);
    // Tail: the fins above and below, then the ring round them.
    for (int side : {-1, 1}) {
        cairo_move_to(p.cr(), cx - l * 0.45, cy + side * r * 0.6);
        cairo_line_to(p.cr(), cx - l, cy + side * r * 1.25);
        cairo_line_to(p.cr(), cx - l, cy + side * r * 0.2);
        cairo_close_path(p.cr());
        p.fillGradient(drab.lighter(0.2), drab.darker(0.3), cy - r * 1.3, cy + r * 1.3);
        p.outline(kOutline, 2);
    }
    p.roundedRect(cx - l, cy - r * 1.3, l * 0.16, r * 2.6, 2);
    p.fillGradient(drab.lighter(0.1), drab.darker(0.4), cy - r * 1.3, cy + r * 1.3);
    p.outline(kOutline, 2);
    // Body and nose.
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx - l * 0.6, cy - r * 0.7);
    cairo_curve_to(p.cr(), cx - l * 0.3, cy - r * 1.05, cx + l * 0.2, cy - r, cx + l * 0.55, cy - r);
    cairo_curve_to(p.cr(), cx + l * 0.95, cy - r, cx + l, cy - r * 0.3, cx + l, cy);
    cairo_curve_to(p.cr(), cx + l, cy + r * 0.3, cx + l * 0.95, cy + r, cx + l * 0.55, cy + r);
    cairo_curve_to(p.cr(), cx + l * 0.2, cy + r, cx - l * 0.3, cy + r * 1.05, cx - l * 0.6, cy + r * 0.7);
    cairo_close_path(p.cr());
    cairo_path_t* body = cairo_copy_path(p.cr());
    p.fillGradient(drab.lighter(0.35), drab.darker(0.45), cy - r, cy + r);
    cairo_new_path(p.cr());
    cairo_save(p.cr());
    cairo_append_path(p.cr(), body);
    cairo_clip(p.cr());
    for (double x = cx - l * 0.2; x < cx - l * 0.02; x += r * 0.5) {  // hazard band
        cairo_rectangle(p.cr(), x, cy - r * 1.1, r * 0.25, r * 2.2);
    }
    p.fill(kGold);
    cairo_new_path(p.cr());
    cairo_rectangle(p.cr(), cx - l * 0.6, cy - r * 0.95, l * 1.6, r * 0.3);
    p.fill(Rgba{1, 1, 1, 0.18});
    cairo_restore(p.cr());
    cairo_new_path(p.cr());
    cairo_append_path(p.cr(), body);
    cairo_path_destroy(body);
    p.outline(kOutline, 2.5);
    radiationSign(p, cx + l * 0.3, cy, r * 0.6, kGold);
}

void showcase(Painter& p, const std::function<void(double, double, double, double)>& item, const std::string& caption) {
    const double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillRadial(Rgba::hex(0x4a5866), Rgba::hex(0x0e1216), w / 2, h * 0.45, w * 0.6);
    cairo_new_path(p.cr());
    for (double y = 12; y < h; y += 16) {
        cairo_move_to(p.cr(), 0, y);
        cairo_line_to(p.cr(), w, y);
    }
    p.setColor(Rgba{1, 1, 1, 0.04});
    cairo_set_line_width(p.cr(), 1);
    cairo_stroke(p.cr());
    p.ellipse(w / 2, h * 0.78, w * 0.36, 10);
    p.fill(Rgba{0, 0, 0, 0.45});
    cairo_new_path(p.cr());
    item(w * 0.08, h * 0.12, w * 0.84, h * 0.62);
    p.text(caption, w / 2, h - 18, w - 20, title(22));
}

void drawWeapon(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    const auto number = [&](std::size_t from, int low, int high) { return numberIn(n, from, low, high); };
    if (n.rfind("gun_", 0) == 0) {
        const std::size_t last = n.find_last_of('_');
        if (const GunSpec* gun = gunByStem(n.substr(4, last - 4))) return gunFrame(p, *gun, number(last + 1, 0, 9));
    }
    if (n.rfind("fire_common_", 0) == 0) return flash(p, number(12, 0, 9), 2, Rgba::hex(0xffa020));
    if (n.rfind("pistol_fire_", 0) == 0) return flash(p, number(12, 0, 9), 3, Rgba::hex(0xff7010));
    if (n.rfind("fire_gatling_", 0) == 0) return flash(p, number(13, 0, 9), 2, Rgba::hex(0xffc040));
    if (n.rfind("bullet_explosion_", 0) == 0) return sparks(p, number(17, 0, 9));
    if (n.rfind("bullet_", 0) == 0) return bullet(p, n.substr(7, n.size() - 11));
    if (n.rfind("weapons/w_img_", 0) == 0) {
        const GunSpec& gun = kGuns[number(14, 1, 10) - 1];
        return showcase(p, [&](double x, double y, double w, double h) { drawInBox(p, x, y, w, h, gun); }, gun.name);
    }
    if (n.rfind("weapons/ws_img_", 0) == 0) {
        const bool rocket = number(15, 1, 2) == 1;
        return showcase(p, [&](double x, double y, double w, double h) {
            if (rocket) {
                for (int i = 0; i < 3; ++i) rocketIcon(p, x + w * (0.3 + i * 0.2), y + h * (0.65 - i * 0.12), w * 0.45);
            } else {
                nukeIcon(p, x + w / 2, y + h / 2, w * 0.8);
            }
        }, rocket ? "火箭弹" : "核弹");
    }
    if (n.rfind("weapons/w_hud_", 0) == 0) return hudPlate(p, kGuns[number(14, 1, 10) - 1]);
    if (n.rfind("weapons/w_", 0) == 0) {
        const GunSpec& gun = kGuns[number(10, 1, 10) - 1];
        const PanelArea& square = kWeaponRowIconArea;
        return namePlate(p, gun.name, [&] {
            drawInBox(p, square.x + 2, square.y + 1, square.width - 7, square.height - 2, gun);
        });
    }
    if (n.rfind("weapons/ws_", 0) == 0) {
        const bool rocket = number(11, 1, 2) == 1;
        const PanelArea& square = kWeaponRowIconArea;
        const double cx = square.x + square.width / 2, cy = square.y + square.height / 2;
        // Sized so that the slanted rocket's tip and fins, and the bomb's
        // tail ring, stay inside the dark square with their outlines. The
        // slanted rocket reaches further down-left than up-right of its
        // middle: moved by a tenth of its length, it sits centred.
        constexpr double kRocket = 34, kNuke = 36;
        return namePlate(p, rocket ? "火箭弹" : "核弹", [&] {
            if (rocket) rocketIcon(p, cx + kRocket * 0.09, cy - kRocket * 0.115, kRocket);
            else nukeIcon(p, cx, cy, kNuke);
        });
    }
    if (n.rfind("ui/wqhd_", 0) == 0) {
        const GunSpec* gun = gunByStem(n == "ui/wqhd_ak47.png" ? "ak" : n == "ui/wqhd_de.png" ? "de" : "uzi");
        p.ellipse(p.width() / 2, p.height() / 2, p.width() / 2, p.height() / 2);
        p.fillRadial(Rgba::hex(0xfff0a0).withAlpha(0.6), Rgba::hex(0xfff0a0).withAlpha(0), p.width() / 2, p.height() / 2, p.width() / 2);
        cairo_new_path(p.cr());
        // The dropped gun is the one thing on the screen to tap: drawn as
        // large as the picture allows, however short the gun.
        const double zoom = std::min(10.0 / gun->length, 1.25);
        cairo_save(p.cr());
        cairo_translate(p.cr(), p.width() / 2, p.height() / 2);
        cairo_scale(p.cr(), zoom, zoom);
        cairo_translate(p.cr(), -p.width() / 2, -p.height() / 2);
        drawInBox(p, 8, 4, p.width() - 16, p.height() - 8, *gun);
        cairo_restore(p.cr());
        return;
    }
    fallbackArt().draw(p, request);
}

}  // namespace

const ArtFamily& weaponArt() {
    static const ArtFamily family{
        "weapons",
        {"gun_*", "fire_common_*", "pistol_fire_*", "fire_gatling_*", "bullet_*", "weapons/*", "ui/wqhd_*"},
        drawWeapon,
        __FILE__};
    return family;
}

}  // namespace contentgen
