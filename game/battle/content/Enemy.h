#pragma once

#include <string>

#include "engine/base/Types.h"

// One type of zombie. The eleven records are built in and then overridden
// item by item from "misc/Enemy.xml"; frame names and counts, the red-flash
// time, the death anchor and the blood bar offset never come from the file.
class Enemy {
public:
    using Type = int;
    static constexpr int kCount = 11;
    // The fat zombie, counted apart by the battle.
    static constexpr Type kFatType = 10;

    // Animations of a record, in the order of the file's elements.
    enum Anim { AttackFront, AttackSide, WalkFront, WalkSide, Blood, Dead };
    static constexpr int kAnimCount = Dead + 1;

    static Enemy s_enemys[kCount];

    // Built-in values, then the content file.
    static void initAllEnemys();
    // Null for a type outside 0..10.
    static Enemy* getEnemy(Type type);

    bool operator==(const Enemy& other) const = default;

    int type = 0;
    float speedX = 15.0f;  // points per second
    float speedY = 15.0f;
    int hp = 100;
    float attackInterval = 0.4f;  // seconds between two blows on the wall
    int hurt = 10;  // damage of one blow
    int golden = 0;  // gold for the kill
    float redTime = 0.06f;  // red flash after a hit
    eng::Rect collideArea{-20.0f, -20.0f, 27.0f, 38.0f};
    std::string animPattern[kAnimCount];  // "%02d" patterns numbered from 00
    std::string animFrame0[kAnimCount];
    int animFrameCount[kAnimCount] = {};
    float animDelay[kAnimCount] = {0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f};
    eng::Vec2 deathAnchor{0.65f, 0.12f};
    float bloodBarOffset = 5.0f;  // above the top of the walk-side frame
};
