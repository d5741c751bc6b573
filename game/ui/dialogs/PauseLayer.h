#pragma once

#include "game/ui/framework/DialogLayer.h"

namespace eng {
class MenuItem;
}

// The battle's pause menu: continue, retry and exit. It plays no sound of
// its own; the battle clicks for every event it gets from it.
class PauseLayer : public DialogLayer {
public:
    static constexpr char s_name[] = "PauseLayer";
    static constexpr int kEventContinue = 2;
    static constexpr int kEventRetry = 3;
    static constexpr int kEventExit = 4;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 204};

    static PauseLayer* create();

    bool init() override;
    void onContinueSelected(eng::MenuItem* item);
    void onRetrySelected(eng::MenuItem* item);
    void onExitSelected(eng::MenuItem* item);

    // What it holds, for its owner, the tests and the players to read.
    bool isHideOnSelect() const { return hideOnSelect; }
    void setHideOnSelect(bool value) { hideOnSelect = value; }

private:
    // Hide before sending a button's event.
    bool hideOnSelect = true;

    friend class eng::MakeAccess;
    PauseLayer() : DialogLayer(s_name) {}

    void menuItemSelected(int id);
};
