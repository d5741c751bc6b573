#pragma once

#include <utility>

#include "game/battle/world/OrderQueue.h"
#include "game/core/GameManager.h"
#include "game/core/IEventListener.h"

namespace eng {
class Layer;
}  // namespace eng

// The battle's rewards in their turn: the queue of orders (a finished daily
// task's board, a won gun's board, the victory), what the board on show is
// for, the banner of a finished task and the shower of coins that follows
// a reward. The battle runs each order, answers the boards' buttons and
// pays the gold.
class RewardFlow {
public:
    // A reward board opens this long after what earned it.
    static constexpr float kRewardDelay = 0.01f;
    // A reward shower drops this many coins after its first.
    static constexpr int kShowerCoins = 50;

    explicit RewardFlow(OrderQueue::Runner runner) : orders(std::move(runner)) {}

    // The orders' delays run on `clock`; the banner and coins go on
    // `pictures`, the boards into `dialogs`.
    void build(eng::Layer* clock, eng::Layer* pictures, eng::Layer* dialogs);

    OrderQueue& queue() { return orders; }
    const OrderQueue& queue() const { return orders; }
    // Queues the board of a daily task just finished.
    void queueTaskReward(GameManager::DailyTask task);
    // Queues the board of a gun a zombie dropped.
    void queueGunReward(int weaponType);

    // Shows the board of the daily task, or of the gun, answering `listener`.
    void showTaskBoard(int dailyTask, IEventListener* listener, IEventListener::Handler handler);
    void showGunBoard(int weaponType, IEventListener* listener, IEventListener::Handler handler);
    // The daily task, and the gun, of the last board shown.
    int task() const { return taskIndex; }
    int droppedWeapon() const { return dropWeapon; }
    // The gold the task's board gives.
    int taskGold() const;

    // The task's banner, in place of any still on show.
    void showBanner(GameManager::DailyTask task);
    // The first coin of a shower falls now, with its sound.
    void startShower();
    // Drops the shower's next coin; false once none is left.
    bool nextShowerCoin();
    int showerCoinsLeft() const { return niuGoldenLeft; }

private:
    eng::Layer* pictureLayer = nullptr;
    eng::Layer* dialogLayer = nullptr;
    OrderQueue orders;
    int taskIndex = 0;
    int dropWeapon = 0;
    int niuGoldenLeft = 0;
};
