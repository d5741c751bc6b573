#pragma once

#include <array>
#include <vector>

#include "game/core/GameMap.h"
#include "game/core/IEventListener.h"
#include "game/ui/framework/BaseUILayer.h"

class MapItemNode;

namespace eng {
class MenuItem;
}

// The map selection screen: the ten maps as tiles on a painted overview,
// locked ones marked, the most advanced open one glowing and bobbing. A tap
// on an open map reports it to the owner.
class GameMapsLayer : public BaseUILayer, public IEventListener {
public:
    static constexpr char s_name[] = "GameMapsLayer";
    static constexpr int kEventBack = 0;
    // data: the chosen GameMap.
    static constexpr int kEventMapChosen = 1;
    // The tiles stand where the overview puts them, drawn at two thirds of
    // their size so that all ten fit between the title bar (from y 414) and
    // the screen's bottom edge without covering one another; a pressed tile
    // shrinks to 95 % of that.
    static constexpr float kTileScale = 0.68f;
    static constexpr float kPressedScale = 0.95f * kTileScale;
    static constexpr eng::Vec2 kTilePositions[GameMap::kCount] = {
        {76.0f, 198.0f}, {141.0f, 346.0f}, {286.0f, 266.0f}, {203.0f, 114.0f}, {366.0f, 94.0f},
        {501.0f, 180.0f}, {432.0f, 331.0f}, {600.0f, 360.0f}, {718.0f, 242.0f}, {650.0f, 102.0f},
    };

    static GameMapsLayer* create();

    GameMapsLayer() : BaseUILayer(s_name) {}

    bool init() override;

    void updateMapItemNodes();
    void touchUp();
    void onBackSelected(eng::MenuItem* item);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    // What it holds, for its owner, the tests and the players to read.
    const std::array<MapItemNode*, 10>& getMapItems() const { return mapItems; }

protected:
    void onBeforeShow() override;
    void onAfterShow() override;
    void onBeforeHide() override;

private:
    // Ids of the touches that began here and have not ended; at most one.
    std::vector<int> touches;
    std::array<MapItemNode*, GameMap::kCount> mapItems{};
    std::array<GameMap*, GameMap::kCount> maps{};
    int touchedIndex = -1;

    bool isTracked(int touchId) const;
    void untrack(int touchId);
};
