#pragma once

#include "game/ui/framework/BaseUILayer.h"

namespace eng {
class Node;
}

// The comic intro before the first level: two strips of three panels that
// slide in one after the other. The first viewing must be watched to the
// end (event 1); on later viewings a touch skips it (event 0).
class ComicsLayer : public BaseUILayer {
public:
    static constexpr char s_name[] = "ComicsLayer";
    static constexpr char s_keyShowed[] = "comics_showed";
    static constexpr int kEventSkipped = 0;
    static constexpr int kEventFinished = 1;
    static constexpr int kStepCount = 8;
    // stepMode while steps remain, and once none do.
    static constexpr int kModeRunning = 2;
    static constexpr int kModeDone = 0;
    static constexpr float kSlideSeconds = 0.2f;

    static ComicsLayer* create();

    ComicsLayer() : BaseUILayer(s_name) {}

    // Marks the intro as seen and starts the steps.
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    // The table of steps: seconds to wait before a step, whether it exists,
    // and what it does on `parent`.
    static float delayOfStep(ComicsLayer* layer, int step);
    static int actionOfStep(ComicsLayer* layer, int step);
    static void onStep(ComicsLayer* layer, eng::Node* parent, int step);

    // Two halves that hand the timer to each other, so that a one-shot
    // timer is never armed again from inside its own call-back.
    void setupComicsAction1();
    void comicsDelay1();
    void onComics1(float dt);
    void setupComicsAction2();
    void comicsDelay2();
    void onComics2(float dt);
    void onActionEnd();

    // What it holds, for its owner, the tests and the players to read.
    bool isAnimating() const { return animating; }
    bool isSkippable() const { return skippable; }
    int getStep() const { return step; }
    int getStepMode() const { return stepMode; }

protected:
    void onAfterShow() override;
    void onBeforeHide() override;

private:
    bool animating = false;
    int step = 0;
    int stepMode = kModeDone;
    bool skippable = false;

    void slidePanel(eng::Node* parent, const char* file, const eng::Vec2& from, const eng::Vec2& to);
    void runStep();
    // Sets stepMode from the next step; whether there is one.
    bool stepsRemain();
    // Runs `then` after the next step's delay, or at once without one.
    void waitForStep(void (ComicsLayer::*then)(float));
};
