#pragma once

#include <vector>

#include "game/battle/content/WaveOrder.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

// A timed group of spawns. It starts `totalTime` seconds after the previous
// sub started (the first sub of a battle starts with it).
class WaveSub : public eng::Object {
public:
    static WaveSub* create(float totalTime, const std::vector<eng::Ref<WaveOrder>>& orders);

    WaveSub() = default;
    WaveSub(float wait, const std::vector<eng::Ref<WaveOrder>>& subOrders) : totalTime(wait), orders(subOrders) {}

    int getTotalEnemyNum() const { return static_cast<int>(orders.size()); }

    float getTotalTime() const { return totalTime; }
    const std::vector<eng::Ref<WaveOrder>>& getOrders() const { return orders; }

private:
    float totalTime = 0.0f;
    std::vector<eng::Ref<WaveOrder>> orders;
};
