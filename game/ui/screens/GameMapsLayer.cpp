/*
 * Shows the maps as tiles at fixed places and sends an event when a press and its release fall on
 * the same open one. A tile, its map and its entry in GameMap::s_all share one index, and
 * touchedIndex holds that index for the tracked touch, or -1 when it began beside the tiles.
 * init() builds the tiles once; each showing only refreshes their pictures, locks and effect.
 */
#include "game/ui/screens/GameMapsLayer.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/MapItemNode.h"

GameMapsLayer* GameMapsLayer::create() { return eng::make<GameMapsLayer>(); }

bool GameMapsLayer::init() {
    if (!BaseUILayer::init()) return false;
    touches.clear();
    touchedIndex = -1;
    eng::Sprite* background = UiFactory::titledScreen(this, Res::background::s_maps, Res::text::s_map_select);

    // Has to come before the loop, which takes pointers into GameMap::s_all.
    GameMap::checkInit();
    for (int i = 0; i < GameMap::kCount; ++i) {
        maps[i] = &GameMap::s_all[i];
        mapItems[i] = MapItemNode::create();
        mapItems[i]->setPosition(kTilePositions[i]);
        mapItems[i]->setScale(kTileScale);
        background->addChild(mapItems[i]);
    }

    eng::MenuItemSprite* back = UiFactory::button(Res::ui::s_back_01, Res::ui::s_back_02,
                                                  [this](eng::MenuItem* item) { onBackSelected(item); });
    back->setPosition(52.0f, 453.0f);
    eng::Menu* menu = eng::Menu::create({back});
    menu->setPosition(0.0f, 0.0f);
    background->addChild(menu);
    return true;
}

void GameMapsLayer::onBeforeShow() {
    touches.clear();
    updateMapItemNodes();
}

void GameMapsLayer::onAfterShow() { setTouchEnabled(true); }

void GameMapsLayer::onBeforeHide() { setTouchEnabled(false); }

void GameMapsLayer::updateMapItemNodes() {
    // The current map is the highest-numbered open one; the first map when
    // every map is locked.
    int current = 0;
    for (int i = 0; i < GameMap::kCount; ++i) {
        MapItemNode* tile = mapItems[i];
        UiFactory::setPicture(tile->getPictureSprite(), maps[i]->getPicture());
        UiFactory::setPicture(tile->getNameSprite(), maps[i]->getNamePicture());
        // Stopped on every tile, so that the one that was current before loses its effect when a
        // later map has opened.
        tile->stopEffect();
        tile->getLockSprite()->setVisible(maps[i]->isLocked());
        // The last open map wins: with maps 0 and 1 open and the rest locked, this ends at 1.
        if (!maps[i]->isLocked()) current = i;
    }
    mapItems[current]->setIsCurrent(true);
    mapItems[current]->startEffect();
}

void GameMapsLayer::touchUp() {
    // The check lets -1 pass without effect. A locked tile was not enlarged or shrunk, so setting
    // its scale again changes nothing.
    if (touchedIndex >= 0 && touchedIndex < GameMap::kCount) mapItems[touchedIndex]->setScale(kTileScale);
}

bool GameMapsLayer::isTracked(int touchId) const {
    return std::find(touches.begin(), touches.end(), touchId) != touches.end();
}

void GameMapsLayer::untrack(int touchId) { std::erase(touches, touchId); }

bool GameMapsLayer::onTouchBegan(const eng::Touch& touch) {
    // A second finger is claimed but not tracked, so it cannot replace the tile that the first one
    // pressed.
    if (!touches.empty()) return true;
    touchedIndex = -1;
    touches.push_back(touch.id);
    // Later tiles are drawn over earlier ones, so where two overlap the
    // touch belongs to the later one: the tile the player sees there.
    for (int i = GameMap::kCount - 1; i >= 0; --i) {
        if (!Utils::isPointInNode(touch.location, mapItems[i])) continue;
        touchedIndex = i;
        // A locked tile does not react to the press.
        if (!mapItems[i]->getLockSprite()->isVisible()) mapItems[i]->setScale(kPressedScale);
        break;
    }
    return true;
}

void GameMapsLayer::onTouchEnded(const eng::Touch& touch) {
    if (!isTracked(touch.id)) return;
    if (touchedIndex != -1) {
        // The release must fall on the pressed tile, so sliding off it takes the choice back.
        if (Utils::isPointInNode(touch.location, mapItems[touchedIndex])) {
            GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
            GameMap::checkInit();
            GameMap* map = &GameMap::s_all[touchedIndex];
            // A locked tile gives the click sound but no event. The listener gets a pointer to the
            // shared entry, not a copy, and must leave this layer alive, as the tile is reset
            // after the call.
            if (!map->isLocked()) sendEvent(kEventMapChosen, map);
        }
        touchUp();
    }
    untrack(touch.id);
}

void GameMapsLayer::onTouchCancelled(const eng::Touch& touch) {
    if (!isTracked(touch.id)) return;
    // Gives the tile its normal size back without choosing the map.
    if (touchedIndex != -1) touchUp();
    untrack(touch.id);
}

void GameMapsLayer::onBackSelected(eng::MenuItem* /*item*/) {
    GameManager::sharedInstance()->playSound(Res::sound::s_back, false);
    sendEvent(kEventBack);
}
