/*
 * Keeps one shared table of walls, filled on the first valid request. Callers get pointers into
 * that table, so a hit point change made through one is seen by all.
 */
#include "game/battle/sprites/Wall.h"

#include "game/core/Res.h"

namespace {

constexpr int kWallHp = 1500;
constexpr float kWallRedTime = 0.5f;

}  // namespace

Wall Wall::s_allWalls[Wall::kCount];
bool Wall::s_inited = false;

Wall* Wall::getWall(Type type) {
    if (type < 0 || type >= kCount) return nullptr;
    if (!s_inited) {
        const char* pictures[kCount][3] = {
            {Res::png_wall::s_wall_01, Res::png_wall::s_wall_01_red, Res::png_wall::s_wall_01_damage},
            {Res::png_wall::s_wall_02, Res::png_wall::s_wall_02_red, Res::png_wall::s_wall_02_damage},
            {Res::png_wall::s_wall_03, Res::png_wall::s_wall_03_red, Res::png_wall::s_wall_03_damage}};
        for (int i = 0; i < kCount; ++i) {
            s_allWalls[i] = Wall{kWallHp, kWallRedTime, pictures[i][0], pictures[i][1], pictures[i][2]};
        }
        // Keeps later calls from refilling the table, which would undo a value given through
        // setHp.
        s_inited = true;
    }
    return &s_allWalls[type];
}
