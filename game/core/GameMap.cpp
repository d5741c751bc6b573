/*
 * Keeps the campaign's table of maps, giving each entry its two pictures and a lock flag that is
 * read from and written to the settings store. checkInit has to run before the entries are used:
 * until then their pictures are null and they count as locked.
 */
#include "game/core/GameMap.h"

#include <string>

#include "game/core/Res.h"
#include "engine/storage/UserDefaults.h"

namespace {

struct MapPictures {
    const char* picture;
    const char* namePicture;
};

// Maps 7 to 10 reuse the tiles of earlier maps.
constexpr MapPictures kMapPictures[GameMap::kCount] = {
        {Res::ui::s_map_img_01, Res::text::s_map_name_01}, {Res::ui::s_map_img_02, Res::text::s_map_name_02},
        {Res::ui::s_map_img_03, Res::text::s_map_name_03}, {Res::ui::s_map_img_04, Res::text::s_map_name_04},
        {Res::ui::s_map_img_05, Res::text::s_map_name_05}, {Res::ui::s_map_img_06, Res::text::s_map_name_06},
        {Res::ui::s_map_img_01, Res::text::s_map_name_07}, {Res::ui::s_map_img_04, Res::text::s_map_name_08},
        {Res::ui::s_map_img_05, Res::text::s_map_name_09}, {Res::ui::s_map_img_02, Res::text::s_map_name_10},
};

// The index counts from zero, so the first map is stored under gameMap_0_locked. Another format
// would no longer find locks already saved.
std::string mapLockedKey(int index) { return "gameMap_" + std::to_string(index) + "_locked"; }

}  // namespace

GameMap GameMap::s_all[GameMap::kCount];
bool GameMap::s_inited = false;

void GameMap::checkInit() {
    if (s_inited) return;
    // Later calls stop above, so a lock changed in memory is not read over again.
    s_inited = true;
    for (int i = 0; i < kCount; ++i) {
        GameMap& map = s_all[i];
        map.index = i;
        map.picture = kMapPictures[i].picture;
        map.namePicture = kMapPictures[i].namePicture;
        map.readAll();
    }
}

// Only the first map is open on a fresh install.
void GameMap::readAll() { locked = eng::UserDefaults::instance().getBool(mapLockedKey(index), index != 0); }

void GameMap::saveLocked() {
    eng::UserDefaults::instance().setBool(mapLockedKey(index), locked);
    eng::UserDefaults::instance().flush();
}
