#pragma once

#include "engine/base/Object.h"

// One order in a battle's queue: a reward board to open or the victory to
// run, `delay` seconds after the order before it has finished.
class DataObj : public eng::Object {
public:
    static constexpr int kTypeTaskReward = 1;    // data: the daily task
    static constexpr int kTypeWeaponReward = 2;  // data: the weapon type
    static constexpr int kTypeVictory = 3;

    // An order of the type with data 0 and no delay.
    static DataObj* create(int type);

    bool isReward() const { return type == kTypeTaskReward || type == kTypeWeaponReward; }

    int type = 0;
    int data = 0;
    float delay = 0.0f;

private:
    explicit DataObj(int orderType) : type(orderType) {}
};
