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

    int getHp() const { return hp; }
    int getBulletHarm() const { return bulletHarm; }
    // The battle holds a harm of 0 or less to no damage.
    void setBulletHarm(int harm) { bulletHarm = harm; }
    int getLightHarm() const { return lightHarm; }
    const eng::Rect& getCollideArea() const { return collideArea; }
    int getBulletSpeedX() const { return bulletSpeedX; }
    int getBulletSpeedY() const { return bulletSpeedY; }
    const std::string& getBodyFrame() const { return bodyFrame; }
    const std::string& getBulletFrame() const { return bulletFrame; }
    const std::string& getDieFrame() const { return dieFrame; }
    const std::string& getGunFrame() const { return gunFrame; }
    const std::string& getLightAttackFrame() const { return lightAttackFrame; }
    const std::string& getShadowFrame() const { return shadowFrame; }
    const std::string& getFireFrame0() const { return fireFrame0; }
    const std::string& getFirePattern() const { return firePattern; }
    const std::string& getLightAttackEffFrame0() const { return lightAttackEffFrame0; }
    const std::string& getLightAttackEffPattern() const { return lightAttackEffPattern; }
    const std::string& getLightFlashFrame0() const { return lightFlashFrame0; }
    const std::string& getLightFlashPattern() const { return lightFlashPattern; }
    int getGolden() const { return golden; }

private:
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

    static void checkInit();
};
