#pragma once

#include "game/ui/framework/BaseUILayer.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng

// The loading screen. Its owner drives the bar; when the bar reaches 100 the
// bar gives way to a blinking "tap to continue" and the layer reports 2, and
// the next tap reports 1. Touches before that are swallowed.
class LoadingLayer : public BaseUILayer {
public:
    static constexpr char s_name[] = "LoadingLayer";
    static constexpr char s_tapText[] = "点击屏幕继续";
    static constexpr int kEventTapped = 1;
    static constexpr int kEventLoaded = 2;
    // The bar moves at 30 ms per percent.
    static constexpr float kSecondsPerPercent = 0.03f;
    static constexpr float kTapFontSize = 23.0f;
    static constexpr float kTapFadeOutSeconds = 0.7f;
    static constexpr float kTapFadeInSeconds = 0.2f;

    static LoadingLayer* create();

    LoadingLayer() : BaseUILayer(s_name) {}

    bool init() override;
    void setProgress(int percent);
    // Animates the bar from where it is; reaching 100 calls onLoadingFinish.
    void animToProgress(int percent);
    void onLoadingFinish();
    bool onTouchBegan(const eng::Touch& touch) override;

    // What it holds, for its owner, the tests and the players to read.
    eng::ProgressTimer* getBar() const { return bar; }
    eng::Sprite* getBarBackground() const { return barBackground; }
    eng::Label* getTapLabel() const { return tapLabel; }

protected:
    void onBeforeShow() override;
    void onAfterShow() override;
    void onBeforeHide() override;

private:
    eng::Label* tapLabel = nullptr;
    eng::Sprite* barBackground = nullptr;
    eng::ProgressTimer* bar = nullptr;
};
