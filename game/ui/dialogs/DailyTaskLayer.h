#pragma once

#include <array>

#include "game/ui/framework/DialogLayer.h"

namespace eng {
class Label;
class MenuItem;
class Sprite;
}  // namespace eng

// The list of the six daily tasks with today's progress and a mark on each
// finished one. It only shows the game manager's counters as they are when
// it opens; the rewards are granted in battle.
class DailyTaskLayer : public DialogLayer {
public:
    static constexpr int kEventClosed = 1;
    static constexpr int kTaskCount = 6;
    static constexpr float kRowSpacing = 42.0f;
    static constexpr float kFontSize = 20.0f;

    static DailyTaskLayer* create();

    bool init() override;
    void setup();
    void onItemClosedSelected(eng::MenuItem* item);

    // What it holds, for its owner, the tests and the players to read.
    const std::array<eng::Sprite*, 6>& getDoneFlags() const { return doneFlags; }
    const std::array<eng::Label*, 6>& getProgressLabels() const { return progressLabels; }

private:
    std::array<eng::Label*, kTaskCount> progressLabels{};
    std::array<eng::Sprite*, kTaskCount> doneFlags{};

    friend class eng::MakeAccess;
    DailyTaskLayer() = default;
    void fillRows();
};
