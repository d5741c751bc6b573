#pragma once

#include <optional>
#include <vector>

#include "game/battle/world/BattleState.h"
#include "game/core/GunView.h"
#include "game/core/Res.h"

// The one read-only view of the running game for the headless report and
// for the players that sit above the library (script runner, random storm,
// autoplay): where the game stands, and how the battle stands. Nothing here
// changes the game; a player acts only through the input a person has.
class GameView {
public:
    // The screen id in front (GameScene's ids), -1 when no game runs.
    static int screen();
    // The page stack, bottom first.
    static std::vector<Res::Page> pages();
    static int gold();
    // The battle on screen (or kept behind the weapons screen); after it has
    // been removed, how it ended, until the next battle is shown. None when
    // no battle was played.
    static std::optional<BattleState> battle();
    // The ten guns, in type order, as the weapons screen describes them.
    static std::vector<GunView> guns();
};
