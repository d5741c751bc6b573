/*
 * Builds a board of six task rows and fills it once from the game manager's counters. init runs
 * setup, which makes the labels and marks and then calls fillRows to write into them. Each row's
 * index ties together an entry of the task table, a progress label and a mark, so the three must
 * keep the same order. Closing sends an event and hides the board.
 */
#include "game/ui/dialogs/DailyTaskLayer.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Vec2 kTaskBoardPosition{400.0f, 249.0f};
constexpr eng::Size kProgressBox{110.0f, 25.0f};
constexpr float kProgressX = 400.0f;
// Y of the first row; row i lies kRowSpacing * i lower. The labels hang from their top edge, so
// row 0 spans 256 down to 231, its divider is at 220 and row 1 starts at 214.
constexpr float kProgressTopY = 256.0f;
constexpr float kDividerX = 266.0f;
constexpr float kDividerTopY = 220.0f;
constexpr int kDividerCount = 5;
constexpr float kFlagX = 477.0f;
constexpr float kFlagTopY = 242.0f;

// Rows 0-2 count every kill of the day, row 3 the fat zombies, rows 4 and
// 5 the rockets and nuclear bombs launched. The goals are the ones the
// battle checks the tasks against, so the board never disagrees with them.
enum class Counter { Kills, FatKills, Rockets, Nuclears };
struct Task {
    Counter counter;
    int goal;
};
constexpr Task kDailyTasks[DailyTaskLayer::kTaskCount] = {
    {Counter::Kills, GameManager::kKillGoal1},      {Counter::Kills, GameManager::kKillGoal2},
    {Counter::Kills, GameManager::kKillGoal3},      {Counter::FatKills, GameManager::kFatKillGoal},
    {Counter::Rockets, GameManager::kRocketGoal},   {Counter::Nuclears, GameManager::kNuclearGoal},
};

int countOf(const GameManager& manager, Counter counter) {
    switch (counter) {
        case Counter::Kills: return manager.getEnemyKillNum();
        case Counter::FatKills: return manager.getEnemyFatKillNum();
        case Counter::Rockets: return manager.getRocketUseNum();
        case Counter::Nuclears: return manager.getNuclearUseNum();
    }
    // Reached only by a value outside the four counters, as each of them returns above.
    return 0;
}

std::string progressText(int done, int goal) { return "(" + std::to_string(done) + "/" + std::to_string(goal) + ")"; }

}  // namespace

DailyTaskLayer* DailyTaskLayer::create() { return eng::make<DailyTaskLayer>(); }

bool DailyTaskLayer::init() {
    if (!DialogLayer::init()) return false;
    setup();
    return true;
}

// Adds a whole new board at each call and removes none, so init calls it once.
void DailyTaskLayer::setup() {
    eng::Sprite* board = UiFactory::sprite(Res::ui::s_bg_alert, {0.5f, 0.5f}, kTaskBoardPosition);
    addChild(board);
    board->addChild(UiFactory::sprite(Res::text::s_daily_task, {0.5f, 0.5f}, {279.0f, 288.0f}));
    board->addChild(UiFactory::sprite(Res::text::s_daily_task_content, {0.5f, 0.5f}, {210.0f, 139.0f}));
    for (int i = 0; i < kTaskCount; ++i) {
        // The text is only a placeholder; fillRows replaces it before setup returns.
        eng::Label* label = eng::Label::create("(000/000)", Res::font::s_default, kFontSize, kProgressBox,
                                               eng::Label::HAlignment::Right, eng::Label::VAlignment::Top);
        label->setAnchorPoint({0.0f, 1.0f});
        label->setPosition(kProgressX, kProgressTopY - kRowSpacing * static_cast<float>(i));
        board->addChild(label);
        progressLabels[i] = label;
    }
    for (int k = 0; k < kDividerCount; ++k) {
        board->addChild(UiFactory::sprite(Res::ui::s_divider, {0.5f, 0.5f},
                                          {kDividerX, kDividerTopY - kRowSpacing * static_cast<float>(k)}));
    }
    eng::MenuItemSprite* close = UiFactory::button(Res::shop::s_close_01, Res::shop::s_close_02,
                                                   [this](eng::MenuItem* item) { onItemClosedSelected(item); });
    close->setPosition(541.0f, 318.0f);
    eng::Menu* menu = eng::Menu::create({close});
    menu->setPosition(0.0f, 0.0f);
    board->addChild(menu);
    for (int j = 0; j < kTaskCount; ++j) {
        doneFlags[j] = UiFactory::sprite(Res::ui::s_flag_accomplish, {0.5f, 0.5f},
                                         {kFlagX, kFlagTopY - kRowSpacing * static_cast<float>(j)});
        board->addChild(doneFlags[j]);
    }
    fillRows();
}

// Needs the labels and marks of all rows, so it has to come last in setup. It does not follow the
// counters afterwards: a change made while the board is open stays unseen. With a goal of 50, a
// count of 12 reads (12/50) with no mark, and a count of 73 reads (50/50) with the mark.
void DailyTaskLayer::fillRows() {
    const GameManager* manager = GameManager::sharedInstance();
    for (int i = 0; i < kTaskCount; ++i) {
        const int done = countOf(*manager, kDailyTasks[i].counter);
        const bool finished = done >= kDailyTasks[i].goal;
        // A counter past its goal still reads as the goal reached.
        progressLabels[i]->setString(progressText(finished ? kDailyTasks[i].goal : done, kDailyTasks[i].goal));
        doneFlags[i]->setVisible(finished);
    }
}

void DailyTaskLayer::onItemClosedSelected(eng::MenuItem* /*item*/) {
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    sendEvent(kEventClosed);
    hide();
}
