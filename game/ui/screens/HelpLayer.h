#pragma once

#include "game/ui/framework/BaseUILayer.h"

namespace eng {
class MenuItem;
}

// A page that explains the game with one picture of text, and a back button
// that reports 0.
class HelpLayer : public BaseUILayer {
public:
    static constexpr int kEventBack = 0;

    static HelpLayer* create();

    bool init() override;
    void onBackSelected(eng::MenuItem* item);
};
