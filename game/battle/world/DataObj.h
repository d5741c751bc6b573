#pragma once

#include "engine/base/Object.h"

// One order in a battle's queue: a reward board to open or the victory to
// run, `delay` seconds after the order before it has finished.
class DataObj : public eng::Object {
public:
    static constexpr int kTypeTaskReward = 1;    // data: the daily task
    static constexpr int kTypeWeaponReward = 2;  // data: the weapon type
    static constexpr int kTypeVictory = 3;

    // The data and the delay are fixed when the order is made.
    static DataObj* create(int type, int data = 0, float delay = 0.0f);

    bool isReward() const { return type == kTypeTaskReward || type == kTypeWeaponReward; }

    int getType() const { return type; }
    int getData() const { return data; }
    float getDelay() const { return delay; }

private:
    DataObj(int orderType, int orderData, float seconds) : type(orderType), data(orderData), delay(seconds) {}

    int type;
    int data;
    float delay;
};
