/*
 * Runs a guide as a series of steps that a listener draws and that taps advance. guideBegin asks
 * the listener for the current step. After that, a followed touch that starts and ends inside the
 * touch area makes nextStep empty the content and ask for the following step. The listener sets
 * that area through a reference, so its answer decides where the next tap counts.
 */
#include "game/battle/world/GuideLayer.h"

#include <algorithm>

#include "game/battle/world/IGuideListener.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr int kCircleFrames = 5;
constexpr int kFingerFrames = 2;

}  // namespace

GuideLayer* GuideLayer::create() { return eng::make<GuideLayer>(); }

bool GuideLayer::init() {
    if (!initWithColor(kDefaultColor)) return false;
    content = eng::Layer::create();
    content->setPosition(0.0f, 0.0f);
    addChild(content);
    return true;
}

eng::Sprite* GuideLayer::createCircle(const eng::Vec2& position, float frameSeconds) {
    eng::Sprite* circle = UiFactory::sprite(Res::guide::s_tutorial_circle_0);
    circle->setPosition(position);
    if (frameSeconds > 0.0f) {
        circle->runAction(UiFactory::foreverAnimation(Res::guide::s_tutorial_circle_x, frameSeconds, kCircleFrames, 0));
    }
    return circle;
}

eng::Sprite* GuideLayer::createFinger(const eng::Vec2& position, float frameSeconds) {
    return UiFactory::tappingFinger(position, frameSeconds);
}

eng::Sprite* GuideLayer::createDraggingFinger(const eng::Vec2& from, const eng::Vec2& to, float frameSeconds,
                                              float moveSeconds) {
    eng::Sprite* finger = UiFactory::sprite(Res::guide::s_finger_01);
    finger->setPosition(from);
    eng::Animation* press = Utils::createAnimByFile(Res::guide::s_finger_0x, frameSeconds, kFingerFrames, 1);
    // One round presses, slides to the target and jumps back: with frames of 0.2 and a move of 1.0
    // seconds it lasts 0.2 + 0.2 + 1.0 = 1.4 seconds. The callback moves the same finger that runs
    // the action, so it holds a plain pointer.
    finger->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Animate::create(press), eng::MoveTo::create(moveSeconds, to),
                                  eng::CallFunc::create([finger, from] { finger->setPosition(from); }))));
    return finger;
}

eng::Label* GuideLayer::createText(const std::string& text, float fontSize, const eng::Vec2& anchor,
                                   const eng::Vec2& position) {
    eng::Label* label = eng::Label::create(text, Res::font::s_default, fontSize);
    label->setColor(Res::color::s_default);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    UiFactory::backWithPlate(label);
    return label;
}

void GuideLayer::guideBegin(IGuideListener* listener) {
    guideListener = listener;
    // The answer is ignored here, so a listener that reports the end at step 0 still leaves the
    // guide open until a tap counts.
    if (guideListener != nullptr) guideListener->onGuideStep(this, tag(), step, touchArea, content);
}

bool GuideLayer::isFollowed(const eng::Touch& touch) const {
    return std::find(touches.begin(), touches.end(), touch.id) != touches.end();
}

bool GuideLayer::onTouchBegan(const eng::Touch& touch) {
    // A second finger is swallowed and ignored.
    if (!touches.empty()) return true;
    touches.push_back(touch.id);
    beganInside = touchArea.containsPoint(touch.location);
    return true;
}

void GuideLayer::onTouchEnded(const eng::Touch& touch) {
    if (!isFollowed(touch)) return;
    // The step can end in hide() or in listener code that drops this layer; the reference keeps
    // the members valid for the clear() below.
    const eng::Ref<GuideLayer> keepAlive(this);
    if (beganInside) {
        beganInside = false;
        if (touchArea.containsPoint(touch.location)) nextStep();
    }
    touches.clear();
}

void GuideLayer::onTouchCancelled(const eng::Touch& touch) {
    if (!isFollowed(touch)) return;
    beganInside = false;
    touches.clear();
}

void GuideLayer::nextStep() {
    ++step;
    // Reset before the listener runs, so a step that sets no area accepts no tap instead of
    // inheriting the previous one's.
    touchArea = kNoArea;
    if (guideListener == nullptr) return;
    content->removeAllChildren(true);
    const bool finished = guideListener->onGuideStep(this, tag(), step, touchArea, content);
    // With autoHide off, a finished guide stays up and goes on swallowing touches until its owner
    // hides it.
    if (finished && autoHide) hide();
}
