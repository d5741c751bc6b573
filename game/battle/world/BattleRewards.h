#pragma once

#include "game/core/GameManager.h"

// What the battle's reward boards say and give: one entry per daily task,
// and the two guns a fat zombie can drop.
class BattleRewards {
public:
    struct Task {
        int boardType;            // 0: one confirm button, 1: close and confirm
        const char* title;
        const char* description;  // null: none
        const char* picture;
        int gold;
    };
    struct Gun {
        const char* title;
        const char* description;
        const char* picture;
    };

    // Every gun reward also gives this much gold.
    static constexpr int kGunRewardGold = 100;

    // Null for a task outside the six daily tasks.
    static const Task* task(int dailyTask);
    // Null for a weapon no fat zombie drops.
    static const Gun* gun(int weaponType);
};
