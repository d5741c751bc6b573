#pragma once

#include <vector>

#include "game/core/IEventListener.h"
#include "game/ui/framework/BaseUILayer.h"

class GameLevel;
class GameMap;

namespace eng {
class AtlasLabel;
class MenuItem;
class Sprite;
}  // namespace eng

// The level selection screen: the ten levels of one map in a carousel. A
// swipe moves them, the release snaps one level into the centre at full
// size while its neighbours shrink with their distance; dots and a number
// say which level is centred, and a tap on it starts it. A pulsing button
// opens the daily tasks.
class GameLevelLayer : public BaseUILayer, public IEventListener {
public:
    static constexpr char s_name[] = "GameLevelLayer";
    static constexpr int kEventBack = 0;
    // data: an int holding the level's global index, valid during the call.
    static constexpr int kEventLevelChosen = 1;
    // Horizontal travel that turns a touch into a swipe.
    static constexpr float kSwipeDistance = 12.0f;
    // A swipe snaps to the first item whose near edge comes this close to
    // the centre.
    static constexpr float kSnapDistance = 150.0f;
    static constexpr float kSnapSeconds = 0.2f;
    // A tap starts the item whose centre lies this close to the centre.
    static constexpr float kCentredDistance = 20.0f;
    static constexpr float kItemGap = 30.0f;
    static constexpr float kShrinkAtHalfWidth = 0.3f;
    static constexpr float kDotSpacing = 29.0f;

    static GameLevelLayer* create();

    GameLevelLayer() : BaseUILayer(s_name) {}

    bool init() override;

    void refreshItems();
    void updateItemScale();
    void updateDot(int page);
    // Runs only while a snap is under way, so the scales follow the motion.
    void update(float dt) override;
    void onAdjustFinish(float dt);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    void onBackSelected(eng::MenuItem* item);
    void onDailyTaskSeeSelected(eng::MenuItem* item);
    void onDailyTaskLayerEvent(const IEventListener::Event& event);

    // What it holds, for its owner, the tests and the players to read.
    GameMap* getGameMap() const { return gameMap; }
    void setGameMap(GameMap* value) { gameMap = value; }
    int getCurPage() const { return curPage; }
    eng::Layer* getDotLayer() const { return dotLayer; }
    bool getAdjusting() const { return isAdjusting; }
    eng::Layer* getItemLayer() const { return itemLayer; }
    eng::Sprite* getNewFlag() const { return newFlag; }
    eng::AtlasLabel* getPageLabel() const { return pageLabel; }
    const std::vector<int>& getTouches() const { return touches; }

protected:
    void onBeforeShow() override;
    void onAfterShow() override;
    void onBeforeHide() override;

private:
    std::vector<GameLevel*> levels;
    eng::AtlasLabel* pageLabel = nullptr;
    eng::Sprite* newFlag = nullptr;
    eng::Vec2 touchStart;
    eng::Vec2 touchLast;
    // The id of the tracked touch, at most one.
    std::vector<int> touches;
    GameMap* gameMap = nullptr;
    bool isDragging = false;
    bool isAdjusting = false;
    int curPage = 0;
    eng::Layer* dotLayer = nullptr;
    eng::Layer* itemLayer = nullptr;

    float centre() const;
    void moveItemsBy(float step);
    void snap();
    // The item a swipe ends on.
    int snapTarget() const;
    void tapAt(const eng::Vec2& worldPoint);
    void stopTracking();

    // Where the running snap puts each item.
    std::vector<float> snapEnds;
};
