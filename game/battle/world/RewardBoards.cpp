/*
 * Builds the boards and the banner that announce rewards in battle. The two board makers look up
 * the reward's texts and picture in BattleRewards, copy them into a dialog definition and give the
 * dialog its show style. Nothing is put on screen here: the caller receives the finished node and
 * has to add it.
 */
#include "game/battle/world/RewardBoards.h"

#include "game/battle/content/Weapon.h"
#include "game/battle/world/BattleRewards.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/HuoDeWuQiDialog.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"
#include "game/ui/framework/DialogStyle1.h"
#include "game/ui/framework/DialogStyles.h"

namespace {

const eng::Vec2 kBannerPosition{415.0f, 256.0f};
// Measured in the banner's own space, since the text is its child, and so it moves and scales with
// the banner.
const eng::Vec2 kBannerTextPosition{180.0f, 70.0f};
constexpr float kBannerPopScale = 1.3f;
constexpr float kBannerPopSeconds = 0.1f;
constexpr float kBannerStaySeconds = 1.6f;
constexpr float kBannerFadeSeconds = 0.2f;

}  // namespace

RenWuJiangLiDialog* RewardBoards::taskBoard(int dailyTask) {
    const BattleRewards::Task* reward = BattleRewards::task(dailyTask);
    // A task without a reward entry has no board, so callers must be ready for null.
    if (reward == nullptr) return nullptr;
    RenWuJiangLiDialog::Def def;
    def.type = reward->boardType;
    def.title = reward->title;
    def.description = reward->description;
    def.picture = reward->picture;
    RenWuJiangLiDialog* board = RenWuJiangLiDialog::createWithDef(def);
    board->setShowStyle(DialogStyles::get(0));
    return board;
}

HuoDeWuQiDialog* RewardBoards::gunBoard(int weaponType) {
    const BattleRewards::Gun* reward = BattleRewards::gun(weaponType);
    HuoDeWuQiDialog::Def def;
    def.type = HuoDeWuQiDialog::kTypeConfirm;
    def.weapon = Weapon::getWeapon(weaponType);
    // Unlike a task, a gun without a reward entry still gets its board: the weapon is set and the
    // title, description and picture keep the definition's defaults.
    if (reward != nullptr) {
        def.title = reward->title;
        def.description = reward->description;
        def.picture = reward->picture;
    }
    HuoDeWuQiDialog* board = HuoDeWuQiDialog::createWithDef(def);
    board->setShowStyle(DialogStyles::get(0));
    return board;
}

eng::Sprite* RewardBoards::taskBanner(int dailyTask) {
    eng::Sprite* banner = Utils::pictureSprite(Res::game::s_niu);
    banner->setPosition(kBannerPosition);
    eng::Sprite* text = Utils::pictureSprite(Res::text::s_daily_task_finished_all[dailyTask]);
    text->setPosition(kBannerTextPosition);
    banner->addChild(text, 0);
    // The banner swells to 1.3 and shrinks back in 0.1 seconds each, stays for 1.6 and fades in
    // 0.2, so it removes itself after 2.0 seconds. The actions only advance while the banner is in
    // a running scene.
    banner->runAction(eng::Sequence::create(eng::ScaleTo::create(kBannerPopSeconds, kBannerPopScale),
                                            eng::ScaleTo::create(kBannerPopSeconds, 1.0f),
                                            eng::DelayTime::create(kBannerStaySeconds),
                                            eng::FadeOut::create(kBannerFadeSeconds), RemoveSelf::create(true)));
    return banner;
}
