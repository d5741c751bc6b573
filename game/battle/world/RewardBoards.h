#pragma once

class HuoDeWuQiDialog;
class RenWuJiangLiDialog;

namespace eng {
class Sprite;
}  // namespace eng

// The boards a battle opens for a reward, and the banner of a finished
// daily task, made from what BattleRewards says of them. The battle shows
// them and answers their buttons.
class RewardBoards {
public:
    // Null for a task outside the six daily tasks.
    static RenWuJiangLiDialog* taskBoard(int dailyTask);
    static HuoDeWuQiDialog* gunBoard(int weaponType);
    // The task's banner: it pops up, stays, fades and removes itself.
    static eng::Sprite* taskBanner(int dailyTask);
};
