#include "game/core/StoreTables.h"

#include "game/battle/content/Bomb.h"
#include "game/core/GameLevel.h"
#include "game/core/GameMap.h"
#include "game/core/LevelTask.h"

void StoreTables::readAgain() {
    GameMap::s_inited = false;
    // Reads the maps again first, since every level points at its map.
    GameLevel::initAll();
    for (auto& [battlefield, task] : LevelTask::s_tasksDict) task->readAll();
    for (int type = 0; type < Bomb::kCount; ++type) Bomb::getBomb(type)->read();
}
