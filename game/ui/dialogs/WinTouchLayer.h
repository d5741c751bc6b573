#pragma once

#include <array>

#include "game/ui/framework/DialogLayer.h"

namespace eng {
class Sprite;
}

// The gift game after a won level: eight gifts drop in, and once they have
// landed the player taps the marked area. Taps 3, 6 and 9 each open a gift
// worth 10 gold (event 2, value 10, the gold already saved); tap 12 closes
// the dialog (event 1) so that the battle shows the result.
class WinTouchLayer : public DialogLayer {
public:
    static constexpr char s_name[] = "WinTouchLayer";
    static constexpr int kEventFinished = 1;
    static constexpr int kEventGift = 2;
    static constexpr int kGifts = 8;
    static constexpr int kGiftGolden = 10;
    static constexpr int kTapsPerGift = 3;
    static constexpr int kLastGiftTap = 9;
    static constexpr int kClosingTap = 12;
    static constexpr float kLandingSeconds = 0.8f;
    static constexpr eng::Color4B kDefaultColor{255, 255, 255, 0};
    static constexpr eng::Rect kTapRect{400.0f, 40.0f, 200.0f, 140.0f};

    static WinTouchLayer* create();

    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;
    void onSetCanTouch(float dt);

    // What it holds, for its owner, the tests and the players to read.
    bool isCanTouch() const { return canTouch; }
    eng::Sprite* getFingerSprite() const { return fingerSprite; }
    const std::array<eng::Sprite*, 8>& getGifts() const { return gifts; }
    int getTapCount() const { return tapCount; }
    const eng::Rect& getTapRect() const { return tapRect; }
    int getTrackedTouchId() const { return trackedTouchId; }

protected:
    friend class eng::MakeAccess;
    void onBeforeShow() override;

private:
    // A collected gift's entry becomes null.
    std::array<eng::Sprite*, kGifts> gifts{};
    eng::Sprite* fingerSprite = nullptr;
    bool canTouch = false;
    eng::Rect tapRect = kTapRect;
    int trackedTouchId = kNoTouch;
    // The number the next counted tap gets.
    int tapCount = 1;

    static constexpr int kNoTouch = -1;

    WinTouchLayer() : DialogLayer(s_name) {}

    void countTap();
    void openGift();
};
