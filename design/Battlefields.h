#pragma once

#include <vector>

// Design data that the game and the content generator both build on, kept
// in one place so that what a picture shows and what the game does with it
// cannot drift apart. Plain values only: the content tools may include
// this, but nothing of the game or the engine.
namespace design {

// A rectangle in design coordinates (800 x 480): its lower-left corner and
// its size, the origin at the bottom left.
struct Box {
    float x, y, w, h;
    bool operator==(const Box&) const = default;
};

inline constexpr int kBattlefields = 10;

// The rectangles that stop bullets on each battlefield (0-9; none for any
// other): the game tests bullets against them, the content generator draws
// the battlefield's walls, fences and rocks exactly on them. The three
// battlefields without obstacles let bullets fly through the whole field.
inline const std::vector<Box>& obstacles(int battlefield) {
    static const std::vector<Box> kByBattlefield[kBattlefields] = {
        {{266, 251, 24, 13}, {288, 244, 24, 13}, {320, 246, 31, 12}, {350, 249, 26, 10}, {374, 259, 29, 10},
         {401, 264, 26, 11}, {426, 277, 30, 13}, {454, 286, 21, 11}, {472, 298, 23, 11}, {491, 312, 34, 11},
         {523, 320, 22, 14}, {543, 331, 24, 10}, {564, 345, 17, 11}, {579, 357, 20, 12}, {596, 370, 14, 13},
         {609, 383, 21, 12}, {619, 386, 16, 13}, {632, 410, 12, 10}, {641, 421, 97, 12}, {736, 373, 23, 50},
         {756, 361, 44, 10}},
        {{221, 312, 25, 13}, {271, 293, 20, 13}, {244, 301, 28, 13}, {290, 299, 20, 11}, {299, 312, 10, 21},
         {304, 335, 15, 13}, {318, 345, 16, 12}, {349, 360, 10, 49}, {582, 298, 27, 16}, {608, 287, 20, 17},
         {626, 277, 26, 14}, {650, 292, 10, 24}, {659, 307, 10, 25}, {667, 331, 11, 33}, {677, 358, 11, 45},
         {672, 133, 20, 21}, {691, 122, 26, 12}, {716, 118, 36, 12}, {751, 113, 42, 15}},
        {{131, 93, 52, 16}, {182, 104, 19, 17}, {200, 115, 21, 17}, {219, 128, 29, 19}, {235, 149, 14, 9},
         {243, 160, 15, 15}, {255, 174, 14, 22}, {267, 184, 13, 31}, {273, 214, 12, 53}, {276, 264, 91, 11},
         {309, 330, 20, 10}, {328, 342, 28, 13}},
        {{0, 135, 50, 15}, {48, 123, 62, 11}, {108, 128, 27, 10}, {132, 136, 50, 13}, {180, 140, 33, 13},
         {207, 154, 13, 21}, {218, 171, 19, 13}, {231, 185, 18, 14}, {243, 200, 21, 14}},
        {{302, 248, 19, 11}, {319, 256, 40, 10}, {346, 229, 13, 25}, {357, 227, 36, 11}, {391, 237, 30, 9},
         {419, 233, 9, 31}, {426, 266, 10, 35}},
        {{341, 339, 9, 28}, {347, 328, 27, 9}, {372, 320, 60, 11}, {430, 327, 11, 46}},
        {},
        {},
        {},
        {{192, 192, 20, 40}, {209, 200, 40, 14}, {247, 183, 34, 14}, {281, 163, 43, 16}, {323, 138, 68, 22},
         {389, 142, 18, 44}},
    };
    static const std::vector<Box> kNone;
    return battlefield >= 0 && battlefield < kBattlefields ? kByBattlefield[battlefield] : kNone;
}

// A foreground mask: a cut-out of the battlefield picture that the battle
// lays above the zombies so that they walk behind a tree or a building.
// The picture is width x height pixels; the battle centres it on (x, y)
// in design coordinates.
struct Mask {
    const char* picture;
    float x, y;
    int width, height;
};

// The masks of each battlefield (0-9; none for any other), in the order the
// battle adds them: the game places their pictures, the content generator
// draws them as the cut-outs of the battlefield at those places.
inline const std::vector<Mask>& masks(int battlefield) {
    static const std::vector<Mask> kByBattlefield[kBattlefields] = {
        {{"maps/mask_01_01.png", 21, 168, 42, 96}},
        {{"maps/mask_02_01.png", 45, 415, 90, 130}, {"maps/mask_02_02.png", 21, 153, 42, 110}},
        {},
        {{"maps/mask_05_01.png", 770, 332, 60, 124}},
        {},
        {},
        {},
        {{"maps/mask_08_01.png", 62, 454, 124, 52}, {"maps/mask_08_02.png", 396, 408, 124, 80},
         {"maps/mask_08_03.png", 726, 448, 148, 64}},
        {{"maps/mask_09_02.png", 687, 455, 140, 50}},
        {{"maps/mask_10_01.png", 459, 405, 130, 90}},
    };
    static const std::vector<Mask> kNone;
    return battlefield >= 0 && battlefield < kBattlefields ? kByBattlefield[battlefield] : kNone;
}

}  // namespace design
