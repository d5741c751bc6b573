#pragma once

#include <array>

#include "game/ui/framework/DialogLayer.h"

class AwardNode;

namespace eng {
class MenuItem;
}

// The daily login award board: seven day tiles with the due one
// highlighted, and a button that takes the award (event 1). The main menu
// grants the gold; the board closes itself.
class AwardLayer : public DialogLayer {
public:
    static constexpr char s_name[] = "AwardLayer";
    static constexpr int kEventGetAward = 1;
    static constexpr int kDays = 7;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 204};

    // The award day due at this start (1..7), or 0; moves the stored
    // streak on.
    static int checkLoginDay();
    static AwardLayer* create();

    bool init() override;
    // Highlights the tile of the day; days outside 1..7 highlight nothing.
    void setDayCur(int day);
    void onGetAwardSelected(eng::MenuItem* item);

    // What it holds, for its owner, the tests and the players to read.
    const std::array<AwardNode*, 7>& getDayNodes() const { return dayNodes; }

private:
    std::array<AwardNode*, kDays> dayNodes{};
    bool hideOnGet = true;

    friend class eng::MakeAccess;
    AwardLayer() : DialogLayer(s_name) {}
};
