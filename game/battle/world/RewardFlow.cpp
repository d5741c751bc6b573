/*
 * Holds what the reward on show is for and turns it into boards, banners and coins. Earned rewards
 * go into the order queue, and the boards opened later get the battle's listener and are shown on
 * the dialog layer. The task index kept at that moment is what taskGold() looks up afterwards. The
 * layers from build() must be set before a board, banner or coin is shown.
 */
#include "game/battle/world/RewardFlow.h"

#include "game/battle/world/BattleRewards.h"
#include "game/battle/world/CoinEffects.h"
#include "game/battle/world/RewardBoards.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/HuoDeWuQiDialog.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"

namespace {

constexpr int kBannerTag = 0;
constexpr int kShowerCoinTag = 1;
constexpr int kBannerZ = 4;

}  // namespace

void RewardFlow::build(eng::Layer* clock, eng::Layer* pictures, eng::Layer* dialogs) {
    orders.setClock(clock);
    pictureLayer = pictures;
    dialogLayer = dialogs;
}

void RewardFlow::queueTaskReward(GameManager::DailyTask task) {
    orders.add(DataObj::create(DataObj::kTypeTaskReward, task, kRewardDelay));
}

void RewardFlow::queueGunReward(int weaponType) {
    orders.add(DataObj::create(DataObj::kTypeWeaponReward, weaponType, kRewardDelay));
}

void RewardFlow::showTaskBoard(int dailyTask, IEventListener* listener, IEventListener::Handler handler) {
    taskIndex = dailyTask;
    RenWuJiangLiDialog* board = RewardBoards::taskBoard(taskIndex);
    // An unknown task has no board, so nothing opens and the listener is not attached; the index
    // stays recorded.
    if (board == nullptr) return;
    board->setListener(listener, handler);
    board->showAt(dialogLayer, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void RewardFlow::showGunBoard(int weaponType, IEventListener* listener, IEventListener::Handler handler) {
    dropWeapon = weaponType;
    HuoDeWuQiDialog* board = RewardBoards::gunBoard(dropWeapon);
    board->setListener(listener, handler);
    board->showAt(dialogLayer, {0.0f, 0.0f}, {0.0f, 0.0f});
}

int RewardFlow::taskGold() const {
    const BattleRewards::Task* reward = BattleRewards::task(taskIndex);
    // A task without a reward entry pays 0.
    return reward != nullptr ? reward->gold : 0;
}

void RewardFlow::showBanner(GameManager::DailyTask task) {
    Utils::removeAllNodesByTag(pictureLayer, kBannerTag, true);
    pictureLayer->addChild(RewardBoards::taskBanner(task), kBannerZ, kBannerTag);
}

void RewardFlow::startShower() {
    // The coin dropped here is not counted: after it nextShowerCoin() returns true 50 times and
    // then false, 51 coins in all.
    niuGoldenLeft = kShowerCoins;
    CoinEffects::showerCoin(pictureLayer, kShowerCoinTag);
    GameManager::sharedInstance()->playSound(Res::sound::s_jinBiChuan, false);
}

bool RewardFlow::nextShowerCoin() {
    if (niuGoldenLeft <= 0) return false;
    niuGoldenLeft -= 1;
    CoinEffects::showerCoin(pictureLayer, kShowerCoinTag);
    return true;
}
