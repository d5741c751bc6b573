#include "game/ui/dialogs/WinTouchLayer.h"

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

// The eight gifts stand on the wall's parapet in two rows of four, inside
// the tap area: above the HUD's arrows and the gold, right of the gunner,
// each with its own gap. They are drawn at two thirds of their picture so
// that two rows fit between the wall's top (92) and the tap area's top.
// Gift k lands at kGiftLandings[k] (the front row first, left to right, then
// the back row) and is kept in entry 7 - k, so that taps 3, 6 and 9 open the
// back row from the right: the pile goes down from the top.
constexpr float kGiftScale = 0.66f;
constexpr eng::Vec2 kGiftLandings[WinTouchLayer::kGifts] = {
    {425.0f, 116.0f}, {475.0f, 116.0f}, {525.0f, 116.0f}, {575.0f, 116.0f},
    {425.0f, 154.0f}, {475.0f, 154.0f}, {525.0f, 154.0f}, {575.0f, 154.0f},
};
// The front row is drawn over the back one, as a pile is seen.
constexpr int kFrontRowZ = 1;
constexpr int kGiftsPerRow = 4;
// One after another they drop in and bounce once where they land.
constexpr float kDropHeight = 480.0f;
constexpr float kDropStagger = 0.08f;
constexpr float kDropSeconds = 0.1f;
constexpr float kBounceHeight = 8.0f;
constexpr float kBounceSeconds = 0.05f;
// Once they can be tapped they swell and settle, calling for the finger.
constexpr float kGiftPulseScale = 0.72f;
constexpr float kGiftPulseSeconds = 0.25f;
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
        gift->setScale(kGiftScale);
        gift->setPosition(landing.x, landing.y + kDropHeight);
        gift->runAction(eng::Sequence::create(eng::DelayTime::create(kDropStagger * static_cast<float>(k)),
                                              eng::MoveTo::create(kDropSeconds, landing),
                                              eng::MoveBy::create(kBounceSeconds, {0.0f, kBounceHeight}),
                                              eng::MoveBy::create(kBounceSeconds, {0.0f, -kBounceHeight})));
        addChild(gift, k < kGiftsPerRow ? kFrontRowZ : 0);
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
                eng::ScaleTo::create(kGiftPulseSeconds, kGiftPulseScale), eng::ScaleTo::create(kGiftPulseSeconds, kGiftScale))));
    }
}

// A touch id left over from before would make onTouchBegan ignore every new finger.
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
    // Letting go outside the area frees the slot for the next finger but counts nothing.
    if (tapRect.containsPoint(touch.location)) countTap();
}

// tapCount starts at 1. Taps 3, 6 and 9 open a gift, taps 10 and 11 only move the count on, and
// tap 12 closes.
void WinTouchLayer::countTap() {
    if (tapCount <= kLastGiftTap) {
        // openGift picks its entry from tapCount, so the count moves on only afterwards.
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
    // Taps 3, 6 and 9 give entries 1, 2 and 3. The reference lets the entry itself be cleared
    // below, so that no pointer to the removed sprite stays behind.
    eng::Sprite*& gift = gifts[tapCount / kTapsPerGift];
    if (gift != nullptr) gift->removeFromParent(true);
    gift = nullptr;
    sendEvent(kEventGift, nullptr, kGiftGolden);
}
