/*
 * Holds the texts, pictures and gold of the reward boards as constant tables and looks them up by
 * task number or weapon type. The pointers handed out refer to static data, so callers must not
 * free them and may keep them.
 */
#include "game/battle/world/BattleRewards.h"

#include "game/battle/content/Weapon.h"
#include "game/core/Res.h"

namespace {

// The row number is the daily task's number, so the rows must stay in the order of the GameManager
// task constants.
const BattleRewards::Task kTasks[] = {
    {0, "恭喜您！完成任务“第一滴血”！！", "任务条件，击杀第一个僵尸。\n每次完成任务，都会获得任务奖励，任务详情可在每日任务中查看",
     Res::ui::s_text_renWuJiangLi100, 100},
    {1, "恭喜您！完成任务“为民除害”！！", nullptr, Res::ui::s_text_renWuJiangLi300, 300},
    {0, "恭喜您！完成任务“僵尸亲爹”！！", "任务条件，击杀200个僵尸。\n每次完成任务，都会获得任务奖励，任务详情可在每日任务中查看",
     Res::ui::s_text_renWuJiangLi500, 500},
    {1, "恭喜您！完成任务“民族英雄”！！", nullptr, Res::ui::s_text_renWuJiangLi3000, 3000},
    {1, "恭喜您！完成任务“火箭达人”！！", nullptr, Res::ui::s_text_renWuJiangLi1000, 1000},
    {1, "恭喜您！完成任务“世界和平”！！", nullptr, Res::ui::s_text_renWuJiangLi2000, 2000},
};

const BattleRewards::Gun kUzi{
    "恭喜您！成功击杀一只精英僵尸，获得\n武器UZI冲锋枪！！",
    "UZI冲锋枪，结构紧凑，动作可靠，勤务性好，\n点击确认，即可拥有！\n每次击杀精英僵尸，都会有一定概率掉落武器",
    Res::ui::s_text_eWaiJiangLi100};
const BattleRewards::Gun kDesertEagle{
    "恭喜您！成功击杀一只精英僵尸，获得\n武器沙漠之鹰！！",
    "沙漠之鹰，彪悍的外形，不是任何人都能控制的发射力量，更拥有\n暴击属性！点击确认，即可拥有！\n每次击杀精英僵尸，都会有一定概率掉落武器",
    Res::ui::s_text_eWaiJiangLi100};


}  // namespace

// The range test guards the array: the tasks from TaskKill1 to TaskNuclear20 must be exactly the
// row numbers 0 to 5.
const BattleRewards::Task* BattleRewards::task(int dailyTask) {
    if (dailyTask < GameManager::TaskKill1 || dailyTask > GameManager::TaskNuclear20) return nullptr;
    return &kTasks[dailyTask];
}

const BattleRewards::Gun* BattleRewards::gun(int weaponType) {
    if (weaponType == Weapon::kUziType) return &kUzi;
    if (weaponType == Weapon::kDesertEagleType) return &kDesertEagle;
    return nullptr;
}
