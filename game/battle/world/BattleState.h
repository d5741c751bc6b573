#pragma once

#include <array>
#include <vector>

#include "engine/base/Types.h"

// What can be known of a running battle from outside it, as a person
// watching the screen would know it: the counters on the HUD, where the
// zombies and bosses are, what the bomb buttons hold and which dialogs are
// up. Filled by the battle itself (BaseGameWorld::describe); read by the
// headless report and the players. All points are design points.
struct BattleState {
    struct Target {
        eng::Vec2 position;
        eng::Rect area;  // where a bullet hits it, in design points
        int hp = 0;
        int hpMax = 0;
        int type = 0;
        bool attackable = false;  // inside the field: bullets can hit it
    };
    struct BombButtonState {
        int count = 0;
        bool ready = false;  // cooled down
        eng::Vec2 position;
    };

    static constexpr int kLevelBattle = 9;
    static constexpr int kEndlessBattle = 10;

    int screen = 0;  // the battle's screen id: kLevelBattle or kEndlessBattle
    int level = -1;  // the level index; -1 in the endless battle
    int gameOver = 0;  // 0 running, 1 won, 2 lost
    int killNum = 0;
    int totalEnemies = 0;
    int spawnCount = 0;
    int wallHp = 0;
    int wallHpMax = 0;
    int battleGolden = 0;
    int weapon = -1;  // the type in hand
    std::vector<int> weapons;  // the types that can be switched to
    bool paused = false;
    bool touchFollowed = false;  // a finger is aiming, dragging or pressing
    std::vector<int> dialogs;  // tags of the battle's open dialogs, bottom first (-1: untagged)
    // Where the topmost dialog's buttons are that take a tap now.
    std::vector<eng::Rect> dialogButtons;
    int medals = 0;  // on the result board while it is up
    eng::Vec2 gunner;
    int gunnerAngle = 90;
    eng::Vec2 muzzle;  // where the next bullet appears
    std::array<BombButtonState, 2> bombButtons;  // rocket, nuclear
    std::vector<Target> zombies;
    std::vector<Target> bosses;
};
