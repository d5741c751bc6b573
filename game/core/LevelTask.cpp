#include "game/core/LevelTask.h"

#include <string>

#include "game/core/Res.h"
#include "engine/storage/UserDefaults.h"

namespace {

// Each map has six content files of each kind; a battlefield uses the
// first of its map.
constexpr int kFilesPerMap = 6;
// Battlefields whose key index is a multiple of this start open.
constexpr int kOpenKeyIndexStep = 6;

std::string key(int keyIndex, const char* field) {
    return "levelTask_" + std::to_string(keyIndex) + "_" + field;
}

}  // namespace

std::map<int, eng::Ref<LevelTask>> LevelTask::s_tasksDict;

LevelTask* LevelTask::checkInit(GameLevel::Type level) {
    const int battlefield = GameLevel::battlefieldOf(level);
    if (battlefield < 0) return nullptr;
    auto found = s_tasksDict.find(battlefield);
    if (found != s_tasksDict.end()) return found->second.get();

    auto* task = new LevelTask();
    task->id = battlefield;
    task->keyIndex = battlefield;
    task->background = Res::maps::s_map_all[battlefield];
    task->cornersFile = Res::misc::s_corners_all[battlefield * kFilesPerMap];
    task->routesFile = Res::misc::s_routes_all[battlefield * kFilesPerMap];
    task->wavesFile = Res::misc::s_waves_all[battlefield * kFilesPerMap];
    task->readAll();
    s_tasksDict.emplace(battlefield, task);
    task->release();  // the dictionary holds it now
    return task;
}

LevelTask* LevelTask::getByGameLevel(GameLevel::Type level, int) { return checkInit(level); }

void LevelTask::readAll() {
    const eng::UserDefaults& store = eng::UserDefaults::instance();
    locked = store.getBool(key(keyIndex, "locked"), keyIndex % kOpenKeyIndexStep != 0);
    score = store.getInt(key(keyIndex, "score"), 0);
}

void LevelTask::save() {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    store.setBool(key(keyIndex, "locked"), locked);
    store.setInt(key(keyIndex, "score"), score);
    store.flush();
}
