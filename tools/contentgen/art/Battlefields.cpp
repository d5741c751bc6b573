// The ten battlefields (maps/map_NN.jpg), their foreground masks and the
// level previews. Each picture draws its terrain, the paths where its routes
// run (read from the battlefield's corners and routes files), its obstacles
// exactly on the rectangles that stop bullets, and foreground pieces that
// zombies walk behind; a mask is the cut-out of those pieces.
#include "design/Battlefields.h"
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/HouseStyle.h"
#include "tools/contentgen/Rng.h"
#include "tools/contentgen/art/FrameNames.h"
#include "tools/contentgen/art/RoutePaths.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace contentgen {

const ArtFamily& fallbackArt();

namespace {

using namespace house;

// The canvas on which the whole field is composed. Positions further down are plain pixels on it,
// and the previews draw at this size first and scale afterwards, so another size would move the
// scenery against the roads and obstacles.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

// The type serves two systems: obstaclesOf() fills it with design coordinates, while Taken holds
// pixel boxes whose y is the upper edge. Check which one a function expects before passing a box
// on.
struct Box {
    double x, y, w, h;  // design coordinates: lower-left corner, origin bottom-left
};

// The rectangles that stop bullets on picture 1..10 (battlefield 0..9).
std::vector<Box> obstaclesOf(int picture) {
    std::vector<Box> boxes;
    // Pictures are counted from 1 and the design data from 0, hence the minus one here and
    // wherever the masks are asked for.
    for (const design::Box& box : design::obstacles(picture - 1)) boxes.push_back({box.x, box.y, box.w, box.h});
    return boxes;
}

// pieceOf() picks the value by file name and piece() draws it, so a new value needs an entry in
// both.
enum class Piece { LampPost, Palm, Cactus, Building, Crates, Container, Bollards, Pipes, DeadTree };

// What each foreground mask of design/Battlefields.h shows.
Piece pieceOf(const std::string& mask) {
    static const std::pair<const char*, Piece> kPieces[] = {
        {"maps/mask_01_01.png", Piece::LampPost}, {"maps/mask_02_01.png", Piece::Palm},
        {"maps/mask_02_02.png", Piece::Cactus},   {"maps/mask_05_01.png", Piece::Building},
        {"maps/mask_08_01.png", Piece::Crates},   {"maps/mask_08_02.png", Piece::Container},
        {"maps/mask_08_03.png", Piece::Bollards}, {"maps/mask_09_02.png", Piece::Pipes},
        {"maps/mask_10_01.png", Piece::DeadTree},
    };
    // The whole name is compared, folder and extension included.
    for (const auto& [file, piece] : kPieces) {
        if (mask == file) return piece;
    }
    // A mask added to the design data without an entry above ends here instead of being drawn
    // blank.
    throw std::runtime_error("no foreground piece for " + mask);
}

// What the obstacles of a field are made of. A terrain has one material for all of them, and
// obstacle() draws it.
enum class Block { Barrier, Sandbag, Ice, Brick, Log, Rock, Stone };

// The kinds on the last line are drawn at a fixed size and ignore the scale given to prop(). They
// must be resized through the canvas, as anchors() does.
enum class Prop {
    Bush, Tree, Car, Barrel, Crate, Crater, Blood, Tombstone, Cross, DeadTree, Cactus, Rock, Pine, Fire,
    LampPost, Cone, Stump, Post, Truck, Bones, WaterTower,
    SchoolBus, CityBus, SnowCabin, Shack, Watchtower, BurntTanker, Crane, FuelTanks, Chapel
};

// The table below fills these fields by position, so a new or moved field has to be matched in its
// rows.
struct Terrain {
    unsigned groundTop, groundBottom;
    unsigned path;
    Block block;
    // Compared as text; a word that scatter() does not know scatters nothing.
    const char* decoration;        // what is scattered about, see scatter()
    // Each entry is equally likely, so a kind listed twice comes twice as often: on picture 7 Fire
    // holds two of the four entries.
    std::vector<Prop> props;       // the bigger things standing about, off the paths
    // The first entry is kept for the turns and the others are picked at random for the straights,
    // so a list that is not empty needs at least two entries.
    std::vector<Prop> laneProps;   // small things standing beside the paths, along them
    bool ruts;                     // a dirt road, worn into two wheel ruts
    unsigned edgeLine;             // a paved road's painted edges (0: none)
    // Placed in this order, so an earlier entry has more free ground to choose from. The first is
    // held to the upper part of the field, and a kind listed twice is placed twice.
    std::vector<Prop> anchors;     // the few big things the eye finds first
};

// Row 0 is an empty filler, so that picture numbers 1 to 10 index the table directly.
const Terrain kTerrains[11] = {
    {},
    {0x7a9a52, 0x4a6a32, 0x5e5e5e, Block::Barrier, "grass", {Prop::Bush, Prop::Tree, Prop::Car, Prop::Blood},
     {Prop::LampPost, Prop::Bush, Prop::Cone}, false, 0xe8e8e0, {Prop::SchoolBus}},
    {0xe8c888, 0xc09a58, 0xa87444, Block::Sandbag, "rocks", {Prop::Cactus, Prop::Rock, Prop::Crater, Prop::Barrel},
     {Prop::Post, Prop::Barrel, Prop::Rock}, true, 0, {Prop::WaterTower, Prop::Truck, Prop::Bones, Prop::Truck}},
    {0xf4f8ff, 0xc4d4e4, 0xa8b8c8, Block::Ice, "pines", {Prop::Pine, Prop::Rock, Prop::Blood},
     {Prop::LampPost, Prop::Pine, Prop::Barrel}, true, 0, {Prop::SnowCabin}},
    {0x8a8272, 0x5a5248, 0x9c9282, Block::Brick, "debris", {Prop::Car, Prop::Barrel, Prop::Crater, Prop::Blood},
     {Prop::LampPost, Prop::Cone, Prop::Barrel}, false, 0xc8c4b8, {Prop::CityBus, Prop::Truck}},
    {0x3e6e2c, 0x24461a, 0x7a5a3a, Block::Log, "bushes", {Prop::Tree, Prop::Bush, Prop::Rock},
     {Prop::Stump, Prop::Post, Prop::Bush}, true, 0, {Prop::Watchtower}},
    {0x4e5e3a, 0x2a3a24, 0x5e4e34, Block::Rock, "reeds", {Prop::DeadTree, Prop::Bush, Prop::Rock},
     {Prop::Post, Prop::Stump, Prop::Barrel}, true, 0, {Prop::Shack}},
    {0x4a3c34, 0x221816, 0x6e625a, Block::Rock, "embers", {Prop::Crater, Prop::Fire, Prop::Car, Prop::Fire},
     {Prop::LampPost, Prop::Barrel, Prop::Cone}, false, 0, {Prop::BurntTanker}},
    {0x8a6a46, 0x5a4228, 0xa8865a, Block::Barrier, "planks", {Prop::Crate, Prop::Barrel},
     {Prop::Post, Prop::Barrel, Prop::Crate}, true, 0, {Prop::Crane, Prop::Truck}},
    {0x7e8286, 0x4a4e52, 0x9a9ea2, Block::Barrier, "stains", {Prop::Barrel, Prop::Crate, Prop::Blood},
     {Prop::LampPost, Prop::Cone, Prop::Barrel}, false, 0xf0c020, {Prop::FuelTanks, Prop::Truck}},
    {0x3e4e3a, 0x1a241a, 0x6a6a60, Block::Stone, "graves", {Prop::Tombstone, Prop::Cross, Prop::DeadTree},
     {Prop::LampPost, Prop::Cross, Prop::Tombstone}, false, 0, {Prop::Chapel}},
};

// Turns y upwards into y downwards, and back again by the same formula: design y 100 is pixel row
// 380. For the upper edge of a box, pass its y plus its height.
double toPixelY(double designY) { return kHeight - designY; }

// Snow on the tip of a pine whose top is at (x, top).
void snowCap(Painter& p, double x, double top, double halfWidth, double height) {
    cairo_move_to(p.cr(), x, top);
    cairo_line_to(p.cr(), x + halfWidth, top + height);
    cairo_line_to(p.cr(), x - halfWidth, top + height);
    cairo_close_path(p.cr());
    p.fill(Rgba::hex(0xffffff));
    cairo_new_path(p.cr());
}

// Measures from a pixel point to a segment whose ends are still in design coordinates. The point
// is projected on the line and held between the two ends. For the point (50, 400) and a segment
// from (0, 100) to (100, 100), which lies on pixel row 380, t is 0.5 and the distance 20.
double distanceToSegment(double px, double py, const PathPoint& a, const PathPoint& b) {
    const double ax = a.x, ay = toPixelY(a.y), bx = b.x, by = toPixelY(b.y);
    const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
    // Here length is the squared length. Two equal ends make it zero, and t 0 then measures to
    // that one point without dividing.
    const double t = length > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// True when a prop of the given radius at (x, y) stays clear of the paths
// and of the obstacles, so that nothing seems to block what does not.
bool clearOfPlay(double x, double y, double radius, const std::vector<std::vector<PathPoint>>& routes, int picture) {
    for (const auto& route : routes) {
        for (std::size_t i = 1; i < route.size(); ++i) {
            // The widest layer of a road is 46, so 23 from its middle is still road and 24 just
            // clears it. A lane prop of radius 12 needs 36 and is set 38 away, which passes with 2
            // to spare.
            if (distanceToSegment(x, y, route[i - 1], route[i]) < 24 + radius) return false;
        }
    }
    for (const Box& box : obstaclesOf(picture)) {
        const double top = toPixelY(box.y + box.h);
        // The prop's circle is treated as a square and the obstacle is grown by 6 on each side.
        // Both are in pixels here, so the obstacle's upper edge is converted first.
        if (x + radius > box.x - 6 && x - radius < box.x + box.w + 6 && y + radius > top - 6 && y - radius < top + box.h + 6) return false;
    }
    return y > 60 && y < kHeight - 110;  // not in the dark at the top, not behind the wall
}

// A long vehicle seen from above like the ground, lying askew across its
// footprint: wheels at its sides, a body with its roof's ribs, the cab's
// glass at its front.
void longVehicle(Painter& p, double x, double y, const Rgba& body, bool burnt, double angle) {
    cairo_save(p.cr());
    // The vehicle is drawn around the origin, and the origin is put 30 above the base point, the
    // middle of its 60 high footprint. Moving before turning makes it turn about its own centre.
    cairo_translate(p.cr(), x, y - 30);
    cairo_rotate(p.cr(), angle);
    p.softShadow([&] { p.roundedRect(-60, -22, 120, 44, 8); }, 3, 5, 4, 0.45);
    // Two axles at the rear and one at the front. The wheels are centred on the body's long edges,
    // and the body drawn next hides their inner halves.
    for (double wx : {-40.0, -24.0, 38.0}) {
        for (int side : {-1, 1}) {
            p.roundedRect(wx - 7, side * 21 - 4, 14, 8, 2);
            p.fill(Rgba::hex(0x1a1a1a));
            p.outline(kOutline, 1.2);
        }
    }
    p.roundedRect(-60, -21, 120, 42, 8);
    p.fillGradient(body.lighter(0.25), body.darker(0.4), -21, 21);
    p.outline(kOutline, 3);
    // The ribs run from -46 to 24 at a step of 14 and stop well short of the windscreen at 44.
    for (double rx = -46; rx < 36; rx += 14) {  // the roof's ribs
        cairo_move_to(p.cr(), rx, -16);
        cairo_line_to(p.cr(), rx, 16);
    }
    p.setColor(body.darker(0.45).withAlpha(0.6));
    cairo_set_line_width(p.cr(), 2);
    cairo_stroke(p.cr());
    p.roundedRect(44, -17, 10, 34, 3);  // the windscreen
    p.fill(burnt ? Rgba::hex(0x141010) : Rgba::hex(0x22344a));
    p.outline(kOutline, 1.5);
    if (burnt) {  // scorched through the roof
        p.ellipse(-8, 2, 22, 12);
        // The scorch fades to nothing at its rim, so no hard edge shows on the roof.
        p.fillRadial(Rgba::hex(0x0e0a08), Rgba::hex(0x2a1e18).withAlpha(0), -8, 2, 24);
        cairo_new_path(p.cr());
    }
    cairo_restore(p.cr());
}

// A hut with a pitched roof standing on (x, y), its size w x h: the snowy
// log cabin of the snowfield or the mossy shack of the swamp.
void hut(Painter& p, double x, double y, double w, double h, const Rgba& walls, const Rgba& roof, bool snow) {
    p.ellipse(x + 6, y, w * 0.55, 9);
    p.fill(Rgba{0, 0, 0, 0.3});
    cairo_new_path(p.cr());
    // The walls take the lower 52 % of the height and the roof the rest. For the cabin, 84 high,
    // the eaves lie about 44 above the ground.
    const double eaves = y - h * 0.52;
    p.roundedRect(x - w * 0.42, eaves, w * 0.84, h * 0.52, 2);
    p.fillGradient(walls.lighter(0.15), walls.darker(0.35), eaves, y);
    p.outline(kOutline, 2.5);
    for (double ly = eaves + 8; ly < y - 2; ly += 8) {  // the logs or boards
        cairo_move_to(p.cr(), x - w * 0.42, ly);
        cairo_line_to(p.cr(), x + w * 0.42, ly);
    }
    p.setColor(walls.darker(0.5).withAlpha(0.6));
    cairo_set_line_width(p.cr(), 1.5);
    cairo_stroke(p.cr());
    p.roundedRect(x - 9, y - 26, 18, 26, 2);  // the door and a lit window
    p.fill(Rgba::hex(0x3a2414));
    p.outline(kOutline, 2);
    p.roundedRect(x + w * 0.18, eaves + 8, 14, 12, 2);
    p.fill(Rgba::hex(0xffc860));
    p.outline(kOutline, 2);
    // The roof is as wide as the hut's full w while the walls take only 84 % of it, so the eaves
    // stick out by 8 % on each side. It is drawn over the top of the walls.
    cairo_move_to(p.cr(), x - w * 0.5, eaves + 4);
    cairo_line_to(p.cr(), x, y - h);
    cairo_line_to(p.cr(), x + w * 0.5, eaves + 4);
    cairo_close_path(p.cr());
    p.fillGradient(roof.lighter(0.2), roof.darker(0.3), y - h, eaves);
    p.outline(kOutline, 2.5);
    if (snow) {
        // The outer edge follows the roof 2 to 3 pixels higher, and the curves lead back below the
        // ridge, so the lower part of the roof stays bare under the snow.
        cairo_move_to(p.cr(), x - w * 0.5, eaves + 2);
        cairo_line_to(p.cr(), x, y - h - 3);
        cairo_line_to(p.cr(), x + w * 0.5, eaves + 2);
        cairo_curve_to(p.cr(), x + w * 0.3, eaves - 4, x + w * 0.1, y - h * 0.75, x, y - h * 0.8);
        cairo_curve_to(p.cr(), x - w * 0.1, y - h * 0.75, x - w * 0.3, eaves - 4, x - w * 0.5, eaves + 2);
        p.fill(Rgba::hex(0xf8fcff));
        p.outline(Rgba::hex(0x8aa0b8), 1.5);
    }
}

// Draws one thing whose base is at (x, y), with s as its scale. Car, Fire, Blood and Truck take
// numbers from the stream, and so does BurntTanker through its fire, so another draw in one of
// them changes what is placed after it.
void prop(Painter& p, Prop kind, double x, double y, double s, Rng& rng) {
    switch (kind) {
        case Prop::Bush:
            // Four blobs at a step of 9, every second one raised by 6, make the uneven top.
            for (int b = 0; b < 4; ++b) {
                p.ellipse(x + (b - 1.5) * 9 * s, y - (b % 2) * 6 * s, 11 * s, 9 * s);
                p.fillGradient(Rgba::hex(0x5a9a3a), Rgba::hex(0x24461a), y - 16 * s, y + 8 * s);
                p.outline(kOutline, 2);
            }
            break;
        case Prop::Tree:
        case Prop::Pine:
            p.ellipse(x, y + 2, 22 * s, 7 * s);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            p.roundedRect(x - 4 * s, y - 24 * s, 8 * s, 26 * s, 3);
            p.fillGradient(Rgba::hex(0x8a5a30), Rgba::hex(0x4a2a12), y - 24 * s, y);
            p.outline(kOutline, 2);
            if (kind == Prop::Tree) {
                // Left, middle and right blob of the crown, the middle one raised by 10 so that
                // the tree comes to a top.
                for (int c = 0; c < 3; ++c) {
                    p.ellipse(x + (c - 1) * 12 * s, y - 36 * s - (c == 1 ? 10 * s : 0), 16 * s, 14 * s);
                    p.fillGradient(Rgba::hex(0x5aa03a), Rgba::hex(0x2a5a1a), y - 60 * s, y - 20 * s);
                    p.outline(kOutline, 2.5);
                }
            } else {
                // The tiers are drawn from the tip down, their tops 60, 46 and 32 above the ground
                // and their half widths 10, 16 and 22. Each one covers the foot of the tier above
                // it. The snow comes last, on the tip.
                for (int c = 0; c < 3; ++c) {
                    const double top = y - (60 - c * 14) * s, half = (10 + c * 6) * s;
                    cairo_move_to(p.cr(), x, top);
                    cairo_line_to(p.cr(), x + half, top + 22 * s);
                    cairo_line_to(p.cr(), x - half, top + 22 * s);
                    cairo_close_path(p.cr());
                    p.fillGradient(Rgba::hex(0x4a7a5a), Rgba::hex(0x22402e), top, top + 22 * s);
                    p.outline(kOutline, 2);
                }
                snowCap(p, x, y - 60 * s, 6 * s, 10 * s);
            }
            break;
        case Prop::Car: {
            // Seen from above like the ground: bonnet, glass, roof and boot
            // along its length, the wheels showing at its sides.
            const bool burnt = rng.unit() < 0.35;
            // A burnt car has one colour. For the others a second number chooses red or blue, so a
            // burnt car takes one number less from the stream.
            const Rgba body = burnt ? Rgba::hex(0x3a3230) : rng.unit() < 0.5 ? Rgba::hex(0x9a3a2a) : Rgba::hex(0x3a5a8a);
            cairo_save(p.cr());
            cairo_translate(p.cr(), x, y - 14 * s);
            // Up to half a radian, about 29 degrees, either way. Everything up to the restore is
            // in the car's own frame, with its front towards +x.
            cairo_rotate(p.cr(), rng.range(-0.5, 0.5));
            for (int end : {-1, 1}) {
                for (int side : {-1, 1}) {
                    p.roundedRect(end * 19 * s - 6 * s, side * 14 * s - 3.5 * s, 12 * s, 7 * s, 2 * s);
                    p.fill(Rgba::hex(0x1a1a1a));
                    p.outline(kOutline, 1.2);
                }
            }
            p.roundedRect(-31 * s, -14 * s, 62 * s, 28 * s, 8 * s);
            p.fillGradient(body.lighter(0.25), body.darker(0.35), -14 * s, 14 * s);
            p.outline(kOutline, 2.5);
            p.roundedRect(-12 * s, -11 * s, 22 * s, 22 * s, 4 * s);  // roof
            p.fillGradient(body.lighter(0.35), body.darker(0.2), -11 * s, 11 * s);
            p.outline(kOutline, 1.5);
            // Each pair is a left edge and a width: the windscreen spans 10 to 17 and the rear
            // window -19 to -13, one at either end of the roof.
            for (const auto& [x0, w] : {std::pair{10.0, 7.0}, std::pair{-19.0, 6.0}}) {  // windscreen and rear window
                p.roundedRect(x0 * s, -10 * s, w * s, 20 * s, 2 * s);
                p.fill(burnt ? Rgba::hex(0x141010) : Rgba::hex(0x1a2a3a));
                p.outline(kOutline, 1.2);
            }
            if (!burnt) {
                for (int side : {-1, 1}) {
                    p.ellipse(29 * s, side * 9 * s, 2 * s, 3 * s);
                    p.fill(Rgba::hex(0xfff0b0));
                    cairo_new_path(p.cr());
                }
            }
            cairo_restore(p.cr());
            break;
        }
        case Prop::Fire: {
            // A patch of burning rubble: a glow on the ground, tongues of
            // flame and the smoke drifting off them.
            p.ellipse(x, y - 4 * s, 26 * s, 10 * s);
            // The glow reaches zero opacity at its radius, so it melts into the ground.
            p.fillRadial(Rgba{1, 0.55, 0.15, 0.5}, Rgba{1, 0.3, 0.05, 0}, x, y - 4 * s, 26 * s);
            cairo_new_path(p.cr());
            for (int i = 0; i < 5; ++i) {
                // Five tongues at a step of 6, each 14 to 26 high before scaling. The middle one
                // is 1.3 times higher, so the fire has a peak.
                const double fx = x + (i - 2) * 6 * s, fh = (14 + rng.range(0, 12)) * s * (i == 2 ? 1.3 : 1.0);
                cairo_move_to(p.cr(), fx - 5 * s, y);
                cairo_curve_to(p.cr(), fx - 5 * s, y - fh * 0.5, fx - 1 * s, y - fh * 0.7, fx + rng.range(-3, 3) * s, y - fh);
                cairo_curve_to(p.cr(), fx + 2 * s, y - fh * 0.6, fx + 5 * s, y - fh * 0.5, fx + 5 * s, y);
                cairo_close_path(p.cr());
                p.fillGradient(Rgba::hex(0xfff080), Rgba::hex(0xe83010).withAlpha(0.9), y - fh, y);
                cairo_new_path(p.cr());
            }
            // The puffs rise to 30, 42 and 54 while they grow, and their opacity falls from 0.35
            // to 0.27 and 0.19, so the smoke thins out upwards.
            for (int i = 0; i < 3; ++i) {
                p.ellipse(x + i * 7 * s, y - (30 + i * 12) * s, (8 + i * 3) * s, (6 + i * 2) * s);
                p.fill(Rgba{0.2, 0.18, 0.18, 0.35 - i * 0.08});
                cairo_new_path(p.cr());
            }
            break;
        }
        case Prop::Barrel:
            p.roundedRect(x - 9 * s, y - 26 * s, 18 * s, 26 * s, 4 * s);
            p.fillGradient(Rgba::hex(0xc85a2a), Rgba::hex(0x6a2a10), y - 26 * s, y);
            p.outline(kOutline, 2);
            p.ellipse(x, y - 26 * s, 9 * s, 3 * s);
            p.fill(Rgba::hex(0x4a1a08));
            p.outline(kOutline, 1.5);
            break;
        case Prop::Crate:
            p.roundedRect(x - 14 * s, y - 26 * s, 28 * s, 26 * s, 2);
            p.fillGradient(Rgba::hex(0xb08850), Rgba::hex(0x6a4a24), y - 26 * s, y);
            p.outline(kOutline, 2);
            cairo_move_to(p.cr(), x - 14 * s, y - 26 * s);
            cairo_line_to(p.cr(), x + 14 * s, y);
            p.outline(Rgba::hex(0x4a2a10), 2);
            break;
        case Prop::Crater:
            p.ellipse(x, y, 26 * s, 11 * s);
            p.fillRadial(Rgba::hex(0x1a1410), Rgba::hex(0x3a3028).withAlpha(0.3), x, y, 26 * s);
            p.outline(Rgba::hex(0x6a5a48).withAlpha(0.6), 3);
            break;
        case Prop::Blood:
            for (int b = 0; b < 5; ++b) {
                p.ellipse(x + rng.range(-14, 14) * s, y + rng.range(-5, 5) * s, rng.range(3, 10) * s, rng.range(2, 5) * s);
                p.fill(Rgba::hex(0x6a0a0a).withAlpha(0.75));
                cairo_new_path(p.cr());
            }
            break;
        case Prop::Tombstone:
            p.roundedRect(x - 10 * s, y - 30 * s, 20 * s, 30 * s, 9 * s);
            p.fillGradient(Rgba::hex(0xa8a8a0), Rgba::hex(0x5a5a54), y - 30 * s, y);
            p.outline(kOutline, 2);
            cairo_move_to(p.cr(), x - 5 * s, y - 18 * s);
            cairo_line_to(p.cr(), x + 5 * s, y - 18 * s);
            p.outline(Rgba::hex(0x3a3a36), 1.5);
            break;
        case Prop::Cross:
            cairo_rectangle(p.cr(), x - 3 * s, y - 32 * s, 6 * s, 32 * s);
            cairo_rectangle(p.cr(), x - 11 * s, y - 24 * s, 22 * s, 6 * s);
            p.fill(Rgba::hex(0x7a5a3a));
            p.outline(kOutline, 2);
            break;
        case Prop::DeadTree:
            cairo_move_to(p.cr(), x, y);
            cairo_line_to(p.cr(), x + 2 * s, y - 34 * s);
            cairo_line_to(p.cr(), x - 14 * s, y - 52 * s);
            cairo_move_to(p.cr(), x + 2 * s, y - 30 * s);
            cairo_line_to(p.cr(), x + 18 * s, y - 46 * s);
            // The trunk and both boughs are stroked together as one path.
            p.strokeOutlined(Rgba::hex(0x3a2e26), 5 * s, kOutline, 3 * s);
            break;
        case Prop::Cactus:
            p.roundedRect(x - 5 * s, y - 34 * s, 10 * s, 34 * s, 5 * s);
            p.fillGradient(Rgba::hex(0x6aa04a), Rgba::hex(0x3a6a2a), y - 34 * s, y);
            p.outline(kOutline, 2);
            // The arm is two rectangles in one path, a stub out of the stem and an upright at its
            // end, filled with the same gradient range as the stem so that the colours match.
            p.roundedRect(x + 4 * s, y - 24 * s, 9 * s, 6 * s, 3 * s);
            p.roundedRect(x + 8 * s, y - 32 * s, 6 * s, 12 * s, 3 * s);
            p.fillGradient(Rgba::hex(0x6aa04a), Rgba::hex(0x3a6a2a), y - 34 * s, y);
            p.outline(kOutline, 2);
            break;
        case Prop::Rock:
            p.roundedRect(x - 16 * s, y - 16 * s, 32 * s, 18 * s, 8 * s);
            p.fillGradient(Rgba::hex(0x9a9a8a), Rgba::hex(0x4a4a40), y - 16 * s, y);
            p.outline(kOutline, 2);
            break;
        case Prop::LampPost:
            // A street lamp: its pool of light on the ground, the post and
            // the lamp hanging off its arm.
            p.ellipse(x + 10 * s, y - 2 * s, 26 * s, 10 * s);
            // The pool of light is centred 10 to the right of the post, because the lamp hangs out
            // on that side.
            p.fillRadial(Rgba{1, 0.9, 0.55, 0.35}, Rgba{1, 0.85, 0.5, 0}, x + 10 * s, y - 2 * s, 26 * s);
            cairo_new_path(p.cr());
            p.ellipse(x, y, 7 * s, 3 * s);
            p.fill(Rgba{0, 0, 0, 0.35});
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x, y);
            cairo_line_to(p.cr(), x, y - 50 * s);
            cairo_curve_to(p.cr(), x, y - 56 * s, x + 6 * s, y - 58 * s, x + 14 * s, y - 56 * s);
            p.strokeOutlined(Rgba::hex(0x4a4e56), 3.5 * s, kOutline, 2);
            p.roundedRect(x + 8 * s, y - 58 * s, 14 * s, 6 * s, 2 * s);
            p.fill(Rgba::hex(0x3a3e46));
            p.outline(kOutline, 1.5);
            p.ellipse(x + 15 * s, y - 51 * s, 5 * s, 2.5 * s);
            p.fill(Rgba::hex(0xfff0a0));
            cairo_new_path(p.cr());
            break;
        case Prop::Cone:
            p.ellipse(x, y, 9 * s, 3.5 * s);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x - 8 * s, y);
            cairo_line_to(p.cr(), x - 2 * s, y - 18 * s);
            cairo_line_to(p.cr(), x + 2 * s, y - 18 * s);
            cairo_line_to(p.cr(), x + 8 * s, y);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0xff8a30), Rgba::hex(0xc04a10), y - 18 * s, y);
            p.outline(kOutline, 1.5);
            cairo_rectangle(p.cr(), x - 4.5 * s, y - 11 * s, 9 * s, 3.5 * s);
            p.fill(Rgba::hex(0xf4f4f0));
            cairo_new_path(p.cr());
            break;
        case Prop::Stump:
            p.roundedRect(x - 10 * s, y - 12 * s, 20 * s, 13 * s, 3 * s);
            p.fillGradient(Rgba::hex(0x7a5030), Rgba::hex(0x3a2210), y - 12 * s, y);
            p.outline(kOutline, 2);
            p.ellipse(x, y - 12 * s, 10 * s, 4.5 * s);
            p.fill(Rgba::hex(0xc89a62));
            p.outline(kOutline, 1.5);
            p.ellipse(x, y - 12 * s, 5 * s, 2 * s);
            p.outline(Rgba::hex(0x8a6238), 1);
            break;
        case Prop::Post:
            // A fence post leaning a little, a frayed rope round it.
            p.ellipse(x, y, 6 * s, 2.5 * s);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x, y);
            cairo_line_to(p.cr(), x + 2 * s, y - 26 * s);
            p.strokeOutlined(Rgba::hex(0x8a6038), 5 * s, kOutline, 2);
            cairo_move_to(p.cr(), x - 3 * s, y - 18 * s);
            cairo_line_to(p.cr(), x + 5 * s, y - 20 * s);
            p.strokeOutlined(Rgba::hex(0xd8c090), 1.5 * s, kOutline, 1);
            break;
        case Prop::Truck: {
            // A wrecked lorry seen from above: its cab and its ribbed,
            // rusted load bed, left askew where it died.
            const bool burnt = rng.unit() < 0.5;
            // The choice changes only the cab and its glass; the load bed is rusty in both cases.
            const Rgba cab = burnt ? Rgba::hex(0x4a3a32) : Rgba::hex(0x4a6a8a);
            cairo_save(p.cr());
            cairo_translate(p.cr(), x, y - 24 * s);
            cairo_rotate(p.cr(), rng.range(-0.35, 0.35));
            p.softShadow([&] { p.roundedRect(-46 * s, -20 * s, 92 * s, 40 * s, 6 * s); }, 3, 4, 4, 0.45);
            // Wheel positions along the lorry, two axles under the bed and one under the cab. They
            // are drawn first, so the body covers their inner parts.
            for (double wx : {-30.0, -12.0, 30.0}) {
                for (int side : {-1, 1}) {
                    p.roundedRect((wx - 7) * s, (side * 19 - 4) * s, 14 * s, 8 * s, 2 * s);
                    p.fill(Rgba::hex(0x1a1a1a));
                    p.outline(kOutline, 1.2);
                }
            }
            p.roundedRect(-46 * s, -18 * s, 64 * s, 36 * s, 3 * s);  // the load bed
            p.fillGradient(Rgba::hex(0xb0683a), Rgba::hex(0x5a3018), -18 * s, 18 * s);
            p.outline(kOutline, 2.5);
            // Ribs across the bed only, which ends at 18; the cab begins at 20.
            for (double rx = -38; rx < 16; rx += 9) {
                cairo_move_to(p.cr(), rx * s, -15 * s);
                cairo_line_to(p.cr(), rx * s, 15 * s);
            }
            p.setColor(Rgba{0.2, 0.08, 0.02, 0.5});
            cairo_set_line_width(p.cr(), 2 * s);
            cairo_stroke(p.cr());
            p.roundedRect(20 * s, -16 * s, 26 * s, 32 * s, 7 * s);  // the cab
            p.fillGradient(cab.lighter(0.25), cab.darker(0.35), -16 * s, 16 * s);
            p.outline(kOutline, 2.5);
            p.roundedRect(34 * s, -13 * s, 7 * s, 26 * s, 2 * s);
            p.fill(burnt ? Rgba::hex(0x141010) : Rgba::hex(0x1a2a3a));
            p.outline(kOutline, 1.2);
            cairo_restore(p.cr());
            break;
        }
        case Prop::Bones: {
            // A bleached ribcage and a horned skull half sunk in the sand.
            const Rgba bone = Rgba::hex(0xf0e6cc);
            p.ellipse(x - 4 * s, y - 2 * s, 30 * s, 8 * s);
            p.fill(Rgba{0.3, 0.2, 0.1, 0.25});
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x - 28 * s, y - 10 * s);
            cairo_line_to(p.cr(), x + 8 * s, y - 12 * s);
            p.strokeOutlined(bone, 3.5 * s, kOutline, 2);
            // Each rib starts on the spine, 8 further towards the skull than the last, and is a
            // little darker, so neighbouring ribs can be told apart.
            for (int r = 0; r < 5; ++r) {
                const double rx = x - 24 * s + r * 8 * s;
                cairo_move_to(p.cr(), rx, y - 11 * s);
                cairo_curve_to(p.cr(), rx - 8 * s, y - 24 * s, rx + 6 * s, y - 28 * s, rx + 4 * s, y - 20 * s);
                p.strokeOutlined(bone.darker(0.05 * r), 2.8 * s, kOutline, 2);
            }
            p.ellipse(x + 20 * s, y - 8 * s, 9 * s, 7 * s);  // the skull
            p.fillGradient(bone, bone.darker(0.25), y - 15 * s, y - 1 * s);
            p.outline(kOutline, 2);
            // The skull's centre is at 20, and the side mirrors the horn and the eye about it.
            for (int side : {-1, 1}) {
                cairo_move_to(p.cr(), x + (20 + side * 7) * s, y - 12 * s);
                cairo_curve_to(p.cr(), x + (20 + side * 14) * s, y - 14 * s, x + (20 + side * 16) * s, y - 20 * s,
                               x + (20 + side * 13) * s, y - 24 * s);
                p.strokeOutlined(bone, 2.5 * s, kOutline, 1.5);
                p.ellipse(x + (20 + side * 3.5) * s, y - 9 * s, 2 * s, 2.2 * s);
                p.fill(Rgba::hex(0x2a1a10));
                cairo_new_path(p.cr());
            }
            break;
        }
        case Prop::WaterTower: {
            // A tank on four braced legs: the tallest thing for miles.
            p.ellipse(x + 8 * s, y, 40 * s, 10 * s);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            const Rgba wood = Rgba::hex(0x7a5434);
            // The legs lean inwards: a foot 24 from the middle ends 18 from it. They reach 62 up,
            // 2 behind the lower edge of the tank, which is drawn over them.
            for (double lx : {-24.0, -8.0, 8.0, 24.0}) {
                cairo_move_to(p.cr(), x + lx * s, y);
                cairo_line_to(p.cr(), x + lx * 0.75 * s, y - 62 * s);
                p.strokeOutlined(wood, 4 * s, kOutline, 2);
            }
            // Two crossed pairs of braces, each rising 20 from one side to the other, gathered in
            // one path and stroked after the loop.
            for (double by : {-16.0, -40.0}) {
                cairo_move_to(p.cr(), x - 22 * s, y + by * s);
                cairo_line_to(p.cr(), x + 20 * s, y + (by - 20) * s);
                cairo_move_to(p.cr(), x + 22 * s, y + by * s);
                cairo_line_to(p.cr(), x - 20 * s, y + (by - 20) * s);
            }
            p.strokeOutlined(wood.darker(0.2), 2 * s, kOutline, 1.5);
            p.roundedRect(x - 28 * s, y - 98 * s, 56 * s, 38 * s, 4 * s);  // the tank
            // Shading runs across the tank, brightest at 35 % of its width and darkest at the
            // right, which makes the flat rectangle look round. The rectangle is then built again
            // for the outline.
            p.fillLinearStops(x - 28 * s, 0, x + 28 * s, 0,
                              {{0, Rgba::hex(0xa87a4e)}, {0.35, Rgba::hex(0xd0a070)}, {1, Rgba::hex(0x5a3a20)}});
            p.roundedRect(x - 28 * s, y - 98 * s, 56 * s, 38 * s, 4 * s);
            p.outline(kOutline, 2.5);
            for (double hy : {-90.0, -70.0}) {
                cairo_move_to(p.cr(), x - 28 * s, y + hy * s);
                cairo_line_to(p.cr(), x + 28 * s, y + hy * s);
            }
            p.setColor(Rgba::hex(0x3a2a1a));
            cairo_set_line_width(p.cr(), 2.5 * s);
            cairo_stroke(p.cr());
            cairo_move_to(p.cr(), x - 32 * s, y - 97 * s);  // the conical roof
            cairo_line_to(p.cr(), x, y - 116 * s);
            cairo_line_to(p.cr(), x + 32 * s, y - 97 * s);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0x8a4a2a), Rgba::hex(0x5a2a14), y - 116 * s, y - 97 * s);
            p.outline(kOutline, 2.5);
            break;
        }
        case Prop::SchoolBus: longVehicle(p, x, y, Rgba::hex(0xf0b020), false, -0.18); break;
        case Prop::CityBus: longVehicle(p, x, y, Rgba::hex(0xb83a2a), false, 0.22); break;
        case Prop::BurntTanker: {
            longVehicle(p, x, y, Rgba::hex(0x3a302c), true, -0.25);
            // The fire is drawn by the same function on top of the wreck. The vehicle's middle is
            // 30 above y, so a fire based at y - 24 burns on its roof.
            prop(p, Prop::Fire, x - 20, y - 24, 1.1, rng);
            break;
        }
        case Prop::SnowCabin: hut(p, x, y, 96, 84, Rgba::hex(0x8a5a34), Rgba::hex(0x5a3a2a), true); break;
        case Prop::Shack: hut(p, x, y, 96, 80, Rgba::hex(0x6a5a3e), Rgba::hex(0x4a5a2e), false); break;
        case Prop::Watchtower: {
            // A hunter's tower: four legs, a ladder, a roofed hide on top.
            p.ellipse(x + 6, y, 34, 9);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            const Rgba wood = Rgba::hex(0x7a5434);
            // The legs narrow to 70 % of their spread at the top, and their ends disappear behind
            // the hide, which reaches down to 76 above the ground.
            for (double lx : {-26.0, 26.0}) {
                cairo_move_to(p.cr(), x + lx, y);
                cairo_line_to(p.cr(), x + lx * 0.7, y - 80);
                p.strokeOutlined(wood, 5, kOutline, 2);
            }
            // Seven rungs, from 8 to 68 above the ground at a step of 10. They stay in the path
            // until the two rails are added, and all of it is stroked together.
            for (double rung = y - 8; rung > y - 78; rung -= 10) {
                cairo_move_to(p.cr(), x - 6, rung);
                cairo_line_to(p.cr(), x + 6, rung);
            }
            cairo_move_to(p.cr(), x - 6, y);
            cairo_line_to(p.cr(), x - 6, y - 80);
            cairo_move_to(p.cr(), x + 6, y);
            cairo_line_to(p.cr(), x + 6, y - 80);
            p.strokeOutlined(wood.lighter(0.15), 2, kOutline, 1.5);
            p.roundedRect(x - 26, y - 104, 52, 28, 2);
            p.fillGradient(wood.lighter(0.2), wood.darker(0.35), y - 104, y - 76);
            p.outline(kOutline, 2.5);
            p.roundedRect(x - 18, y - 98, 36, 9, 1);  // the slit to watch from
            p.fill(Rgba::hex(0x1a1410));
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x - 32, y - 102);
            cairo_line_to(p.cr(), x, y - 124);
            cairo_line_to(p.cr(), x + 32, y - 102);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0x4a6a2e), Rgba::hex(0x2a3a1a), y - 124, y - 102);
            p.outline(kOutline, 2.5);
            break;
        }
        case Prop::Crane: {
            // A dockside crane: a braced tower, its cab and the jib out over
            // the field with its hook hanging.
            p.ellipse(x + 8, y, 44, 10);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            const Rgba steel = Rgba::hex(0xe0a020);
            // The feet stand 22 from the middle and the tops 11, at a height of 110. The braces
            // below use the same two numbers.
            for (double lx : {-22.0, 22.0}) {
                cairo_move_to(p.cr(), x + lx, y);
                cairo_line_to(p.cr(), x + lx * 0.5, y - 110);
                p.strokeOutlined(steel, 5, kOutline, 2);
            }
            for (double by = y; by > y - 100; by -= 22) {
                // Half the tower's width at the lower and the upper end of this panel, so that the
                // braces meet the leaning legs. The first panel goes from 22 to 19.8, and the
                // fifth and last ends at 11, level with the tops of the legs.
                const double half = 22 - (y - by) / 110 * 11, next = 22 - (y - by + 22) / 110 * 11;
                cairo_move_to(p.cr(), x - half, by);
                cairo_line_to(p.cr(), x + next, by - 22);
                cairo_move_to(p.cr(), x + half, by);
                cairo_line_to(p.cr(), x - next, by - 22);
            }
            p.strokeOutlined(steel.darker(0.15), 2, kOutline, 1.2);
            // One line for both arms, from the short side at -30 to the long side at 54. It rises
            // by 12 on the way.
            cairo_move_to(p.cr(), x - 30, y - 116);  // the jib and its counterweight arm
            cairo_line_to(p.cr(), x + 54, y - 128);
            p.strokeOutlined(steel, 6, kOutline, 2.5);
            // Two stays run from a point above the tower down to the arms.
            cairo_move_to(p.cr(), x, y - 148);
            cairo_line_to(p.cr(), x + 50, y - 128);
            cairo_move_to(p.cr(), x, y - 148);
            cairo_line_to(p.cr(), x - 28, y - 118);
            p.strokeOutlined(steel.darker(0.2), 2, kOutline, 1.2);
            p.roundedRect(x - 34, y - 122, 16, 14, 2);  // the counterweight
            p.fill(Rgba::hex(0x4a4e56));
            p.outline(kOutline, 2);
            p.roundedRect(x - 12, y - 124, 22, 18, 3);  // the cab
            p.fillGradient(steel.lighter(0.2), steel.darker(0.3), y - 124, y - 106);
            p.outline(kOutline, 2);
            p.roundedRect(x - 8, y - 120, 12, 7, 1);
            p.fill(Rgba::hex(0x22344a));
            cairo_new_path(p.cr());
            // The cable hangs from the jib 46 out, and the hook is a small curve at its lower end.
            cairo_move_to(p.cr(), x + 46, y - 126);
            cairo_line_to(p.cr(), x + 46, y - 84);
            p.setColor(Rgba::hex(0x2a2a2a));
            cairo_set_line_width(p.cr(), 1.5);
            cairo_stroke(p.cr());
            cairo_move_to(p.cr(), x + 46, y - 84);
            cairo_curve_to(p.cr(), x + 46, y - 76, x + 40, y - 76, x + 40, y - 80);
            p.strokeOutlined(Rgba::hex(0x5a5e64), 2.5, kOutline, 1.2);
            break;
        }
        case Prop::FuelTanks: {
            // Two fuel tanks side by side, a ladder up one and a warning band.
            p.ellipse(x + 8, y, 60, 11);
            p.fill(Rgba{0, 0, 0, 0.3});
            cairo_new_path(p.cr());
            // Each tuple is centre, radius and height. The left tank spans -56 to 4 and the right
            // one 4 to 56, so they touch without overlapping.
            for (const auto& [cx, r, hgt] : {std::tuple{-26.0, 30.0, 80.0}, std::tuple{30.0, 26.0, 66.0}}) {
                p.roundedRect(x + cx - r, y - hgt, r * 2, hgt, 4);
                p.fillLinearStops(x + cx - r, 0, x + cx + r, 0,
                                  {{0, Rgba::hex(0x8a9098)}, {0.35, Rgba::hex(0xd8dce0)}, {1, Rgba::hex(0x4a4e54)}});
                p.roundedRect(x + cx - r, y - hgt, r * 2, hgt, 4);
                p.outline(kOutline, 2.5);
                // The flat ellipse is the lid, drawn over the upper edge of the body so that the
                // tank looks round from above.
                p.ellipse(x + cx, y - hgt, r, 7);
                p.fillGradient(Rgba::hex(0xe8ecf0), Rgba::hex(0x9aa0a8), y - hgt - 7, y - hgt + 7);
                p.outline(kOutline, 2);
                cairo_rectangle(p.cr(), x + cx - r, y - hgt * 0.45, r * 2, 8);
                p.fill(kGold);
                p.outline(kOutline, 1.5);
            }
            // The ladder runs up the right side of the left tank, which is the higher one at 80.
            for (double rung = y - 6; rung > y - 78; rung -= 8) {
                cairo_move_to(p.cr(), x - 6, rung);
                cairo_line_to(p.cr(), x + 2, rung);
            }
            p.setColor(Rgba::hex(0x2a2e34));
            cairo_set_line_width(p.cr(), 1.5);
            cairo_stroke(p.cr());
            break;
        }
        case Prop::Chapel: {
            // A small stone chapel with its steeple and a lit rose window.
            p.ellipse(x + 6, y, 44, 10);
            p.fill(Rgba{0, 0, 0, 0.35});
            cairo_new_path(p.cr());
            const Rgba stone = Rgba::hex(0x8a8a82);
            p.roundedRect(x - 40, y - 58, 80, 58, 2);
            p.fillGradient(stone.lighter(0.1), stone.darker(0.4), y - 58, y);
            p.outline(kOutline, 2.5);
            // The roof's ridge starts at -14, behind the steeple, and the tower drawn afterwards
            // hides that end.
            cairo_move_to(p.cr(), x - 44, y - 56);
            cairo_line_to(p.cr(), x - 14, y - 76);
            cairo_line_to(p.cr(), x + 44, y - 76);
            cairo_line_to(p.cr(), x + 44, y - 56);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0x4a3a3a), Rgba::hex(0x2a1e1e), y - 76, y - 56);
            p.outline(kOutline, 2.5);
            // The tower spans -30 to -2, so its middle is at -16, where the spire's tip and the
            // round window are centred. The door at -24 to -8 shares that axis.
            p.roundedRect(x - 30, y - 100, 28, 100, 2);  // the steeple's tower
            p.fillGradient(stone.lighter(0.15), stone.darker(0.35), y - 100, y);
            p.outline(kOutline, 2.5);
            cairo_move_to(p.cr(), x - 33, y - 99);
            cairo_line_to(p.cr(), x - 16, y - 128);
            cairo_line_to(p.cr(), x + 1, y - 99);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0x4a3a3a), Rgba::hex(0x2a1e1e), y - 128, y - 99);
            p.outline(kOutline, 2.5);
            p.roundedRect(x - 24, y - 26, 16, 26, 7);  // the door
            p.fill(Rgba::hex(0x2a1a10));
            p.outline(kOutline, 2);
            p.ellipse(x - 16, y - 82, 6, 6);
            p.fill(Rgba::hex(0xffc860));
            p.outline(kOutline, 2);
            for (double wx : {8.0, 24.0}) {
                p.roundedRect(x + wx, y - 44, 9, 18, 4);
                p.fill(Rgba::hex(0xffb040));
                p.outline(kOutline, 1.5);
            }
            break;
        }
    }
}

// How much room a prop takes, its base at the middle of its lower edge.
struct Footprint {
    double w, h;
};

// The sizes belong to the drawings at scale 1, and only anchors() reads them. A new big prop needs
// its own case; with the default of 40 x 40 its drawing could cover a path although the test
// passed.
Footprint footprintOf(Prop kind) {
    switch (kind) {
        case Prop::WaterTower: return {72, 120};
        case Prop::SchoolBus:
        case Prop::CityBus:
        case Prop::BurntTanker: return {132, 60};
        case Prop::SnowCabin:
        case Prop::Shack: return {96, 84};
        case Prop::Watchtower: return {64, 124};
        case Prop::Crane: return {110, 150};
        case Prop::FuelTanks: return {116, 96};
        case Prop::Chapel: return {84, 128};
        case Prop::Truck: return {104, 56};
        case Prop::Bones: return {66, 30};
        default: return {40, 40};
    }
}

// Where props already stand (pixel boxes, top-left origin), so that no two
// are drawn into each other.
using Taken = std::vector<Box>;

// Boxes that only touch do not overlap: one from 0 to 40 and one from 40 to 80 are both allowed.
// An empty list overlaps nothing.
bool overlapsTaken(double left, double top, double w, double h, const Taken& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const Box& b) {
        return left < b.x + b.w && left + w > b.x && top < b.y + b.h && top + h > b.y;
    });
}

// True when a footprint standing on (x, y) leaves the paths and the
// obstacles uncovered: tested on a grid of points over its box.
bool footprintClear(double x, double y, const Footprint& f, const std::vector<std::vector<PathPoint>>& routes, int picture) {
    // Sample points 8 apart stand for the whole box. A road is much wider than that step, and an
    // obstacle grown by 6 on each side is at least 12 wide, so neither slips between two points
    // inside the box.
    for (double py = y - f.h; py <= y; py += 8) {
        for (double px = x - f.w / 2; px <= x + f.w / 2; px += 8) {
            for (const auto& route : routes) {
                for (std::size_t i = 1; i < route.size(); ++i) {
                    // 26 from the middle line leaves 3 beyond the 23 that the road's rim takes.
                    if (distanceToSegment(px, py, route[i - 1], route[i]) < 26) return false;
                }
            }
            for (const Box& box : obstaclesOf(picture)) {
                const double top = toPixelY(box.y + box.h);
                if (px > box.x - 6 && px < box.x + box.w + 6 && py > top - 6 && py < top + box.h + 6) return false;
            }
        }
    }
    return true;
}

// The places where a footprint standing on them covers no path, obstacle
// or other prop: its top below the HUD's bars, its base at most `lowest`.
std::vector<PathPoint> placesFor(const Footprint& f, double lowest, const std::vector<std::vector<PathPoint>>& routes,
                                 int picture, const Taken& taken) {
    std::vector<PathPoint> fits;
    // The first base line puts the top at 48, just below the 46 high backdrop. The scan goes row
    // by row in steps of 12 and keeps 4 free at both sides. A footprint too big for the range
    // gives an empty list.
    for (double y = f.h + 48; y <= lowest; y += 12) {
        for (double x = f.w / 2 + 4; x <= kWidth - f.w / 2 - 4; x += 12) {
            // The cheap box test goes first, because the next one measures many points against the
            // routes and obstacles.
            if (overlapsTaken(x - f.w / 2, y - f.h, f.w, f.h, taken)) continue;
            if (footprintClear(x, y, f, routes, picture)) fits.push_back({x, y});
        }
    }
    return fits;
}

// The big anchors: the first stands in the field's top third as its
// landmark, the others anywhere in the open ground before the wall's HUD.
// Each goes to one of the places where it fits, picked by the picture's
// own random stream, drawn smaller where it fits only so; one that fits
// nowhere even at 60 % is left out.
void anchors(Painter& p, const Terrain& t, int picture, const std::vector<std::vector<PathPoint>>& routes, Rng& rng,
             Taken& taken) {
    for (std::size_t a = 0; a < t.anchors.size(); ++a) {
        // The footprint shrinks with the drawing: a bus takes 132 x 60, then about 106 x 48, then
        // 79 x 36. The first size with a free place is used and ends the loop.
        for (double scale : {1.0, 0.8, 0.6}) {
            const Footprint f{footprintOf(t.anchors[a]).w * scale, footprintOf(t.anchors[a]).h * scale};
            // The landmark's middle may be no lower than row 160. The water tower, 120 high, can
            // thus have its base from 168 down to 220. The others may stand as low as row 360.
            const double lowest = a == 0 ? kHeight / 3.0 + f.h / 2 : kHeight - 120;
            const std::vector<PathPoint> fits = placesFor(f, lowest, routes, picture, taken);
            if (fits.empty()) continue;
            // One number is drawn for the place, and none for a prop that fits nowhere.
            const PathPoint at = fits[rng.below(static_cast<int>(fits.size()))];
            cairo_save(p.cr());
            cairo_translate(p.cr(), at.x, at.y);
            // The canvas is scaled and the prop drawn at scale 1, because several of the big kinds
            // ignore their scale argument.
            cairo_scale(p.cr(), scale, scale);
            prop(p, t.anchors[a], 0, 0, 1.0, rng);
            cairo_restore(p.cr());
            // Recorded at once, so that the later anchors, the lane props and the scattered props
            // keep off this box.
            taken.push_back({at.x - f.w / 2, at.y - f.h, f.w, f.h});
            break;
        }
    }
}

// Small things standing along the paths: at each turn (a lamp post on a
// street corner) and every so often beside a straight stretch, on
// alternate sides, so that the lanes read as roads through a place.
void laneProps(Painter& p, const Terrain& t, int picture, const std::vector<std::vector<PathPoint>>& routes, Rng& rng,
               Taken& taken) {
    if (t.laneProps.empty()) return;
    const double radius = 12;
    // Draws one small prop if the spot is free and otherwise does nothing. The reserved box is 48
    // wide and reaches from 40 above the base to 8 below it, whatever the kind.
    auto place = [&](Prop kind, double x, double y) {
        if (!clearOfPlay(x, y, radius, routes, picture)) return;
        if (overlapsTaken(x - 24, y - 40, 48, 48, taken)) return;
        prop(p, kind, x, y, rng.range(0.9, 1.1), rng);
        taken.push_back({x - 24, y - 40, 48, 48});
    };
    for (const auto& route : routes) {
        for (std::size_t i = 1; i < route.size(); ++i) {
            const double ax = route[i - 1].x, ay = toPixelY(route[i - 1].y);
            const double dx = route[i].x - ax, dy = toPixelY(route[i].y) - ay, length = std::hypot(dx, dy);
            // Repeated points in a route have no direction, and dividing by their length would
            // fail.
            if (length < 1) continue;
            const double ux = dx / length, uy = dy / length;
            // The last segment has no turn at its end, so a route's end gets no corner prop.
            if (i + 1 < route.size()) {  // the outside of the turn at the segment's end
                const double ex = route[i + 1].x - route[i].x, ey = toPixelY(route[i + 1].y) - toPixelY(route[i].y);
                // At least 1, so that a next segment of no length does not divide by zero.
                const double el = std::max(1.0, std::hypot(ex, ey));
                // The incoming direction minus the outgoing one points away from the inside of the
                // bend. Going right and then down the screen, (1, 0) minus (0, 1) gives (1, -1),
                // so the prop stands up and to the right, about 31 along each axis.
                const double ox = ux - ex / el, oy = uy - ey / el, ol = std::hypot(ox, oy);
                // The difference of two unit vectors exceeds 0.5 only for a bend of more than
                // about 29 degrees, so slight bends get no corner prop.
                if (ol > 0.5) place(t.laneProps[0], route[i].x + ox / ol * 44, toPixelY(route[i].y) + oy / ol * 44);
            }
            int side = 1;
            // On a segment 300 long the props stand at 70 and 190, on opposite sides. The ends
            // stay free for the corner props.
            for (double along = 70; along < length - 40; along += 120, side = -side) {
                // Index 0 is skipped, since it belongs to the turns. The number is drawn even if
                // place() then refuses the spot.
                const Prop kind = t.laneProps[1 + rng.below(static_cast<int>(t.laneProps.size()) - 1)];
                // The vector (-uy, ux) is at right angles to the lane, so the prop stands 38 to
                // one side of its middle.
                place(kind, ax + ux * along - uy * side * 38, ay + uy * along + ux * side * 38);
            }
        }
    }
}

void props(Painter& p, const Terrain& t, int picture, const std::vector<std::vector<PathPoint>>& routes, Rng& rng,
           Taken& taken) {
    std::vector<PathPoint> placed;  // pixel positions, to keep props apart
    // Tries up to 400 random spots and stops at ten props. On a crowded field fewer may fit, and
    // the loop still ends.
    for (int attempt = 0; attempt < 400 && placed.size() < 10; ++attempt) {
        const double x = rng.range(30, kWidth - 30), y = rng.range(60, kHeight - 110), s = rng.range(0.8, 1.2);
        if (!clearOfPlay(x, y, 30 * s, routes, picture)) continue;
        // These props keep 70 apart from base to base. They are held in a list of their own and
        // are not added to the taken boxes.
        const bool crowded = std::any_of(placed.begin(), placed.end(), [&](const PathPoint& o) { return std::hypot(o.x - x, o.y - y) < 70; });
        // At scale 1 the box is 60 wide, from 50 above the base to 6 below it. The taken boxes
        // hold the foreground pieces, the anchors and the lane props by now.
        if (crowded || overlapsTaken(x - 30 * s, y - 50 * s, 60 * s, 56 * s, taken)) continue;
        prop(p, t.props[rng.below(static_cast<int>(t.props.size()))], x, y, s, rng);
        placed.push_back(PathPoint{x, y});
    }
}

// Dunes: long drifts lit on their windward face and shaded on the lee,
// so that the sand has two tones and a shape. None lies behind a
// foreground piece: its crisp crest would ring in the picture's JPEG and
// show as a seam round the cut-out laid over it.
void dunes(Painter& p, const Terrain& t, const Taken& pieces, Rng& rng) {
    const Rgba sand = Rgba::hex(t.groundTop);
    for (int i = 0; i < 11; ++i) {
        const double x = rng.range(0, kWidth), y = rng.range(70, kHeight - 60);
        const double w = rng.range(90, 170), h = rng.range(22, 38);
        // w and h are radii, so the box is twice as wide and high. A drift that is skipped has
        // already drawn its numbers, so the ones after it keep their shape and place.
        if (overlapsTaken(x - w, y - h, 2 * w, 2 * h, pieces)) continue;
        // The whole drift in the lee's shade, then its lit face inside it:
        // what is left of the shade is a crescent under a crisp crest.
        cairo_new_path(p.cr());
        p.ellipse(x, y, w, h);
        p.fill(sand.darker(0.26).withAlpha(0.9));
        cairo_save(p.cr());
        // The clip is the ellipse just filled. The lit copy lies 12 % of the width radius further
        // left and 38 % of the height radius further up, so the shade stays visible at the lower
        // right.
        cairo_clip(p.cr());
        p.ellipse(x - w * 0.12, y - h * 0.38, w, h);
        p.fillGradient(sand.lighter(0.35), sand.lighter(0.08), y - h, y + h * 0.5);
        cairo_new_path(p.cr());
        cairo_restore(p.cr());
    }
}

void groundTexture(Painter& p, const Terrain& t, Rng& rng) {
    // Covers the whole canvas, so this has to be the first step of a field.
    cairo_rectangle(p.cr(), 0, 0, kWidth, kHeight);
    p.fillGradient(Rgba::hex(t.groundTop), Rgba::hex(t.groundBottom), 0, kHeight);
    cairo_new_path(p.cr());
    // Faint light and dark specks, flattened to 60 % of their width, break up the smooth gradient
    // without showing as single marks.
    for (int i = 0; i < 500; ++i) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight), r = rng.range(2, 9);
        p.ellipse(x, y, r, r * 0.6);
        p.fill(rng.unit() < 0.5 ? Rgba{1, 1, 1, 0.05} : Rgba{0, 0, 0, 0.07});
        cairo_new_path(p.cr());
    }
}

void scatter(Painter& p, const Terrain& t, Rng& rng) {
    // Copied into a string so that the comparisons below look at the letters and not at the
    // addresses.
    const std::string kind = t.decoration;
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(0, kWidth), y = rng.range(0, kHeight - 20), s = rng.range(0.7, 1.3);
        if (kind == "grass" || kind == "reeds") {
            // Five blades fan out from a tuft: they stand 2 apart at the foot and 3.5 apart at the
            // tips. Reeds are twice as high as grass.
            for (int b = -2; b <= 2; ++b) {
                cairo_move_to(p.cr(), x + b * 2, y);
                cairo_line_to(p.cr(), x + b * 3.5, y - (kind == "reeds" ? 16 : 8) * s);
            }
            p.setColor(Rgba::hex(kind == "reeds" ? 0x8a9a4a : 0x3a5a22));
            cairo_set_line_width(p.cr(), 1.6);
            cairo_stroke(p.cr());
        } else if (kind == "rocks" || kind == "rubble" || kind == "debris") {
            p.ellipse(x, y, 7 * s, 4.5 * s);
            p.fillGradient(Rgba::hex(kind == "rocks" ? 0xb08a5a : 0x8a8278), Rgba::hex(kind == "rocks" ? 0x7a5a3a : 0x4a4440), y - 5, y + 5);
            p.outline(kOutline.withAlpha(0.7), 1.5);
        } else if (kind == "pines") {
            cairo_move_to(p.cr(), x, y - 22 * s);
            cairo_line_to(p.cr(), x + 9 * s, y);
            cairo_line_to(p.cr(), x - 9 * s, y);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0x4a7a5a), Rgba::hex(0x2a4a3a), y - 22 * s, y);
            p.outline(kOutline, 1.5);
            snowCap(p, x, y - 22 * s, 4 * s, 8 * s);
        } else if (kind == "bushes") {
            for (int b = 0; b < 3; ++b) {
                // Three blobs side by side, the middle one raised by 5.
                p.ellipse(x + (b - 1) * 7 * s, y - (b == 1 ? 5 : 0), 8 * s, 6 * s);
                p.fillGradient(Rgba::hex(0x4a8a3a), Rgba::hex(0x1e3e16), y - 12, y + 6);
                p.outline(kOutline.withAlpha(0.8), 1.5);
            }
        } else if (kind == "planks") {
            // The random x is not used here: each seam runs across the whole field, and only its
            // height varies.
            cairo_move_to(p.cr(), 0, y);
            cairo_line_to(p.cr(), kWidth, y);
            p.setColor(Rgba{0, 0, 0, 0.18});
            cairo_set_line_width(p.cr(), 1.5);
            cairo_stroke(p.cr());
        } else if (kind == "stains") {
            p.ellipse(x, y, 16 * s, 8 * s);
            p.fill(Rgba{0.05, 0.05, 0.08, 0.25});
            cairo_new_path(p.cr());
        } else if (kind == "embers") {
            p.ellipse(x, y, 14 * s, 6 * s);  // a scorch mark with a few glowing embers
            p.fill(Rgba{0.05, 0.03, 0.02, 0.35});
            cairo_new_path(p.cr());
            for (int e = 0; e < 3; ++e) {
                // The embers keep their size of 1.6 whatever the scale; only their spread over the
                // mark grows with it.
                p.ellipse(x + rng.range(-9, 9) * s, y + rng.range(-3, 3) * s, 1.6, 1.6);
                p.fill(Rgba::hex(0xffa030));
                cairo_new_path(p.cr());
            }
        } else if (kind == "graves") {
            p.roundedRect(x - 7 * s, y - 18 * s, 14 * s, 18 * s, 6 * s);
            p.fillGradient(Rgba::hex(0x9a9a92), Rgba::hex(0x5a5a54), y - 18 * s, y);
            p.outline(kOutline, 1.5);
        }
    }
}

void paths(Painter& p, const Terrain& t, const std::vector<std::vector<PathPoint>>& routes) {
    const Rgba color = Rgba::hex(t.path);
    // Layers over all the routes at once, so that crossings merge: a dark
    // rim, on paved roads a painted edge line just inside it, the road, and
    // on dirt roads two wheel ruts (a dark band with the road drawn again
    // down its middle).
    struct Layer {
        Rgba color;
        double width;
    };
    // The widths are nested, and a layer shows only where the next is narrower. With an edge line,
    // 46 over 42 over 38 leaves 2 of rim and 2 of paint on each side. Without one the rim is 4
    // wide.
    std::vector<Layer> layers = {{color.darker(0.45).withAlpha(0.85), 46}};
    if (t.edgeLine) layers.push_back({Rgba::hex(t.edgeLine).withAlpha(0.7), 42});
    layers.push_back({color, 38});
    if (t.ruts) {
        // The band of 24 with 18 drawn over it leaves two ruts, each 3 wide.
        layers.push_back({color.darker(0.22), 24});
        layers.push_back({color.lighter(0.04), 18});
    }
    for (const Layer& layer : layers) {
        // The routes are inside the loop over the layers. The other way round, the rim of one road
        // would cut across the surface of another.
        for (const auto& route : routes) {
            if (route.size() < 2) continue;
            cairo_new_path(p.cr());
            // On an empty path cairo treats the first line as a move, so no separate start is
            // needed.
            for (const PathPoint& point : route) cairo_line_to(p.cr(), point.x, toPixelY(point.y));
            p.setColor(layer.color);
            cairo_set_line_width(p.cr(), layer.width);
            cairo_stroke(p.cr());
        }
    }
    // Footprints along the paths show which way the dead come.
    Rng rng("footprints");
    for (const auto& route : routes) {
        for (std::size_t i = 1; i < route.size(); ++i) {
            const double dx = route[i].x - route[i - 1].x, dy = route[i].y - route[i - 1].y;
            const double length = std::hypot(dx, dy);
            // A print every 38, beginning 20 from the start. A segment of no length never enters
            // the loop, so the division by length below is not reached.
            for (double s = 20; s < length; s += 38) {
                const double x = route[i - 1].x + dx * s / length + rng.range(-8, 8);
                // The position is worked out with y upwards and then flipped, and the random shift
                // is added in pixels.
                const double y = toPixelY(route[i - 1].y + dy * s / length) + rng.range(-8, 8);
                p.ellipse(x, y, 3, 4.5);
                p.fill(color.darker(0.35).withAlpha(0.6));
                cairo_new_path(p.cr());
            }
        }
    }
}

void obstacle(Painter& p, const Box& box, Block block, Rng& rng) {
    // From here on x and y are the upper left corner in pixels, and the body is drawn on exactly
    // this box, since it shows what stops a bullet. Of all the materials only Rock takes a number
    // from the stream.
    const double x = box.x, y = toPixelY(box.y + box.h), w = box.w, h = box.h;
    p.softShadow([&] { cairo_rectangle(p.cr(), x + 2, y + 3, w, h); }, 0, 2, 2, 0.4);
    switch (block) {
        case Block::Barrier:
            p.roundedRect(x, y, w, h, 2);
            p.fillGradient(Rgba::hex(0xd8d8d0), Rgba::hex(0x8a8a84), y, y + h);
            p.outline(kOutline, 1.5);
            // The stripe starts at 40 % of the height and is a fifth of it thick, but at least 2.
            // Narrow posts go without, as it would hardly show between their outlines.
            if (w > 14) {
                cairo_rectangle(p.cr(), x + 2, y + h * 0.4, w - 4, std::max(2.0, h * 0.2));
                p.fill(kRed);
                cairo_new_path(p.cr());
            }
            break;
        case Block::Sandbag:
            // One bag for every 10 of width, with a leftover of up to 1 ignored: 20 and 21 both
            // give two. Full bags are 12 wide, so neighbours overlap by 2.
            for (double bx = x; bx < x + w - 1; bx += 10) {
                p.ellipse(bx + 5, y + h / 2, std::min(6.0, (x + w - bx) / 2 + 1), h / 2);
                p.fillGradient(Rgba::hex(0xd8c08a), Rgba::hex(0x8a7040), y, y + h);
                p.outline(kOutline, 1.2);
            }
            break;
        case Block::Ice:
            p.roundedRect(x, y, w, h, 3);
            p.fillGradient(Rgba::hex(0xe8f8ff), Rgba::hex(0x8ab8d8), y, y + h);
            p.outline(Rgba::hex(0x2a4a6a), 1.5);
            break;
        case Block::Brick:
            p.roundedRect(x, y, w, h, 1);
            p.fillGradient(Rgba::hex(0xb86a4a), Rgba::hex(0x7a3a24), y, y + h);
            p.outline(kOutline, 1.5);
            // A line for each course of bricks, 5 apart and starting below the upper edge.
            for (double by = y + 5; by < y + h; by += 5) {
                cairo_move_to(p.cr(), x, by);
                cairo_line_to(p.cr(), x + w, by);
            }
            p.setColor(Rgba{0.2, 0.1, 0.05, 0.5});
            cairo_set_line_width(p.cr(), 1);
            cairo_stroke(p.cr());
            break;
        case Block::Log:
            // A corner radius of half the shorter side makes both ends fully round.
            p.roundedRect(x, y, w, h, std::min(w, h) / 2);
            p.fillGradient(Rgba::hex(0x9a6a3a), Rgba::hex(0x5a3a1a), y, y + h);
            p.outline(kOutline, 1.5);
            break;
        case Block::Rock:
            p.roundedRect(x, y, w, h, std::min(w, h) * 0.45);
            // Each rock gets a slightly different lightness, so a row of them does not look
            // stamped.
            p.fillGradient(Rgba::hex(0x8a9078).lighter(rng.range(0, 0.1)), Rgba::hex(0x4a5040), y, y + h);
            p.outline(kOutline, 1.5);
            break;
        case Block::Stone:
            p.roundedRect(x, y, w, h, 2);
            p.fillGradient(Rgba::hex(0x9a9a92), Rgba::hex(0x52524c), y, y + h);
            p.outline(kOutline, 1.5);
            break;
    }
}

// A foreground piece drawn in its mask's box (pixel coordinates, top-left origin).
void piece(Painter& p, Piece kind, double x, double y, double w, double h) {
    // The cut-out of a piece is just its mask's box, while the battlefield shows all that is drawn
    // here. Paint outside the box would be on the field but not in the cut-out, so keep new shapes
    // within it.
    switch (kind) {
        case Piece::LampPost:
            p.roundedRect(x + w / 2 - 3, y + 14, 6, h - 16, 2);
            p.fillGradient(Rgba::hex(0x5a5e64), Rgba::hex(0x2a2e34), y, y + h);
            p.outline(kOutline, 2);
            p.roundedRect(x + w / 2 - 12, y + 4, 24, 12, 5);
            p.fillGradient(Rgba::hex(0x5a5e64), Rgba::hex(0x2a2e34), y + 4, y + 16);
            p.outline(kOutline, 2);
            p.ellipse(x + w / 2, y + 16, 7, 3);
            p.fill(Rgba::hex(0xfff0a0));
            cairo_new_path(p.cr());
            break;
        case Piece::Palm:
            p.roundedRect(x + w * 0.45, y + h * 0.3, 10, h * 0.7 - 2, 4);
            p.fillGradient(Rgba::hex(0xa07040), Rgba::hex(0x6a4424), y, y + h);
            p.outline(kOutline, 2);
            // Six leaves 36 degrees apart cover the upper half circle from left to right. The end
            // of each curve lies 14 lower than its last control point, which makes the tips hang.
            for (int leaf = 0; leaf < 6; ++leaf) {
                const double a = -M_PI + leaf * M_PI / 5;
                cairo_move_to(p.cr(), x + w * 0.5, y + h * 0.3);
                cairo_curve_to(p.cr(), x + w * 0.5 + std::cos(a) * 20, y + h * 0.3 + std::sin(a) * 20 - 10,
                               x + w * 0.5 + std::cos(a) * 40, y + h * 0.3 + std::sin(a) * 14,
                               x + w * 0.5 + std::cos(a) * 42, y + h * 0.3 + std::sin(a) * 14 + 14);
                p.strokeOutlined(Rgba::hex(0x4a8a2a), 8, kOutline, 3);
            }
            break;
        case Piece::Cactus:
            p.roundedRect(x + w / 2 - 7, y + 8, 14, h - 10, 7);
            p.fillGradient(Rgba::hex(0x6aa04a), Rgba::hex(0x3a6a2a), y, y + h);
            p.outline(kOutline, 2);
            p.roundedRect(x + 4, y + h * 0.3, 8, h * 0.3, 4);
            p.fillGradient(Rgba::hex(0x6aa04a), Rgba::hex(0x3a6a2a), y, y + h);
            p.outline(kOutline, 2);
            break;
        case Piece::Building:
            p.roundedRect(x + 4, y + 2, w - 6, h - 4, 3);
            p.fillGradient(Rgba::hex(0xa88a6a), Rgba::hex(0x6a5038), y, y + h);
            p.outline(kOutline, 2.5);
            // Rows of windows 26 apart, the first 12 below the top. They stop 20 above the foot,
            // so the ground floor stays closed.
            for (double wy = y + 12; wy < y + h - 20; wy += 26) {
                p.roundedRect(x + 14, wy, w - 28, 14, 2);
                p.fill(Rgba::hex(0x2a2a3a));
                p.outline(kOutline, 1.5);
            }
            break;
        case Piece::Crates:
            for (int c = 0; c < 3; ++c) {
                // The middle crate starts 10 higher than the others and is 10 taller, so all three
                // stand on the same line, 2 above the lower edge of the box.
                p.roundedRect(x + 4 + c * 38, y + (c == 1 ? 4 : 14), 36, h - (c == 1 ? 6 : 16), 2);
                p.fillGradient(Rgba::hex(0xb08850), Rgba::hex(0x6a4a24), y, y + h);
                p.outline(kOutline, 2);
            }
            break;
        case Piece::Container:
            p.roundedRect(x + 4, y + 6, w - 8, h - 10, 3);
            p.fillGradient(Rgba::hex(0x3a7ab0), Rgba::hex(0x1e4a70), y, y + h);
            p.outline(kOutline, 2.5);
            // The ribs of the container's side, 10 apart, gathered in one path and stroked in one
            // go after the loop.
            for (double cx = x + 12; cx < x + w - 8; cx += 10) {
                cairo_move_to(p.cr(), cx, y + 10);
                cairo_line_to(p.cr(), cx, y + h - 8);
            }
            p.setColor(Rgba{0, 0, 0, 0.3});
            cairo_set_line_width(p.cr(), 2);
            cairo_stroke(p.cr());
            break;
        case Piece::Bollards:
            // The rail goes first, so that the posts stand in front of it.
            cairo_rectangle(p.cr(), x + 2, y + h * 0.35, w - 4, 7);
            p.fill(Rgba::hex(0x4a4a4a));
            p.outline(kOutline, 2);
            for (double bx = x + 14; bx < x + w - 8; bx += 40) {
                p.roundedRect(bx - 8, y + 6, 16, h - 10, 6);
                p.fillGradient(Rgba::hex(0x5a5e64), Rgba::hex(0x24282c), y, y + h);
                p.outline(kOutline, 2);
            }
            break;
        case Piece::Pipes:
            // Two pipes at a step of 20, each with a gradient over its own height so that both
            // look round.
            for (int k = 0; k < 2; ++k) {
                p.roundedRect(x + 2, y + 6 + k * 20, w - 4, 14, 7);
                p.fillGradient(Rgba::hex(0xb0b4b8), Rgba::hex(0x5a5e62), y + 6 + k * 20, y + 20 + k * 20);
                p.outline(kOutline, 2);
            }
            break;
        case Piece::DeadTree: {
            const double bx = x + w / 2;
            // Trunk and three boughs in one path. The heights are shares of the box, but the
            // sideways reach is fixed, up to 48 from the middle, so the box needs at least that
            // much on each side.
            cairo_move_to(p.cr(), bx - 7, y + h - 2);
            cairo_line_to(p.cr(), bx - 4, y + h * 0.35);
            cairo_line_to(p.cr(), bx - 40, y + 12);
            cairo_move_to(p.cr(), bx - 4, y + h * 0.45);
            cairo_line_to(p.cr(), bx + 10, y + 8);
            cairo_move_to(p.cr(), bx + 2, y + h * 0.55);
            cairo_line_to(p.cr(), bx + 48, y + 20);
            p.strokeOutlined(Rgba::hex(0x3a2e26), 7, kOutline, 4);
            break;
        }
    }
}

// The foreground pieces of a picture, each inside its mask's box.
void foreground(Painter& p, int picture) {
    // A mask's position is its centre in design coordinates. One of 100 x 60 at (400, 240) becomes
    // the pixel box with its corner at (350, 210). The same numbers are used in battlefield() and
    // mask().
    for (const design::Mask& mask : design::masks(picture - 1)) {
        piece(p, pieceOf(mask.picture), mask.x - mask.width / 2.0, toPixelY(mask.y) - mask.height / 2.0, mask.width,
              mask.height);
    }
}

std::string twoDigits(int n) {
    char digits[16];
    // Fills up with a zero: 3 becomes 03, and 10 stays as it is.
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

// The far edge of the field, where the dead come out: a band along the top
// in the terrain's own kind (trees, dunes, houses, a factory wall, a fence).
void backdrop(Painter& p, int picture, Rng& rng) {
    // The horizon's scenery stands on this line, and placesFor() keeps the big props below 48 for
    // that reason. Change the two together. A picture number without a case gets no backdrop.
    const double band = 46;
    switch (picture) {
        case 1:
            // The suburb: house roofs with their chimneys over a clipped hedge.
            for (double x = -20; x < kWidth; x += rng.range(70, 110)) {
                const double w = rng.range(56, 80), ridge = rng.range(2, 12);
                static const unsigned kRoofs[] = {0x9a3a2a, 0x5a4a6a, 0x7a5a3a, 0x3a5a6a};
                const Rgba roof = Rgba::hex(kRoofs[rng.below(4)]);
                // The chimney comes before the roof, which then hides its foot.
                p.roundedRect(x + w * 0.65, ridge + 2, 9, 16, 1);
                p.fill(Rgba::hex(0x6a4a3a));
                p.outline(kOutline, 1.5);
                cairo_move_to(p.cr(), x, band - 12);
                cairo_line_to(p.cr(), x + w * 0.5, ridge);
                cairo_line_to(p.cr(), x + w, band - 12);
                cairo_close_path(p.cr());
                p.fillGradient(roof.lighter(0.15), roof.darker(0.35), ridge, band - 12);
                p.outline(kOutline, 2);
            }
            for (double x = -6; x < kWidth + 10; x += 14) {
                // The remainder lifts single bushes by 0 to 2 without taking a number from the
                // stream. The hedge is drawn over the eaves of the roofs.
                p.ellipse(x, band - 8 - (static_cast<int>(x) % 3), 11, 10);
                p.fillGradient(Rgba::hex(0x4a8a32), Rgba::hex(0x1e4214), band - 20, band);
                p.outline(kOutline.withAlpha(0.8), 1.5);
            }
            break;
        case 5:
            // The forest's edge: tall dark firs, their trunks in the shade.
            for (double x = -10; x < kWidth + 20; x += rng.range(16, 24)) {
                // The trees are up to 58 high and the band only 46, so the highest tips leave the
                // picture.
                const double hgt = rng.range(40, 58), half = rng.range(12, 17);
                for (int tier = 0; tier < 3; ++tier) {
                    // Each tier starts 28 % of the height lower and is 42 % high, so it covers the
                    // foot of the one above. The half widths are 0.6, 0.85 and 1.1 of the drawn
                    // value.
                    const double top = band - hgt + tier * hgt * 0.28, w = half * (0.6 + tier * 0.25);
                    cairo_move_to(p.cr(), x, top);
                    cairo_line_to(p.cr(), x + w, top + hgt * 0.42);
                    cairo_line_to(p.cr(), x - w, top + hgt * 0.42);
                    cairo_close_path(p.cr());
                    p.fillGradient(Rgba::hex(0x2e6a2a), Rgba::hex(0x12301a), top, top + hgt * 0.42);
                    p.outline(kOutline.withAlpha(0.85), 1.5);
                }
            }
            break;
        case 6:
            // The swamp's far side: bare drowned trees standing in mist.
            cairo_rectangle(p.cr(), 0, 0, kWidth, band);
            p.fillGradient(Rgba::hex(0x2a3424), Rgba::hex(0x4a5a44), 0, band);
            cairo_new_path(p.cr());
            for (double x = 10; x < kWidth; x += rng.range(46, 80)) {
                const double hgt = rng.range(30, 44), lean = rng.range(-6, 6);
                cairo_move_to(p.cr(), x, band);
                cairo_line_to(p.cr(), x + lean, band - hgt);
                // The boughs start at points given as shares of the lean and the height, so they
                // stay at the trunk however much it leans.
                cairo_move_to(p.cr(), x + lean * 0.6, band - hgt * 0.6);
                cairo_line_to(p.cr(), x + lean - 14, band - hgt * 0.85);
                cairo_move_to(p.cr(), x + lean * 0.8, band - hgt * 0.75);
                cairo_line_to(p.cr(), x + lean + 13, band - hgt * 0.95);
                p.strokeOutlined(Rgba::hex(0x2a241e), 3, kOutline, 1.5);
                // The moss hangs from the boughs just drawn, so its offsets go with theirs: change
                // one and the strands come loose.
                cairo_move_to(p.cr(), x + lean - 10, band - hgt * 0.83);  // hanging moss
                cairo_line_to(p.cr(), x + lean - 10, band - hgt * 0.55);
                cairo_move_to(p.cr(), x + lean + 9, band - hgt * 0.92);
                cairo_line_to(p.cr(), x + lean + 9, band - hgt * 0.62);
                p.setColor(Rgba::hex(0x6a7a4a).withAlpha(0.8));
                cairo_set_line_width(p.cr(), 2);
                cairo_stroke(p.cr());
            }
            cairo_rectangle(p.cr(), 0, band - 16, kWidth, 22);
            // Starts fully clear and thickens downwards, so the mist hides the feet of the trees
            // without a visible upper edge.
            p.fillGradient(Rgba{0.75, 0.8, 0.7, 0}, Rgba{0.75, 0.8, 0.7, 0.45}, band - 16, band + 6);
            cairo_new_path(p.cr());
            for (double x = -10; x < kWidth + 10; x += 11) {  // reeds along the water's edge
                cairo_move_to(p.cr(), x, band + 4);
                // The remainder varies the height of the reeds without taking from the stream.
                cairo_line_to(p.cr(), x + 2, band - 10 - (static_cast<int>(x) % 7));
            }
            p.setColor(Rgba::hex(0x6a7a3a));
            cairo_set_line_width(p.cr(), 2);
            cairo_stroke(p.cr());
            break;
        case 2:
            // Far mesas in the haze, then two ridges of dunes, the far one in
            // shade and the near one lit, each with its crest against the other.
            cairo_rectangle(p.cr(), 0, 0, kWidth, band);
            p.fillGradient(Rgba::hex(0xb88a68), Rgba::hex(0xd8b080), 0, band);
            cairo_new_path(p.cr());
            for (double x = -30; x < kWidth; x += rng.range(150, 240)) {
                // Each mesa is 80 to 140 wide at a step of 150 to 240, so haze shows between any
                // two.
                const double w = rng.range(80, 140), top = rng.range(2, 10);
                cairo_move_to(p.cr(), x, band);
                cairo_line_to(p.cr(), x + 14, top);
                cairo_line_to(p.cr(), x + w - 14, top + 2);
                cairo_line_to(p.cr(), x + w, band);
                cairo_close_path(p.cr());
                p.fillGradient(Rgba::hex(0xb0684a), Rgba::hex(0x8a4e36), top, band);
                p.outline(Rgba::hex(0x6a3a24), 1.5);
            }
            // Each tuple is the height of the crest, the swing of the waves and the colour. The
            // far ridge at 22 is drawn first, and the near one at 34 covers its foot.
            for (const auto& [crest, swell, tone] : {std::tuple{22.0, 9.0, 0xcc9c60u}, std::tuple{34.0, 7.0, 0xf0d49au}}) {
                cairo_move_to(p.cr(), 0, band + 8);
                for (double x = 0; x <= kWidth; x += 16) {
                    // A long wave, its length tied to the crest so that the two ridges do not run
                    // in step, plus a short ripple of 2.
                    cairo_line_to(p.cr(), x, crest + std::sin(x / (crest * 3) + crest) * swell + std::sin(x / 19.0) * 2);
                }
                cairo_line_to(p.cr(), kWidth, band + 8);
                cairo_close_path(p.cr());
                p.fillGradient(Rgba::hex(tone).lighter(0.1), Rgba::hex(tone).darker(0.12), crest - swell, band + 8);
                p.outline(Rgba::hex(tone).darker(0.35), 1.5);
            }
            break;
        case 3:
            // Snowy peaks behind a row of snowy pines.
            cairo_move_to(p.cr(), 0, band);
            // Each step adds a summit 30 further on and a saddle 60 further on. A step is at least
            // 60, so the line never turns back on itself.
            for (double x = 0; x <= kWidth + 60; x += rng.range(60, 110)) {
                cairo_line_to(p.cr(), x + 30, rng.range(0, 10));
                cairo_line_to(p.cr(), x + 60, rng.range(22, 32));
            }
            cairo_line_to(p.cr(), kWidth + 60, band);
            cairo_close_path(p.cr());
            p.fillGradient(Rgba::hex(0xf0f6ff), Rgba::hex(0x8aa4c4), 0, band);
            p.outline(Rgba::hex(0x4a6a8a), 1.5);
            // The pines are 24 wide and stand 14 to 22 apart, so they overlap into a closed row.
            for (double x = -10; x < kWidth + 20; x += rng.range(14, 22)) {
                const double hgt = rng.range(30, 46);
                cairo_move_to(p.cr(), x, band - hgt);
                cairo_line_to(p.cr(), x + 12, band);
                cairo_line_to(p.cr(), x - 12, band);
                cairo_close_path(p.cr());
                p.fillGradient(Rgba::hex(0x4a7a6a), Rgba::hex(0x22403a), band - hgt, band);
                p.outline(kOutline.withAlpha(0.8), 1.5);
                snowCap(p, x, band - hgt, 5, 9);
            }
            break;
        case 7:
            // The burning city: a red glow behind broken walls, smoke above.
            cairo_rectangle(p.cr(), 0, 0, kWidth, band + 6);
            p.fillGradient(Rgba::hex(0x2a0e08), Rgba::hex(0xc0501a), 0, band + 6);
            cairo_new_path(p.cr());
            for (double x = -10; x < kWidth; x += rng.range(40, 70)) {
                const double w = rng.range(36, 60), hgt = rng.range(18, band);
                cairo_move_to(p.cr(), x, band + 4);
                cairo_line_to(p.cr(), x, band - hgt);
                // The top edge goes in steps of 8, each point up to 14 lower than the full height,
                // which gives the broken walls.
                for (double bx = x; bx < x + w; bx += 8) cairo_line_to(p.cr(), bx + 8, band - hgt + rng.range(0, 14));
                cairo_line_to(p.cr(), x + w, band + 4);
                cairo_close_path(p.cr());
                p.fill(Rgba::hex(0x1a1210));
                p.outline(kOutline, 2);
                // About half the ruins show a window lit by fire. A second number is not needed,
                // since its place follows from the size.
                if (rng.unit() < 0.5) {
                    p.roundedRect(x + w * 0.3, band - hgt * 0.6, 7, 8, 1);
                    p.fill(Rgba::hex(0xff9a30));
                    cairo_new_path(p.cr());
                }
            }
            for (double x = 30; x < kWidth; x += rng.range(120, 200)) {
                for (int puff = 0; puff < 4; ++puff) {
                    // Each puff is 9 further right and 4 higher than the last, at 8, 4, 0 and -4,
                    // and larger, so the column spreads and leaves the picture at the top.
                    p.ellipse(x + puff * 9, 8 + puff * 2 - puff * 6.0, 14 + puff * 4, 9 + puff * 2);
                    p.fill(Rgba{0.15, 0.12, 0.12, 0.5});
                    cairo_new_path(p.cr());
                }
            }
            break;
        case 4:
            // A row of flat-topped houses, 44 to 70 wide at a step of 50 to 80. Some overlap and
            // others leave a gap, in which the ground shows.
            for (double x = 0; x < kWidth; x += rng.range(50, 80)) {
                const double hgt = rng.range(30, band), w = rng.range(44, 70);
                p.roundedRect(x, band - hgt, w, hgt + 4, 2);
                const Rgba wall = Rgba::hex(0x8a6a5a);
                p.fillGradient(wall.lighter(0.15), wall.darker(0.35), band - hgt, band);
                p.outline(kOutline, 2);
                for (double wx = x + 6; wx < x + w - 10; wx += 14) {
                    p.roundedRect(wx, band - hgt + 6, 8, 9, 1);
                    // About one window in five is lit. A number is drawn for each window, so the
                    // width of a house affects all that follows in the stream.
                    p.fill(rng.unit() < 0.2 ? Rgba::hex(0xffc860) : Rgba::hex(0x1a1a24));
                    cairo_new_path(p.cr());
                }
            }
            break;
        case 8:
            // The far shore across the water: cranes and a moored freighter.
            for (double x = 170; x < 620; x += rng.range(130, 180)) {
                // The loop goes on to 620 and draws its step numbers although nothing more is
                // painted. Ending it here would shift the stream and change the containers and the
                // obstacles.
                if (x > 440) continue;  // not behind the freighter
                cairo_move_to(p.cr(), x, 36);
                cairo_line_to(p.cr(), x + 4, 6);
                cairo_line_to(p.cr(), x + 8, 36);
                cairo_move_to(p.cr(), x - 14, 8);
                cairo_line_to(p.cr(), x + 40, 4);
                p.setColor(Rgba::hex(0x14283a));
                cairo_set_line_width(p.cr(), 3);
                cairo_stroke(p.cr());
            }
            cairo_move_to(p.cr(), 468, 30);
            cairo_line_to(p.cr(), 640, 30);
            cairo_line_to(p.cr(), 628, 46);
            cairo_line_to(p.cr(), 478, 46);
            cairo_close_path(p.cr());
            p.fill(Rgba::hex(0x1a2a3a));
            p.outline(kOutline, 1.5);
            // The ship's bridge, standing on the right end of the deck.
            p.roundedRect(590, 16, 34, 15, 2);
            p.fill(Rgba::hex(0x22364a));
            p.outline(kOutline, 1.5);
            // Four containers, at 484, 510, 536 and 562. The last ends at 584, just before the
            // bridge at 590.
            for (double cx = 484; cx < 580; cx += 26) {  // containers on deck
                p.roundedRect(cx, 20, 22, 11, 1);
                p.fill(Rgba::hex(rng.unit() < 0.5 ? 0x7a3a2a : 0x2a5a7a).darker(0.3));
                cairo_new_path(p.cr());
            }
            break;
        case 9:
            // The factory yard's far side: saw-tooth sheds and smoking stacks.
            for (double x = -10; x < kWidth; x += 24) {
                // Each shed rises straight to 18 at its left and slopes down to 30 at its right,
                // and the next starts where it ends, which gives the saw-tooth line.
                cairo_move_to(p.cr(), x, band);
                cairo_line_to(p.cr(), x, 18);
                cairo_line_to(p.cr(), x + 24, 30);
                cairo_line_to(p.cr(), x + 24, band);
                cairo_close_path(p.cr());
                p.fillGradient(Rgba::hex(0x6a6e74), Rgba::hex(0x3a3e44), 18, band);
                p.outline(kOutline, 1.5);
            }
            for (double x = 90; x < kWidth; x += rng.range(170, 260)) {
                p.roundedRect(x, 0, 14, band, 1);
                p.fillGradient(Rgba::hex(0x8a5a4a), Rgba::hex(0x4a2a22), 0, band);
                p.outline(kOutline, 1.5);
                cairo_rectangle(p.cr(), x, 8, 14, 4);
                p.fill(Rgba::hex(0xe8e8e0));
                cairo_new_path(p.cr());
                for (int puff = 0; puff < 3; ++puff) {
                    // The puffs drift to the right from the mouth of the stack, growing while
                    // their opacity falls from 0.55 to 0.43 and 0.31.
                    p.ellipse(x + 14 + puff * 12, 4 - puff * 2, 10 + puff * 3, 6 + puff);
                    p.fill(Rgba{0.6, 0.6, 0.62, 0.55 - puff * 0.12});
                    cairo_new_path(p.cr());
                }
            }
            break;
        case 10:
            // A church's black outline and bare trees beyond the iron fence.
            p.roundedRect(560, 6, 90, band, 1);
            p.fill(Rgba::hex(0x141a16));
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), 570, 6);
            // The tip of the spire lies 30 above the picture, so only its lower part is seen.
            cairo_line_to(p.cr(), 586, -30);
            cairo_line_to(p.cr(), 602, 6);
            cairo_close_path(p.cr());
            p.fill(Rgba::hex(0x141a16));
            cairo_new_path(p.cr());
            for (double x = 40; x < kWidth; x += rng.range(90, 150)) {
                // The position is passed over without ending the loop, so the trees to the right
                // of the gap are still drawn.
                if (x > 380 && x < 670) continue;  // clear of the church and the dead tree's cut-out
                cairo_move_to(p.cr(), x, band);
                cairo_line_to(p.cr(), x + 2, 8);
                cairo_line_to(p.cr(), x - 12, 0);
                cairo_move_to(p.cr(), x + 1, 18);
                cairo_line_to(p.cr(), x + 16, 4);
                p.setColor(Rgba::hex(0x141a16));
                cairo_set_line_width(p.cr(), 4);
                cairo_stroke(p.cr());
            }
            for (double x = 4; x < kWidth; x += 12) {
                cairo_move_to(p.cr(), x, band);
                cairo_line_to(p.cr(), x, band - 30);
                p.strokeOutlined(Rgba::hex(0x2a2a2e), 3, kOutline, 1.5);
                // The spearhead is drawn after its bar and covers the upper end.
                cairo_move_to(p.cr(), x - 3, band - 28);
                cairo_line_to(p.cr(), x, band - 36);
                cairo_line_to(p.cr(), x + 3, band - 28);
                p.fill(Rgba::hex(0x2a2a2e));
                cairo_new_path(p.cr());
            }
            // The cross rail goes on last, over all the bars.
            cairo_move_to(p.cr(), 0, band - 22);
            cairo_line_to(p.cr(), kWidth, band - 22);
            p.strokeOutlined(Rgba::hex(0x2a2a2e), 3, kOutline, 1.5);
            break;
        default: break;
    }
}

// The picture number must be 1 to 10, as it indexes the terrain table. One random stream runs
// through nearly all the steps, so a step that draws more or fewer numbers changes everything
// after it. The order is also the painting order, from the ground up to the foreground.
void battlefield(Painter& p, int picture, const std::string& sourceFolder) {
    const Terrain& terrain = kTerrains[picture];
    Rng rng("battlefield" + std::to_string(picture));
    groundTexture(p, terrain, rng);
    // Laid before the scattered seams of the docks, so those can cross the water's edge; the far
    // shore is added by the backdrop.
    if (picture == 8) {  // harbour: dark water beyond the docks
        cairo_rectangle(p.cr(), 0, 0, kWidth, 60);
        p.fillGradient(Rgba::hex(0x1a3a5a), Rgba::hex(0x2a5a7a), 0, 60);
        cairo_new_path(p.cr());
    }
    if (picture == 6) {  // swamp: pools of dark water
        // The pools lie under the roads, which are painted later and run across them.
        for (int i = 0; i < 6; ++i) {
            p.ellipse(rng.range(40, kWidth - 40), rng.range(120, kHeight - 40), rng.range(30, 60), rng.range(12, 22));
            p.fill(Rgba::hex(0x1e2e22).withAlpha(0.8));
            cairo_new_path(p.cr());
        }
    }
    // This list passes through the three steps that place props; the first two add to it and the
    // last only reads it.
    Taken taken;  // the foreground pieces first: nothing big is drawn behind them
    for (const design::Mask& mask : design::masks(picture - 1)) {
        taken.push_back({mask.x - mask.width / 2.0, toPixelY(mask.y) - mask.height / 2.0, double(mask.width), double(mask.height)});
    }
    // Before the scatter and the roads, so that both lie on the sand.
    if (picture == 2) dunes(p, terrain, taken, rng);
    scatter(p, terrain, rng);
    // Picture 3 reads corners_03_01.xml and routes_03_01.xml. routeFiles() builds the same names
    // and must be changed along with this.
    const std::string stem = twoDigits(picture) + "_01.xml";
    const auto routes = readRoutePaths(sourceFolder + "/misc/corners_" + stem, sourceFolder + "/misc/routes_" + stem);
    // The roads must be down before anything that stands beside them, or they would cover its
    // foot.
    paths(p, terrain, routes);
    // The biggest go first, while there is still room; the lane props then take the roadsides, and
    // the scattered ones what is left.
    anchors(p, terrain, picture, routes, rng, taken);
    laneProps(p, terrain, picture, routes, rng, taken);
    props(p, terrain, picture, routes, rng, taken);
    backdrop(p, picture, rng);
    // Late, so that no prop or backdrop hides an obstacle. What stops bullets has to be seen.
    for (const Box& box : obstaclesOf(picture)) obstacle(p, box, terrain.block, rng);
    // A line of shadow at the top, where the dead come out of the dark.
    cairo_rectangle(p.cr(), 0, 0, kWidth, 50);
    // Fades out at 50, a little below the backdrop's line, so its foot shows no hard edge.
    p.fillGradient(Rgba{0, 0, 0, 0.5}, Rgba{0, 0, 0, 0}, 0, 50);
    cairo_new_path(p.cr());
    // The pieces are drawn together on an empty layer, which is then laid over the field in one
    // go. They come after the shadow, so the shadow does not darken them and they match their
    // cut-outs.
    cairo_push_group(p.cr());
    foreground(p, picture);
    cairo_pop_group_to_source(p.cr());
    cairo_paint(p.cr());
}

// Shifts the field so that the upper left corner of this mask's box falls on (0, 0), then draws
// with the same code as the battlefield. That keeps the cut-out in line with the picture under it.
// Other pieces are drawn too, but away from the box.
void mask(Painter& p, int picture, const design::Mask& place) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), -(place.x - place.width / 2.0), -(toPixelY(place.y) - place.height / 2.0));
    foreground(p, picture);
    cairo_restore(p.cr());
}

void levelPreview(Painter& p, int picture, const std::string& sourceFolder) {
    // The field is made of fixed pixel positions, so it is drawn at full size and the finished
    // image is scaled.
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    {
        // The inner block ends the painter before its surface is used as a source.
        Painter big(full, kWidth, kHeight);
        battlefield(big, picture, sourceFolder);
    }
    // The larger ratio fills the target completely, and the overhang is cut equally on both sides.
    // For 200 x 200 the ratios are 0.25 and 0.417; the second gives a picture about 333 wide, of
    // which 67 is lost at each side.
    const double scale = std::max(p.width() / double(kWidth), p.height() / double(kHeight));
    cairo_save(p.cr());
    cairo_translate(p.cr(), (p.width() - kWidth * scale) / 2, (p.height() - kHeight * scale) / 2);
    cairo_scale(p.cr(), scale, scale);
    cairo_set_source_surface(p.cr(), full, 0, 0);
    cairo_paint(p.cr());
    cairo_restore(p.cr());
    // Releases the reference taken at creation. It comes after the paint, which still reads the
    // surface.
    cairo_surface_destroy(full);
}

// The picture on a map's selection tile: a framed view of a battlefield.
void mapTile(Painter& p, int picture, const std::string& sourceFolder) {
    const double w = p.width(), h = p.height();
    cairo_save(p.cr());
    // The clip rounds the corners of the preview, which would otherwise fill the whole tile.
    p.roundedRect(2, 2, w - 4, h - 4, 8);
    cairo_clip(p.cr());
    levelPreview(p, picture, sourceFolder);
    cairo_restore(p.cr());
    // Outlined after the restore, since the clip would cut off the outer half of the frame's line.
    p.roundedRect(2, 2, w - 4, h - 4, 8);
    p.outline(kOutline, 3);
}

// The offset is the length of the text before the digits: 9 for maps/map_, 13 for levels/level_
// and 11 for ui/map_img_. A changed prefix needs a changed offset.
int numberAfter(const std::string& name, std::size_t from) { return numberIn(name, from, 1, 10); }

void drawBattlefield(Painter& p, const ArtRequest& request) {
    const std::string& n = request.name;
    // Masks share the folder but begin with maps/mask_, so this test does not catch them.
    if (n.rfind("maps/map_", 0) == 0) return battlefield(p, numberAfter(n, 9), request.sourceFolder);
    if (n.rfind("levels/level_", 0) == 0) return levelPreview(p, numberAfter(n, 13), request.sourceFolder);
    if (n.rfind("ui/map_img_", 0) == 0) return mapTile(p, numberAfter(n, 11), request.sourceFolder);
    // Mask names carry no fixed meaning here; the design data is searched for the one that uses
    // this file, which also gives its place.
    for (int picture = 1; picture <= design::kBattlefields; ++picture) {
        for (const design::Mask& place : design::masks(picture - 1)) {
            if (n == place.picture) return mask(p, picture, place);
        }
    }
    fallbackArt().draw(p, request);
}

// Names the route files that a picture is drawn from, relative to the source folder. The first
// digits in the name give the number: levels/level_03.jpg leads to the files of 03_01.
std::vector<std::string> routeFiles(const std::string& name) {
    const std::size_t digits = name.find_first_of("0123456789");
    // A mask shows only foreground pieces, which do not depend on the routes. A name without
    // digits has no battlefield to look up.
    if (name.rfind("maps/mask_", 0) == 0 || digits == std::string::npos) return {};
    const std::string stem = name.substr(digits, 2) + "_01.xml";
    return {"misc/corners_" + stem, "misc/routes_" + stem};
}

}  // namespace

const ArtFamily& battlefieldArt() {
    // The three patterns cover the fields with their masks, the level previews and the map tiles,
    // and drawBattlefield() tells them apart again by prefix.
    static const ArtFamily family{"battlefields", {"maps/*", "levels/*", "ui/map_img_*"}, drawBattlefield, __FILE__, routeFiles};
    return family;
}

}  // namespace contentgen
