/*
 * Fades in one or two opening pictures as timed action sequences and reports to the owner at two
 * points. init picks the variant from the configuration; both store the final picture in
 * lastSplash and end in onLoadRes. The layer then stays as it is until the owner calls resLoadEnd,
 * whose fade ends in onSplashEnd.
 */
#include "game/ui/screens/SplashLayer.h"

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {
// Any other configured value selects the single picture.
constexpr int kSplashTypeTwoPictures = 1;
}

SplashLayer* SplashLayer::create() { return eng::make<SplashLayer>(); }

bool SplashLayer::init() {
    if (!BaseUILayer::init()) return false;
    if (GameManager::s_cfgInts[0] == kSplashTypeTwoPictures) {
        buildTwoPictures();
    } else {
        buildOnePicture();
    }
    return true;
}

eng::Sprite* SplashLayer::addPicture(const char* file) {
    eng::Sprite* picture = UiFactory::sprite(file, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Starts transparent because both variants bring the picture in with a fade to 255.
    picture->setOpacity(0);
    addChild(picture);
    return picture;
}

void SplashLayer::buildOnePicture() {
    lastSplash = addPicture(Res::background::s_splash);
    // The owner hears of it after 0.6 + 0.2 = 0.8 s.
    lastSplash->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeInSeconds, 255),
                                                eng::DelayTime::create(kPauseSeconds),
                                                eng::CallFunc::create([this] { onLoadRes(); })));
}

void SplashLayer::buildTwoPictures() {
    eng::Sprite* first = addPicture(Res::background::s_splash1);
    first->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeInSeconds, 255),
                                           eng::DelayTime::create(kFirstStaySeconds),
                                           eng::FadeTo::create(kFadeOutSeconds, 0), eng::Hide::create()));
    lastSplash = addPicture(Res::background::s_splash2);
    lastSplash->setVisible(false);
    // The first picture takes 0.6 + 4.0 + 0.6 = 5.2 s, which is exactly this delay, so a change to
    // one of those times must be carried over to kSecondDelaySeconds. The report follows at 5.2 +
    // 0.6 + 0.2 = 6.0 s.
    lastSplash->runAction(eng::Sequence::create(
        eng::DelayTime::create(kSecondDelaySeconds), eng::Show::create(), eng::FadeTo::create(kFadeInSeconds, 255),
        eng::DelayTime::create(kPauseSeconds), eng::CallFunc::create([this] { onLoadRes(); })));
}

void SplashLayer::onLoadRes() { sendEvent(kEventShownFully); }

// Call this after kEventShownFully: it does not stop the opening sequence, so an earlier call
// would have two fades working on one picture.
void SplashLayer::resLoadEnd() {
    lastSplash->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeOutSeconds, 0),
                                                eng::DelayTime::create(kPauseSeconds),
                                                eng::CallFunc::create([this] { onSplashEnd(); })));
}

void SplashLayer::onSplashEnd() { sendEvent(kEventFaded); }
