/*
 * Shows a blinking line of text on a dimmed layer and turns a touch into a single "go on" event.
 */
#include "game/ui/dialogs/TouchContinueLayer.h"

#include "game/core/Res.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"

namespace {

constexpr float kFadeOutSeconds = 0.7f;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

TouchContinueLayer* TouchContinueLayer::create() { return eng::make<TouchContinueLayer>(); }

bool TouchContinueLayer::init() {
    if (!initWithColor(kDefaultColor)) return false;
    tapLabel = eng::Label::create(s_tapText, Res::font::s_default, kTextFontSize);
    tapLabel->setColor(Res::color::s_default);
    tapLabel->setAnchorPoint({0.5f, 0.5f});
    tapLabel->setPosition(eng::Director::instance().designSize().width / 2, kTextY);
    // Fades out slowly and back quickly, a 0.9 s blink that runs for as long as the label lives.
    tapLabel->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeOut::create(kFadeOutSeconds), eng::FadeIn::create(kFadeInSeconds))));
    addChild(tapLabel);
    return true;
}

bool TouchContinueLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    // Returning false leaves the touch unclaimed while taps are off or the layer is hidden.
    if (!tapEnabled || !isVisible()) return false;
    const eng::Ref<TouchContinueLayer> keepAlive(this);
    // Hidden first, so the listener acts with the overlay already closed; keepAlive keeps the
    // object valid for sendEvent().
    hide();
    sendEvent(kEventTouched);
    return true;
}
