#include "game/ui/dialogs/WinTouchLayer.h"

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

// Gift k lands here, in a pile of three rows inside the tap area (three on
// the ground, three on them, two on top), each in full view with a gap to
// its neighbours. It is kept in entry 7 - k, so that taps 3, 6 and 9 open
// the two top gifts and then one of the middle row: the pile goes down from
// the top.
constexpr eng::Vec2 kGiftLandings[WinTouchLayer::kGifts] = {
    {430.0f, 58.0f},  {500.0f, 58.0f},  {570.0f, 58.0f},  {570.0f, 116.0f},
    {430.0f, 116.0f}, {535.0f, 174.0f}, {465.0f, 174.0f}, {500.0f, 116.0f},
};
// Higher rows are drawn over lower ones, as a pile is seen.
constexpr int kGiftRow[WinTouchLayer::kGifts] = {0, 0, 0, 1, 1, 2, 2, 1};
constexpr float kDropHeight = 480.0f;
constexpr float kDropStagger = 0.1f;
constexpr float kDropSeconds = 0.1f;
constexpr uint8_t kPulseOpacity = 120;
constexpr float kPulseOutSeconds = 0.2f;
constexpr float kPulseInSeconds = 0.1f;
constexpr eng::Vec2 kFingerPosition{556.0f, 89.0f};
constexpr float kFingerFrameSeconds = 0.15f;
constexpr eng::Vec2 kGoldenEffectPosition{450.0f, 150.0f};
constexpr float kGoldenEffectRise = 80.0f;

}  // namespace

WinTouchLayer* WinTouchLayer::create() { return eng::make<WinTouchLayer>(); }

bool WinTouchLayer::init() {
    if (!initWithColor(kDefaultColor)) return false;
    for (int k = 0; k < kGifts; ++k) {
        const eng::Vec2& landing = kGiftLandings[k];
        eng::Sprite* gift = UiFactory::sprite(Res::ui::s_gift);
        gift->setPosition(landing.x, landing.y + kDropHeight);
        gift->runAction(eng::Sequence::create(eng::DelayTime::create(kDropStagger * static_cast<float>(k)),
                                              eng::MoveTo::create(kDropSeconds, landing)));
        addChild(gift, kGiftRow[k]);
        gifts[kGifts - 1 - k] = gift;
    }
    scheduleOnce(&WinTouchLayer::onSetCanTouch, kLandingSeconds);

    fingerSprite = UiFactory::tappingFinger(kFingerPosition, kFingerFrameSeconds);
    addChild(fingerSprite);
    return true;
}

void WinTouchLayer::onSetCanTouch(float /*dt*/) {
    canTouch = true;
    for (eng::Sprite* gift : gifts) {
        if (gift == nullptr) continue;
        gift->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::FadeTo::create(kPulseOutSeconds, kPulseOpacity), eng::FadeTo::create(kPulseInSeconds, 255))));
    }
}

void WinTouchLayer::onBeforeShow() { trackedTouchId = kNoTouch; }

bool WinTouchLayer::onTouchBegan(const eng::Touch& touch) {
    // Every touch is swallowed; only one that starts in the marked area,
    // once the gifts have landed, is followed.
    if (trackedTouchId != kNoTouch || !canTouch) return true;
    if (tapRect.containsPoint(touch.location)) trackedTouchId = touch.id;
    return true;
}

void WinTouchLayer::onTouchCancelled(const eng::Touch& touch) {
    if (touch.id == trackedTouchId) trackedTouchId = kNoTouch;
}

void WinTouchLayer::onTouchEnded(const eng::Touch& touch) {
    if (touch.id != trackedTouchId) return;
    trackedTouchId = kNoTouch;
    if (tapRect.containsPoint(touch.location)) countTap();
}

void WinTouchLayer::countTap() {
    if (tapCount <= kLastGiftTap) {
        if (tapCount % kTapsPerGift == 0) openGift();
        ++tapCount;
    } else if (tapCount < kClosingTap) {
        ++tapCount;
    } else {
        const eng::Ref<WinTouchLayer> keepAlive(this);
        hide();
        sendEvent(kEventFinished);
    }
}

void WinTouchLayer::openGift() {
    GameManager* manager = GameManager::sharedInstance();
    manager->playSound(Res::sound::s_golden, false);
    eng::Node* effect = Utils::createGoldenEffectNode(kGiftGolden, kGoldenEffectRise);
    effect->setPosition(kGoldenEffectPosition);
    addChild(effect);
    manager->diffGolden(kGiftGolden);
    manager->saveGolden();
    eng::Sprite*& gift = gifts[tapCount / kTapsPerGift];
    if (gift != nullptr) gift->removeFromParent(true);
    gift = nullptr;
    sendEvent(kEventGift, nullptr, kGiftGolden);
}
