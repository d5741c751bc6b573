#pragma once

#include <string>
#include <initializer_list>
#include <vector>

namespace contentgen {

// Where a board picture leaves room for text: rectangles in the picture's
// pixels from its top-left corner, clear of the frame, the title plate and
// the ornaments the game lays over the board. The generator draws the
// boards around these areas and the layout test holds every text on a board
// to them, so the two cannot drift apart.
struct PanelArea {
    double x, y, width, height;
};

struct PanelAreas {
    const char* picture;
    std::vector<PanelArea> areas;
};

constexpr PanelArea kRewardTitleArea{14, 66, 442, 62};
constexpr PanelArea kRewardNoteArea{14, 128, 442, 79};
constexpr PanelArea kTitlePlateArea{14, 8, 224, 50};
// The daily task and login award boards' title plate: the game centres the
// title about 50 points below the board's top.
constexpr PanelArea kBoardTitlePlateArea{164, 25, 232, 50};
// The dark square of a weapons list row (204 x 47) that holds the gun's or
// the bomb's picture, right of the name.
constexpr PanelArea kWeaponRowIconArea{100, 5, 43, 37};
// The weapons screen's detail board (560 x 330): the window that holds the
// big picture of the gun (280 x 190, centred 160 points from the board's left
// and 173 from its bottom), 3 points larger than the picture all round.
constexpr PanelArea kWeaponDetailWindow{17, 59, 286, 196};
// The battle HUD's plate of the gun in hand (204 x 47): the name on its
// left, the gun's picture to the right of it.
constexpr PanelArea kHudGunNameArea{8, 5, 136, 37};

inline const std::vector<PanelAreas>& allPanelAreas() {
    static const std::vector<PanelAreas> all = {
        // The message box: its whole plate inside the riveted rim.
        {"ui/alert_dialog.png", {{14, 14, 392, 209}}},
        // The reward boards (470 x 240): the game sets the title from 74
        // points below the top and the description from 130, the reward line
        // centred 202 down and the chain ornament under it. The title runs
        // on the dark plate above the note; the description and the reward
        // line share the light note, which ends where the chain hangs.
        {"ui/dialog_bg_02.png", {kRewardTitleArea, kRewardNoteArea}},
        // The reward boards' title plate: its caption sits 31 points down.
        {"ui/title_bg.png", {kTitlePlateArea}},
        // The result board's plate inside the rim.
        {"ui/dialog_game_result.png", {{16, 16, 298, 325}}},
        // The daily task and login award boards (560 x 340): the title on
        // the orange plate at the top, the rest on the plate under it.
        {"ui/bg_alert.png", {kBoardTitlePlateArea, {16, 77, 528, 244}}},
        // The weapons screen's detail board, its plate from x 26.
        {"ui/weapon_detail.png", {{28, 16, 516, 295}}},
    };
    return all;
}

inline const PanelAreas* panelAreas(const std::string& picture) {
    for (const PanelAreas& panel : allPanelAreas()) {
        if (picture == panel.picture) return &panel;
    }
    return nullptr;
}

}  // namespace contentgen
