#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

// The gunship boss of the endless battle: two guns that fire bullets down at
// the wall and two light beams that sweep it. Variant 0 is drawn from the
// "boss_01" frames, variant 1 (tougher) from "boss_03".
class Boss01 : public eng::Object {
public:
    using Type = int;
    static constexpr int kCount = 2;

    static Boss01 s_all[kCount];

    // Builds the table on first use; null for a type outside 0..1.
    static Boss01* get(Type type);
    // Appends both records in type order.
    static std::vector<Boss01*>& copyAll(std::vector<Boss01*>& bosses);

    Boss01() = default;

    int type = 0;
    int hp = 0;
    int bulletHarm = 0;  // wall damage of a bullet that reaches the wall
    int lightHarm = 0;  // wall damage per beam tick
    eng::Rect collideArea;  // relative to the boss's position
    int bulletSpeedX = 0;  // points per second
    int bulletSpeedY = 0;
    std::string bodyFrame;
    std::string bulletFrame;
    std::string dieFrame;
    std::string gunFrame;
    std::string lightAttackFrame;
    std::string shadowFrame;
    std::string fireFrame0;
    std::string firePattern;
    std::string lightAttackEffFrame0;
    std::string lightAttackEffPattern;
    std::string lightFlashFrame0;
    std::string lightFlashPattern;
    int golden = 0;  // gold for killing it

private:
    static void checkInit();
};
