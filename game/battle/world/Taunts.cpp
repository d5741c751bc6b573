#include "game/battle/world/Taunts.h"

#include <iterator>
#include <utility>
#include <vector>

#include "game/core/RandomDraw.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kTauntFirstSeconds = 10;
constexpr int kTauntSpreadSeconds = 10;
// Over the HUD's gun plate (its top edge is at 95), not on it: the bubble
// fills the upper part of its picture, so at its largest it clears the plate.
const eng::Vec2 kTauntPosition{268.0f, 110.0f};
constexpr float kTauntScale = 0.9f;
constexpr float kTauntBigScale = 1.2f;
constexpr float kTauntPulseSeconds = 0.1f;
constexpr float kTauntStaySeconds = 2.0f;
// Marks the taunt among the layer's pictures (the shower's coins are 1).
constexpr int kTauntTag = 71;

}  // namespace

void Taunts::hideShown(eng::Node* layer) {
    for (eng::Node* child : layer->children()) {
        if (child->tag() == kTauntTag) child->setVisible(false);
    }
}

int Taunts::nextDelay() {
    // Integer draws: in single precision the largest draws round up to 1,
    // which made the delay 20 s and the picture one past the last.
    return randomBelow(kTauntSpreadSeconds) + kTauntFirstSeconds;
}

void Taunts::show(eng::Node* layer, std::function<void()> gone) {
    // One of the pictures after the first, which a taunt never shows.
    const int index = randomBelow(static_cast<int>(std::size(Res::text::s_abuse_all)) - 1) + 1;
    eng::Sprite* taunt = Utils::placedPicture(layer, Res::text::s_abuse_all[index], kTauntPosition);
    taunt->setTag(kTauntTag);
    taunt->setScale(kTauntScale);
    std::vector<eng::FiniteTimeAction*> steps;
    for (float scale : {kTauntBigScale, kTauntScale, kTauntBigScale, kTauntScale, kTauntBigScale}) {
        steps.push_back(eng::ScaleTo::create(kTauntPulseSeconds, scale));
    }
    steps.push_back(eng::DelayTime::create(kTauntStaySeconds));
    steps.push_back(eng::CallFunc::create(std::move(gone)));
    steps.push_back(RemoveSelf::create(true));
    taunt->runAction(eng::Sequence::create(steps));
}
