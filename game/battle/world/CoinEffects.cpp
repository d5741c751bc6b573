#include "game/battle/world/CoinEffects.h"

#include <algorithm>

#include "game/core/RandomDraw.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kFigureRise = 80.0f;
constexpr float kFigureAbove = 10.0f;
constexpr int kFigureZ = 8;
// Room kept between a figure and the coin beside it, and between a figure
// and the screen's edges.
constexpr float kFigureGap = 2.0f;

constexpr int kCoinZ = 1;
constexpr float kHopSeconds = 0.15f;
constexpr float kHopHeight = 50.0f;
constexpr float kFlipSeconds = 0.1f;
// The flight time is measured from where the coin would be after its hop,
// a little above the hop itself.
constexpr float kFlightMeasuredAbove = 40.0f;

// The price of a clip hops from over the gunner's left shoulder down to the
// left, in the band above the HUD's gun plate (its top edge is at 95): lower,
// it passed under the plate and fell off the bottom of the screen.
constexpr float kCostOffsetX = -100.0f;
constexpr float kCostY = 150.0f;
constexpr float kCostLandOffsetX = -170.0f;
constexpr float kCostLandY = 110.0f;
constexpr float kCostJumpSeconds = 0.8f;
constexpr float kCostJumpHeight = 80.0f;
// The cost figure goes over everything drawn on the field so far.
constexpr int kCostTopZ = 10000;

constexpr int kShowerZ = 3;
constexpr float kShowerStartY = 490.0f;
constexpr float kScreenWidth = 800.0f;
constexpr float kScreenHeight = 480.0f;

// Time grows with distance, which keeps the speed equal for near and far coins.
float flightSeconds(const eng::Vec2& from) { return from.distance(CoinEffects::kGoldBox) * CoinEffects::kSecondsPerPoint; }

// Where a kill's figure starts: beside the coin that hops up from the spot,
// on its right where the screen has room for the whole figure and on its
// left where it has not, and low enough that its rise ends on the screen.
// (From the spot itself the coin covered its sign, and near the right or top
// edge it ran off the screen.)
eng::Vec2 figureStart(const eng::Vec2& spot, const eng::Node* figure, float coinHalfWidth) {
    const float width = figure->contentSize().width;
    float halfHeight = 0.0f;
    for (const eng::Node* piece : figure->children()) halfHeight = std::max(halfHeight, piece->contentSize().height / 2);
    const float right = spot.x + coinHalfWidth + kFigureGap;
    const float x = right + width <= kScreenWidth - kFigureGap ? right
                                                               : std::max(kFigureGap, spot.x - coinHalfWidth - kFigureGap - width);
    const float highest = kScreenHeight - kFigureGap - halfHeight - kFigureRise;
    return {x, std::clamp(spot.y + kFigureAbove, kFigureGap + halfHeight, highest)};
}

}  // namespace

void CoinEffects::enemyGolden(eng::Node* figureLayer, eng::Node* coinLayer, const eng::Vec2& point, int gold) {
    eng::Sprite* coin = coinToGoldBox(coinLayer, point);
    eng::Node* figure = Utils::createGoldenEffectNode(gold, kFigureRise);
    figure->setPosition(figureStart(point, figure, coin->contentSize().width / 2));
    figureLayer->addChild(figure, kFigureZ);
}

eng::Sprite* CoinEffects::coinToGoldBox(eng::Node* layer, const eng::Vec2& point) {
    eng::Sprite* coin = Utils::pictureSprite(Res::game::s_golden);
    coin->setPosition(point);
    layer->addChild(coin, kCoinZ);
    const float flight = flightSeconds({point.x, point.y + kFlightMeasuredAbove});
    coin->runAction(eng::Sequence::create(eng::MoveBy::create(kHopSeconds, {0.0f, kHopHeight}),
                                          eng::ScaleTo::create(kFlipSeconds, 1.0f, -1.0f),
                                          eng::MoveTo::create(flight, kGoldBox), RemoveSelf::create(true)));
    return coin;
}

void CoinEffects::gunCost(eng::Node* layer, float gunnerX, int cost) {
    eng::Node* figure = Utils::goldenFigure(Res::png_golden::s_golden_minus, cost);
    figure->setPosition(gunnerX + kCostOffsetX, kCostY);
    // The count is read before the figure is added: with 12 children it gets z 9988. As the layer
    // fills, newer figures get a lower z and so pass behind older ones.
    layer->addChild(figure, kCostTopZ - static_cast<int>(layer->children().size()));
    figure->runAction(eng::Sequence::create(
        eng::JumpTo::create(kCostJumpSeconds, {gunnerX + kCostLandOffsetX, kCostLandY}, kCostJumpHeight, 1),
        RemoveSelf::create(true)));
}

void CoinEffects::showerCoin(eng::Node* layer, int tag) {
    eng::Sprite* coin = Utils::pictureSprite(Res::game::s_golden);
    // A draw of 0.5 starts the coin at x 400, about 532 points from the box, so it flies for
    // roughly 0.53 seconds; coins launched together therefore land at different moments.
    const eng::Vec2 start{kScreenWidth * static_cast<float>(randomUnit()), kShowerStartY};
    coin->setPosition(start);
    layer->addChild(coin, kShowerZ, tag);
    coin->runAction(eng::Sequence::create(eng::MoveTo::create(flightSeconds(start), kGoldBox), RemoveSelf::create(true)));
}
