#pragma once

#include "game/ui/framework/BaseUILayer.h"

namespace eng {
class Sprite;
}

// The opening picture, or two of them with splash type 1, faded in. It
// reports 1 when fully shown; the owner waits and calls resLoadEnd, which
// fades the last picture out and reports 0. It takes no touches.
class SplashLayer : public BaseUILayer {
public:
    static constexpr int kEventFaded = 0;
    static constexpr int kEventShownFully = 1;

    static constexpr float kFadeInSeconds = 0.6f;
    static constexpr float kFadeOutSeconds = 0.6f;
    static constexpr float kPauseSeconds = 0.2f;
    // With two pictures the first stays this long before fading out; the
    // second appears when the first has gone.
    static constexpr float kFirstStaySeconds = 4.0f;
    static constexpr float kSecondDelaySeconds = 5.2f;

    static SplashLayer* create();

    bool init() override;
    void onLoadRes();
    void resLoadEnd();
    void onSplashEnd();

    // What it holds, for its owner, the tests and the players to read.
    eng::Sprite* getLastSplash() const { return lastSplash; }

private:
    // Stays on screen until resLoadEnd fades it out.
    eng::Sprite* lastSplash = nullptr;

    eng::Sprite* addPicture(const char* file);
    void buildOnePicture();
    void buildTwoPictures();
};
