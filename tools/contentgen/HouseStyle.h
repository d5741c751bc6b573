#pragma once

#include <initializer_list>
#include <string>

#include "tools/contentgen/Painter.h"

namespace contentgen {

// The game's look, shared by every family: chunky rounded shapes with a dark
// brown outline, a light top edge, a soft shadow, and warm gold captions.
namespace house {

const Rgba kOutline = Rgba::hex(0x2a1607);
const Rgba kGold = Rgba::hex(0xffd23c);
const Rgba kOrange = Rgba::hex(0xf08a1c);
const Rgba kGreen = Rgba::hex(0x5fb832);
const Rgba kRed = Rgba::hex(0xd63a2a);
const Rgba kBlue = Rgba::hex(0x3a86d6);
const Rgba kSteel = Rgba::hex(0x5d6f7e);
const Rgba kWood = Rgba::hex(0x8a5a2e);

// The gunner's uniform, alike whether he is seen from the front (comics,
// results) or from above at the wall (the battle).
const Rgba kUniformShirt = Rgba::hex(0xb09868);
const Rgba kUniformVest = Rgba::hex(0x3e5a34);
const Rgba kUniformHelmet = Rgba::hex(0x5f7a3c);
const Rgba kUniformGlove = Rgba::hex(0x2e2a26);
// His red scarf: what picks him out from the olive field and the zombies.
const Rgba kUniformScarf = Rgba::hex(0xd8362a);

// A row of the weapons list is a 204 x 47 picture whose plate lies only
// between these columns: the list's lock, equip flag and selection frame are
// placed around that plate.
constexpr double kWeaponRowLeft = 24, kWeaponRowRight = 146;

struct Point {
    double x, y;
};

// The battle gunner's bare skin, and where his hands hold the gun in his
// points (x right, y up from the point the game turns him about): the body
// drawings bring his arms there, the gun frames draw his hands on the gun
// there, over it, as the gun lies over him.
const Rgba kUniformSkin = Rgba::hex(0xd8a27a);
constexpr Point kGunnerRightHand{2, 70};
constexpr Point kGunnerLeftHand{-5, 91};
// A hand round the gun, seen from above in points with y up: bare knuckles
// over a dark fingerless glove, so that it reads as a hand and not as a
// knob of the gun.
void gunnerHand(Painter& p, Point at);
// Paints a drawn figure (a group's pattern) over a pale rim `rim` wide and,
// when `edge` is above 0, a dark house outline `edge` wide round its whole
// shape, so that it stands out on light and dark ground alike.
void silhouetted(Painter& p, cairo_pattern_t* figure, double rim, double edge);

TextStyle caption(double size);
// A big title: gold fill with a thick outline.
TextStyle title(double size);

// A capsule button filling the picture; pressed buttons sit lower and darker.
void button(Painter& p, const std::string& caption, const Rgba& color, bool pressed);
// A round button with room for an icon; answers nothing, the caller draws the icon
// centred at (w/2, h/2 + pressed offset).
void roundButton(Painter& p, const Rgba& color, bool pressed);
// What a board is made of. Every board has the house build (an outlined rim
// with a lit top, a bevelled dark plate let into it, rivets in the corners);
// the material tells the kinds of board apart at a glance while the plate
// stays dark enough for the light texts the game sets on it.
enum class Grain { Plain, Brushed, Tread, Wood, Canvas, Felt };
struct Material {
    Rgba rim;
    Rgba plate;
    Rgba rivet;
    Grain rimGrain;
    Grain plateGrain;
    // A thin line of this colour just inside the plate's edge (alpha 0: none).
    Rgba inlay;
    // Metal caps over the four corners of the rim (alpha 0: rivets only).
    Rgba cornerCaps;
};
// Message boxes (the exit question, the shop's notices, the lottery's prize):
// blue steel, brushed.
const Material kMessageSteel{Rgba::hex(0x6f8496), Rgba::hex(0x1c2836), Rgba::hex(0xd8dee4), Grain::Plain,
                             Grain::Brushed, Rgba::hex(0x9fb4c8, 0.45), Rgba::hex(0xb8c4ce)};
// The weapons screen: gunmetal with a tread-plate rim, like the wall's plating.
const Material kArmoury{Rgba::hex(0x59636c), Rgba::hex(0x181d22), Rgba::hex(0xc8ccd0), Grain::Tread, Grain::Plain,
                        Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0}};
// The reward boards: polished bronze with a gold inlay round a wine-dark plate.
const Material kTrophyBronze{Rgba::hex(0xb8803c), Rgba::hex(0x2c1a1c), Rgba::hex(0xffe08a), Grain::Brushed,
                             Grain::Plain, Rgba::hex(0xffd23c, 0.7), Rgba{0, 0, 0, 0}};
// The result board: a walnut medal case with brass corners and a navy felt.
const Material kMedalCase{Rgba::hex(0x8a5630), Rgba::hex(0x18203a), Rgba::hex(0xffd870), Grain::Wood, Grain::Felt,
                          Rgba::hex(0xd8a848, 0.55), Rgba::hex(0xe0b050)};
// The daily tasks and the login award: an olive-drab field board of canvas
// with brass rivets.
const Material kFieldBoard{Rgba::hex(0x6e7a3e), Rgba::hex(0x1e2616), Rgba::hex(0xf0cc6a), Grain::Plain,
                           Grain::Canvas, Rgba::hex(0xb8c878, 0.35), Rgba{0, 0, 0, 0}};
// Level frames, map bases and the day tiles: the plain steel of the menus.
const Material kMenuSteel{kSteel, Rgba::hex(0x1f2a33), Rgba::hex(0xeeeeee), Grain::Plain, Grain::Plain,
                          Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0}};

// A framed board (dialogs, panels) of the material; `rimWidth` 0 lets the
// board's size choose the rim.
void board(Painter& p, double x, double y, double w, double h, const Material& material, double rimWidth = 0);
// A horizontal bar across the whole picture (screen top and bottom bars).
void bar(Painter& p, const Rgba& color, bool edgeAtTop);
// A limb (or any bent line) through the points, stroked with the house outline.
void limb(Painter& p, std::initializer_list<Point> points, double width, const Rgba& color);
// A padlock centred at (cx, cy) with the given height.
void padlock(Painter& p, double cx, double cy, double height);
// A gold coin centred at (cx, cy).
void coin(Painter& p, double cx, double cy, double radius);
// The radiation sign: a disc of `fill` with three dark blades and a hub.
void radiationSign(Painter& p, double cx, double cy, double radius, const Rgba& fill);
// A five-pointed star.
void star(Painter& p, double cx, double cy, double outer, double inner, const Rgba& fill);

}  // namespace house

}  // namespace contentgen
