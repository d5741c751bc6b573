/*
 * Shows a progress bar and then a blinking prompt, and uses the prompt's visibility as the state
 * that decides whether a touch is reported. The owner sets the bar at once or animates it; an
 * animation to 100 ends by swapping the bar for the prompt. Touch handling is on only between the
 * end of showing and the start of hiding.
 */
#include "game/ui/screens/LoadingLayer.h"

#include <algorithm>

#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {
constexpr float kFull = 100.0f;
constexpr int kBarActionTag = 1;
}  // namespace

LoadingLayer* LoadingLayer::create() { return eng::make<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!BaseUILayer::init()) return false;
    addChild(UiFactory::sprite(Res::background::s_loading, {0.0f, 0.0f}, {0.0f, 0.0f}));

    tapLabel = eng::Label::create(s_tapText, Res::font::s_default, kTapFontSize);
    tapLabel->setColor(Res::color::s_default);
    tapLabel->setAnchorPoint({0.5f, 0.5f});
    tapLabel->setPosition(eng::Director::instance().designSize().width / 2, 45.0f);
    // The blink repeats every 0.7 + 0.2 = 0.9 s and is independent of the label's visibility,
    // which alone marks the end of loading.
    tapLabel->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeOut::create(kTapFadeOutSeconds), eng::FadeIn::create(kTapFadeInSeconds))));
    addChild(tapLabel);

    barBackground = UiFactory::sprite(Res::ui::s_loading_bg);
    barBackground->setPosition(400.0f, 47.0f);
    addChild(barBackground);

    bar = Utils::leftToRightBar(Res::ui::s_loading_prg, 0.0f);
    bar->setPosition(166.0f, 32.0f);
    barBackground->addChild(bar);
    return true;
}

void LoadingLayer::onBeforeShow() {
    barBackground->setVisible(true);
    tapLabel->setVisible(false);
}

void LoadingLayer::onAfterShow() { setTouchEnabled(true); }

void LoadingLayer::onBeforeHide() { setTouchEnabled(false); }

// Even 100 set this way does not finish the loading, and a finish still pending from
// animToProgress is dropped with the stopped action.
void LoadingLayer::setProgress(int percent) {
    bar->stopActionByTag(kBarActionTag);
    bar->setPercentage(static_cast<float>(percent));
}

void LoadingLayer::animToProgress(int percent) {
    // A new target replaces the one the bar was still heading for, so two
    // animations never pull the bar both ways.
    bar->stopActionByTag(kBarActionTag);
    const float current = bar->percentage();
    const float target = std::clamp(static_cast<float>(percent), 0.0f, kFull);
    // Time follows distance: 40 to 100 takes 60 * 0.03 = 1.8 s. A target below the current value
    // gives 0 s, so the bar drops back without a slide.
    const float seconds = std::max(0.0f, (target - current) * kSecondsPerPercent);
    eng::FiniteTimeAction* move = eng::ProgressFromTo::create(seconds, current, target);
    eng::Action* action = move;
    // This tests the unclamped percent, so 120 moves the bar to 100 and still finishes.
    if (percent >= kFull) {
        action = eng::Sequence::create(move, eng::CallFunc::create([this] { onLoadingFinish(); }));
    }
    // The tag goes on the whole sequence, so stopping it cancels the finish call together with the
    // movement.
    action->setTag(kBarActionTag);
    bar->runAction(action);
}

void LoadingLayer::onLoadingFinish() {
    barBackground->setVisible(false);
    tapLabel->setVisible(true);
    sendEvent(kEventLoaded);
}

bool LoadingLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    if (tapLabel->isVisible()) sendEvent(kEventTapped);
    return true;
}
