#include "game/battle/world/CoinEffects.h"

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

constexpr int kCoinZ = 1;
constexpr float kHopSeconds = 0.15f;
constexpr float kHopHeight = 50.0f;
constexpr float kFlipSeconds = 0.1f;
// The flight time is measured from where the coin would be after its hop,
// a little above the hop itself.
constexpr float kFlightMeasuredAbove = 40.0f;

constexpr float kCostOffsetX = -100.0f;
constexpr float kCostY = 30.0f;
constexpr float kCostLandOffsetX = -170.0f;
constexpr float kCostLandY = -10.0f;
constexpr float kCostJumpSeconds = 0.8f;
constexpr float kCostJumpHeight = 80.0f;
// The cost figure goes over everything drawn on the field so far.
constexpr int kCostTopZ = 10000;

constexpr int kShowerZ = 3;
constexpr float kShowerStartY = 490.0f;
constexpr float kScreenWidth = 800.0f;

float flightSeconds(const eng::Vec2& from) { return from.distance(CoinEffects::kGoldBox) * CoinEffects::kSecondsPerPoint; }

}  // namespace

void CoinEffects::enemyGolden(eng::Node* figureLayer, eng::Node* coinLayer, const eng::Vec2& point, int gold) {
    eng::Node* figure = Utils::createGoldenEffectNode(gold, kFigureRise);
    figure->setPosition(point.x, point.y + kFigureAbove);
    figureLayer->addChild(figure, kFigureZ);
    coinToGoldBox(coinLayer, point);
}

void CoinEffects::coinToGoldBox(eng::Node* layer, const eng::Vec2& point) {
    eng::Sprite* coin = Utils::pictureSprite(Res::game::s_golden);
    coin->setPosition(point);
    layer->addChild(coin, kCoinZ);
    const float flight = flightSeconds({point.x, point.y + kFlightMeasuredAbove});
    coin->runAction(eng::Sequence::create(eng::MoveBy::create(kHopSeconds, {0.0f, kHopHeight}),
                                          eng::ScaleTo::create(kFlipSeconds, 1.0f, -1.0f),
                                          eng::MoveTo::create(flight, kGoldBox), RemoveSelf::create(true)));
}

void CoinEffects::gunCost(eng::Node* layer, float gunnerX, int cost) {
    eng::Node* figure = Utils::goldenFigure(Res::png_golden::s_golden_minus, cost);
    figure->setPosition(gunnerX + kCostOffsetX, kCostY);
    layer->addChild(figure, kCostTopZ - static_cast<int>(layer->children().size()));
    figure->runAction(eng::Sequence::create(
        eng::JumpTo::create(kCostJumpSeconds, {gunnerX + kCostLandOffsetX, kCostLandY}, kCostJumpHeight, 1),
        RemoveSelf::create(true)));
}

void CoinEffects::showerCoin(eng::Node* layer, int tag) {
    eng::Sprite* coin = Utils::pictureSprite(Res::game::s_golden);
    const eng::Vec2 start{kScreenWidth * static_cast<float>(randomUnit()), kShowerStartY};
    coin->setPosition(start);
    layer->addChild(coin, kShowerZ, tag);
    coin->runAction(eng::Sequence::create(eng::MoveTo::create(flightSeconds(start), kGoldBox), RemoveSelf::create(true)));
}
