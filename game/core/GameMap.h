#pragma once

#include "engine/base/Object.h"

// One of the ten maps of the campaign. A map opens when the last level of
// the map before it is won.
class GameMap : public eng::Object {
public:
    static constexpr int kCount = 10;

    static GameMap s_all[kCount];
    static bool s_inited;

    // Fills the table and loads the locks on the first call.
    static void checkInit();

    void readAll();
    void saveLocked();
    void saveAll() { saveLocked(); }

    // What it holds, for its owner, the tests and the players to read.
    int getIndex() const { return index; }
    bool isLocked() const { return locked; }
    const char* getNamePicture() const { return namePicture; }
    const char* getPicture() const { return picture; }
    void setLocked(bool value) { locked = value; }

private:
    int index = 0;
    bool locked = true;
    const char* picture = nullptr;
    const char* namePicture = nullptr;
};
