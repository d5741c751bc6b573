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
// A framed board (dialogs, panels): riveted steel rim, dark inner plate.
void board(Painter& p, double x, double y, double w, double h, const Rgba& rim, const Rgba& plate);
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
