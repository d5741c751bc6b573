#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "game/ui/framework/DialogLayer.h"

class IGuideListener;

namespace eng {
class Label;
class Layer;
class Sprite;
}  // namespace eng

// The tutorial overlay: a dark veil over the paused battle that swallows
// every touch. A tap that starts and ends inside `touchArea` completes a
// step; the listener then draws the next one into `content` and says
// whether the guide is over, and a finished guide hides itself. The tag
// says which guide it is.
class GuideLayer : public DialogLayer {
public:
    static constexpr int kTagWeaponSwitch = 8;
    static constexpr int kTagRocket = 9;
    static constexpr int kTagNuclear = 10;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 100};
    // Where a tap counts before the listener says: nowhere.
    static constexpr eng::Rect kNoArea{-10.0f, -10.0f, 0.0f, 0.0f};

    static GuideLayer* create();

    // The pieces the guides are drawn from. The circle around a button runs
    // its five pictures for ever, frameSeconds each; 0 keeps it still.
    static eng::Sprite* createCircle(const eng::Vec2& position, float frameSeconds);
    // A finger pressing in place, its two pictures frameSeconds each.
    static eng::Sprite* createFinger(const eng::Vec2& position, float frameSeconds);
    // A finger that presses at `from`, drags to `to` in moveSeconds and
    // starts again from `from`, for ever.
    static eng::Sprite* createDraggingFinger(const eng::Vec2& from, const eng::Vec2& to, float frameSeconds,
                                             float moveSeconds);
    // A line of the guide's text in the game's font and colour.
    static eng::Label* createText(const std::string& text, float fontSize, const eng::Vec2& anchor,
                                  const eng::Vec2& position);

    bool init() override;
    // Draws step 0 through the listener; a null listener draws nothing.
    void guideBegin(IGuideListener* listener);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    // What it holds, for its owner, the tests and the players to read.
    bool isAutoHide() const { return autoHide; }
    bool isBeganInside() const { return beganInside; }
    eng::Layer* getContent() const { return content; }
    IGuideListener* getGuideListener() const { return guideListener; }
    int getStep() const { return step; }
    const eng::Rect& getTouchArea() const { return touchArea; }
    const std::vector<int>& getTouches() const { return touches; }
    void setAutoHide(bool value) { autoHide = value; }
    void setTouchArea(const eng::Rect& value) { touchArea = value; }

private:
    // The id of the followed touch; never more than one.
    std::vector<int> touches;
    bool beganInside = false;
    IGuideListener* guideListener = nullptr;
    eng::Rect touchArea = kNoArea;
    // Steps completed.
    int step = 0;
    eng::Layer* content = nullptr;
    bool autoHide = true;

    friend class eng::MakeAccess;
    GuideLayer() = default;

    bool isFollowed(const eng::Touch& touch) const;
    void nextStep();
};
