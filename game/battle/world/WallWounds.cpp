/*
 * Shows and sounds a hit on the wall. The two edges are built once, hidden, and reused for each
 * flash; the blinked flag limits flashes until newFrame() clears it, while the cry is held back by
 * its sound id until a timer resets it. build() must come before blink(), which uses both edges
 * unchecked.
 */
#include "game/battle/world/WallWounds.h"

#include "game/battle/world/FrameSounds.h"
#include "game/core/RandomDraw.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kRedEdgeZ = 6;
constexpr float kRedEdgeBlinkSeconds = 0.2f;

// The cry's timer runs as an action with this tag on its clock (the bombs'
// explosion sound has tag 0 there).
constexpr int kCryActionTag = 1;
constexpr float kShortCrySeconds = 1.2f;
constexpr float kLongCrySeconds = 2.2f;

}  // namespace

void WallWounds::build(eng::Layer* layer) {
    left = Utils::pictureSprite(Res::game::s_blood_screen_left);
    left->setAnchorPoint({0.0f, 0.0f});
    right = Utils::pictureSprite(Res::game::s_blood_screen_right);
    right->setAnchorPoint({1.0f, 0.0f});
    // Anchored at its bottom right corner, the picture ends flush with the screen's side whatever
    // its width.
    right->setPosition(eng::Director::instance().designSize().width, 0.0f);
    for (eng::Sprite* edge : {left, right}) {
        edge->setVisible(false);
        layer->addChild(edge, kRedEdgeZ);
    }
}

void WallWounds::blink() {
    if (blinked) return;
    blinked = true;
    for (eng::Sprite* edge : {left, right}) {
        // A fade left from an earlier hit would go on dimming the edge and hide it too early.
        edge->stopAllActions();
        edge->setOpacity(255);
        edge->setVisible(true);
        edge->runAction(eng::Sequence::create(eng::FadeOut::create(kRedEdgeBlinkSeconds), eng::Hide::create()));
    }
}

void WallWounds::cry(FrameSounds& sounds, eng::Node* clock) {
    if (crySoundId >= 0) return;
    // Odd draws, five of the ten, pick the long cry.
    const bool isLong = randomBelow(10) % 2 == 1;
    crySoundId = sounds.play(isLong ? longCry : shortCry, false);
    // The callback writes to this object, so it must outlive the timer on the clock.
    eng::Action* timer = eng::Sequence::create(eng::DelayTime::create(isLong ? kLongCrySeconds : kShortCrySeconds),
                                               eng::CallFunc::create([this] { crySoundId = -1; }));
    timer->setTag(kCryActionTag);
    clock->runAction(timer);
}
