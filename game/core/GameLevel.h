#pragma once

#include <vector>

#include "engine/base/Object.h"

class GameMap;

// One of the hundred levels: level L is number L % 10 + 1 of map L / 10.
// A level opens when the level before it is won.
class GameLevel : public eng::Object {
public:
    using Type = int;
    static constexpr int kCount = 100;
    static constexpr int kPerMap = 10;

    // The objects start with one reference each, the table's own, so they
    // are never freed.
    static GameLevel s_allLevels[kCount];
    static bool s_inited;

    // Null for an index outside 0..99.
    static GameLevel* get(Type index);
    static void initAll();
    // Appends the ten levels of the map, in order, to `levels`.
    static std::vector<GameLevel*>& copyByGameMap(const GameMap* map, std::vector<GameLevel*>& levels);
    static std::vector<GameLevel*> copyByGameMap(const GameMap* map);
    static std::vector<GameLevel*>& copyAll(std::vector<GameLevel*>& levels);
    static std::vector<GameLevel*> copyAll();
    // Winning a level opens the next one and, after a map's last level, the
    // next map; winning the last level opens nothing.
    static void unlockAfterWin(Type won);
    // The battlefield (0..9) that the level is played on; -1 for an index
    // outside 0..99.
    static int battlefieldOf(Type index);

    void readAll();
    void saveLocked();

    // What it holds, for its owner, the tests and the players to read.
    GameLevel::Type getIndex() const { return index; }
    bool isLocked() const { return locked; }
    const char* getPicture() const { return picture; }
    void setLocked(bool value) { locked = value; }
    GameMap* getMap() const { return map; }

private:
    Type index = 0;
    const char* picture = nullptr;
    bool locked = true;
    GameMap* map = nullptr;
};
