#pragma once

#include "game/ui/framework/DialogLayer.h"

namespace eng {
class Label;
}

// "Tap the screen to continue" over a paused battle: the first tap anywhere
// closes it (event 2) and goes no further. While the weapons screen is open
// over the battle, the battle switches taps off so that the overlay waits.
class TouchContinueLayer : public DialogLayer {
public:
    static constexpr char s_name[] = "TouchContinueLayer";
    static constexpr char s_tapText[] = "点击屏幕继续";
    static constexpr int kEventTouched = 2;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 204};
    static constexpr float kTextFontSize = 23.0f;
    static constexpr float kTextY = 150.0f;

    static TouchContinueLayer* create();

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    // What it holds, for its owner, the tests and the players to read.
    void setTapEnabled(bool value) { tapEnabled = value; }
    eng::Label* getTapLabel() const { return tapLabel; }

private:
    bool tapEnabled = true;
    eng::Label* tapLabel = nullptr;

    friend class eng::MakeAccess;
    TouchContinueLayer() : DialogLayer(s_name) {}
};
