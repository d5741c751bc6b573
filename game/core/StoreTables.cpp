#include "core/StoreTables.h"

#include "battle/content/Bomb.h"
#include "core/GameLevel.h"
#include "core/GameMap.h"
#include "core/LevelTask.h"

void StoreTables::readAgain() {
    GameMap::s_inited = false;
    // Reads the maps again first, since every level points at its map.
    GameLevel::initAll();
    for (auto& [battlefield, task] : LevelTask::s_tasksDict) task->readAll();
    for (int type = 0; type < Bomb::kCount; ++type) Bomb::getBomb(type)->read();
}
