#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

// The missile carrier boss of the endless battle: it launches pairs of
// missiles that the gunner can shoot down, and fires a beam at the wall.
// Variant 0 is drawn from the "boss_02" frames, variant 1 from "boss_04".
class Boss02 : public eng::Object {
public:
    using Type = int;
    static constexpr int kCount = 2;

    static Boss02 s_all[kCount];

    // Builds the table on first use; null for a type outside 0..1.
    static Boss02* get(Type type);
    // Appends both records in type order.
    static std::vector<Boss02*>& copyAll(std::vector<Boss02*>& bosses);

    Boss02() = default;

    int getHp() const { return hp; }
    int getMissileHarm() const { return missileHarm; }
    int getBeamHarm() const { return beamHarm; }
    const eng::Rect& getCollideArea() const { return collideArea; }
    const eng::Rect& getMissileCollideArea() const { return missileCollideArea; }
    const std::string& getBeamFrame0() const { return beamFrame0; }
    const std::string& getBeamPattern() const { return beamPattern; }
    const std::string& getDieFrame() const { return dieFrame; }
    const std::string& getMainFrame0() const { return mainFrame0; }
    const std::string& getMainPattern() const { return mainPattern; }
    const std::string& getMissileFrame0() const { return missileFrame0; }
    const std::string& getMissilePattern() const { return missilePattern; }
    const std::string& getMissileLaunchFrame0() const { return missileLaunchFrame0; }
    const std::string& getMissileLaunchPattern() const { return missileLaunchPattern; }
    int getGolden() const { return golden; }

private:
    int type = 0;
    int hp = 0;
    int missileHarm = 0;  // wall damage of a missile that arrives
    int beamHarm = 0;  // wall damage per beam tick
    eng::Rect collideArea;  // relative to the boss's position
    eng::Rect missileCollideArea;  // relative to a missile's position
    std::string beamFrame0;
    std::string beamPattern;
    std::string dieFrame;
    std::string mainFrame0;
    std::string mainPattern;
    std::string missileFrame0;
    std::string missilePattern;
    std::string missileLaunchFrame0;
    std::string missileLaunchPattern;
    int golden = 0;  // gold for killing it

    static void checkInit();
};
