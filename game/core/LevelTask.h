#pragma once

#include <map>

#include "game/core/GameLevel.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

// A battlefield: the arena a level is played on, with its background and
// the files of its corners, routes and waves. Ten battlefields serve the
// hundred levels.
class LevelTask : public eng::Object {
public:
    static constexpr int kCount = 10;

    static std::map<int, eng::Ref<LevelTask>> s_tasksDict;

    // The record of the level's battlefield, built and loaded on first use;
    // null for a level outside 0..99.
    static LevelTask* checkInit(GameLevel::Type level);
    // The same; the second argument is not used.
    static LevelTask* getByGameLevel(GameLevel::Type level, int unused);

    void readAll();
    void save();

    // What it holds, for its owner, the tests and the players to read.
    const char* getBackground() const { return background; }
    const char* getCornersFile() const { return cornersFile; }
    const char* getRoutesFile() const { return routesFile; }
    const char* getWavesFile() const { return wavesFile; }
    int getId() const { return id; }
    int getKeyIndex() const { return keyIndex; }
    bool isLocked() const { return locked; }
    int getScore() const { return score; }
    const char* getTitle() const { return title; }
    void setLocked(bool value) { locked = value; }
    void setScore(int value) { score = value; }

private:
    int id = 0;
    int keyIndex = 0;
    bool locked = true;
    int score = 0;
    const char* title = "";
    const char* background = nullptr;
    const char* cornersFile = nullptr;
    const char* routesFile = nullptr;
    const char* wavesFile = nullptr;

    LevelTask() = default;
};
