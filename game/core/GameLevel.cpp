/*
 * Keeps the table of all levels, filled on first use, and stores which of them are locked. Lookups
 * and copies hand out pointers into that one table, so a change made through one pointer is seen
 * by every holder. Winning a level writes the next one's lock, and at the end of a map the next
 * map's lock, to the user defaults.
 */
#include "game/core/GameLevel.h"

#include <string>

#include "game/core/GameMap.h"
#include "game/core/Res.h"
#include "engine/storage/UserDefaults.h"

namespace {

// Row m: the battlefields of levels 10m .. 10m + 9. Each map plays every
// battlefield once, in its own order.
constexpr int kBattlefields[GameMap::kCount][GameLevel::kPerMap] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 3, 5, 7, 9, 0, 2, 4, 6, 8}, {2, 1, 5, 3, 6, 0, 7, 9, 8, 4},
        {3, 4, 0, 8, 7, 5, 9, 6, 1, 2}, {4, 8, 6, 9, 1, 0, 5, 2, 3, 7}, {5, 2, 7, 4, 3, 9, 6, 8, 1, 0},
        {6, 1, 3, 2, 7, 8, 4, 9, 0, 5}, {7, 9, 4, 0, 5, 6, 8, 1, 3, 2}, {8, 4, 2, 6, 5, 1, 9, 0, 3, 7},
        {9, 5, 7, 3, 8, 0, 2, 6, 4, 1},
};

// Three levels show another battlefield's preview than their own.
const char* previewOf(GameLevel::Type index) {
    switch (index) {
        case 38: return Res::levels::s_level_05;
        case 48: return Res::levels::s_level_09;
        case 58: return Res::levels::s_level_06;
        default: return Res::levels::s_level_all[GameLevel::battlefieldOf(index)];
    }
}

std::string levelLockedKey(int index) { return "gameLevel_" + std::to_string(index) + "_locked"; }

bool isLevel(GameLevel::Type index) { return index >= 0 && index < GameLevel::kCount; }

}  // namespace

GameLevel GameLevel::s_allLevels[GameLevel::kCount];
bool GameLevel::s_inited = false;

int GameLevel::battlefieldOf(Type index) {
    // Tens pick the map's row and units the place in it: level 38 is row 3, place 8, which is
    // battlefield 1.
    return isLevel(index) ? kBattlefields[index / kPerMap][index % kPerMap] : -1;
}

GameLevel* GameLevel::get(Type index) {
    if (!isLevel(index)) return nullptr;
    if (!s_inited) initAll();
    return &s_allLevels[index];
}

void GameLevel::initAll() {
    // The maps are prepared first because each level keeps a pointer into their table.
    GameMap::checkInit();
    for (int i = 0; i < kCount; ++i) {
        GameLevel& level = s_allLevels[i];
        level.index = i;
        level.picture = previewOf(i);
        level.map = &GameMap::s_all[i / kPerMap];
        // Must follow the index, which names the stored key and decides the default lock.
        level.readAll();
    }
    s_inited = true;
}

std::vector<GameLevel*>& GameLevel::copyByGameMap(const GameMap* map, std::vector<GameLevel*>& levels) {
    if (!s_inited) initAll();
    for (GameLevel& level : s_allLevels) {
        // Maps are matched by index, not by address; a null map adds nothing. Levels already in
        // the vector stay.
        if (map != nullptr && level.map->getIndex() == map->getIndex()) levels.push_back(&level);
    }
    return levels;
}

std::vector<GameLevel*> GameLevel::copyByGameMap(const GameMap* map) {
    std::vector<GameLevel*> levels;
    copyByGameMap(map, levels);
    return levels;
}

std::vector<GameLevel*>& GameLevel::copyAll(std::vector<GameLevel*>& levels) {
    if (!s_inited) initAll();
    for (GameLevel& level : s_allLevels) levels.push_back(&level);
    return levels;
}

std::vector<GameLevel*> GameLevel::copyAll() {
    std::vector<GameLevel*> levels;
    copyAll(levels);
    return levels;
}

void GameLevel::unlockAfterWin(Type won) {
    // get() also fills the table on first use, so the maps are ready below. Level 99 has no next
    // one and stops here, and -1 needs its own check because its next level, 0, exists.
    GameLevel* next = get(won + 1);
    if (!isLevel(won) || next == nullptr) return;
    next->locked = false;
    next->saveLocked();
    // Level 9 ends map 0: level 10 is opened above, and 10 / 10 gives map 1 to open here.
    if (won % kPerMap == kPerMap - 1) {
        GameMap& nextMap = GameMap::s_all[next->index / kPerMap];
        nextMap.setLocked(false);
        nextMap.saveLocked();
    }
}

// Only the first level is open on a fresh install.
void GameLevel::readAll() { locked = eng::UserDefaults::instance().getBool(levelLockedKey(index), index != 0); }

void GameLevel::saveLocked() {
    eng::UserDefaults::instance().setBool(levelLockedKey(index), locked);
    eng::UserDefaults::instance().flush();
}
