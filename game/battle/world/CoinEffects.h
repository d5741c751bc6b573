#pragma once

#include "engine/base/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The gold a battle shows moving: the amount a kill gave rising from the
// zombie, coins flying into the gold box, the price of a clip jumping off
// the gunner, and the coins of a reward shower. Each picture removes itself
// when its flight is over.
class CoinEffects {
public:
    // Where every coin flies to.
    static constexpr eng::Vec2 kGoldBox{700.0f, 50.0f};
    // Coins fly at 1000 points a second.
    static constexpr float kSecondsPerPoint = 0.001f;

    // A coin from the point, and "+gold" rising beside it.
    static void enemyGolden(eng::Node* figureLayer, eng::Node* coinLayer, const eng::Vec2& point, int gold);
    // A coin that hops up, flips and flies into the gold box.
    static eng::Sprite* coinToGoldBox(eng::Node* layer, const eng::Vec2& point);
    // "-cost" jumping down to the left over the gunner.
    static void gunCost(eng::Node* layer, float gunnerX, int cost);
    // A coin of the reward shower, falling from a random point above the
    // screen into the gold box.
    static void showerCoin(eng::Node* layer, int tag);
};
