#pragma once

#include <vector>

#include "game/core/IEventListener.h"
#include "game/ui/framework/BaseUILayer.h"
#include "game/ui/framework/MyScrollViewDelegate.h"

class Bomb;
class MyScrollView;
class Weapon;
class WeaponNameNode;

namespace eng {
class Label;
class MenuItem;
class MenuItemSprite;
class Object;
class Sprite;
}  // namespace eng

// The armoury: the ten guns and the two bombs in a scrolling list, the
// selected entry's picture and characteristics, the player's gold, and the
// way into the battle. Selecting an owned gun puts it in hand; a gun not yet
// owned may be bought for gold.
class WeaponsLayer : public BaseUILayer, public MyScrollViewDelegate, public IEventListener {
public:
    static constexpr char s_name[] = "WeaponsLayer";
    static constexpr int kEventBack = 1;
    static constexpr int kEventBeginBattle = 2;
    // Opened from the main menu's weapons button, only to look: no battle
    // to begin. Every other mode is on the way into or back to a battle.
    static constexpr int kEntryBrowse = 0;
    static constexpr int kGunCount = 10;
    static constexpr int kEntryCount = 12;
    static constexpr int kRowsShown = 6;
    static constexpr float kRowHeight = 47.0f;
    static constexpr int kTagSideBar = 0;
    static constexpr char s_bombIntro[] = "瞬间摧毁所有类型的小兵, 对boss造成大的伤害, 对boss造成大的伤害!";

    static WeaponsLayer* create();

    WeaponsLayer() : BaseUILayer(s_name) {}

    bool init() override;
    void initSideBar(eng::Node* parent);
    void refreshSideBar();
    void updateWeaponDetail();
    void updateGoldenUI();

    // The screen itself never claims a touch: the menu and the list do.
    bool onTouchBegan(const eng::Touch& touch) override;

    void scrollViewDidScroll(MyScrollView* view) override;
    void scrollViewDidZoom(MyScrollView* view) override;
    void scrollViewDidClickDown(MyScrollView* view, const eng::Touch& touch) override;
    void scrollViewDidClickUp(MyScrollView* view, const eng::Touch& touch) override;
    void scrollViewDidClickCancel(MyScrollView* view, const eng::Touch& touch) override;

    void onUnlockSelected(eng::MenuItem* item);
    void onBuySelected();
    void onBeginBattleSelected(eng::MenuItem* item);
    void onBackSelected(eng::MenuItem* item);
    void onBuyConfirmLayerEvent(const IEventListener::Event& event);

    // The gun of an entry index 0..9, or null.
    Weapon* gunAt(int index) const;
    // The bomb of an entry index 10..11, or null.
    Bomb* bombAt(int index) const;
    // The list row (counted from the bottom) of an entry, and back.
    WeaponNameNode* rowOf(int entry) const;

    // What it holds, for its owner, the tests and the players to read.
    int getEntryMode() const { return entryMode; }
    void setEntryMode(int value) { entryMode = value; }
    eng::MenuItemSprite* getBeginBattleButton() const { return beginBattleButton; }
    eng::Label* getBombIntroLabel() const { return bombIntroLabel; }
    eng::Sprite* getDetailLock() const { return detailLock; }
    eng::Sprite* getDetailSprite() const { return detailSprite; }
    const std::vector<eng::Object*>& getEntries() const { return entries; }
    eng::Label* getGoldLabel() const { return goldLabel; }
    eng::Sprite* getMarkFirst() const { return markFirst; }
    eng::Label* getPowerLabel() const { return powerLabel; }
    int getPressedChild() const { return pressedChild; }
    eng::Label* getRemainLabel() const { return remainLabel; }
    int getSelectedIndex() const { return selectedIndex; }
    MyScrollView* getSideBar() const { return sideBar; }
    eng::MenuItemSprite* getUnlockButton() const { return unlockButton; }

protected:
    void onBeforeShow() override;
    void onAfterShow() override;
    void onBeforeHide() override;

private:
    int entryMode = kEntryBrowse;
    // The ten guns in table order, then the rocket and the nuclear bomb.
    std::vector<eng::Object*> entries;
    int selectedIndex = 0;
    int pressedChild = -1;
    MyScrollView* sideBar = nullptr;
    eng::Label* goldLabel = nullptr;
    eng::Sprite* detailSprite = nullptr;
    eng::Sprite* detailLock = nullptr;
    eng::Label* powerLabel = nullptr;
    eng::Label* rateLabel = nullptr;
    eng::Label* clipLabel = nullptr;
    eng::Sprite* detailLabelPicture = nullptr;
    eng::Sprite* markFirst = nullptr;
    eng::Sprite* markSecond = nullptr;
    eng::Label* bombIntroLabel = nullptr;
    eng::Label* remainLabel = nullptr;
    eng::MenuItemSprite* unlockButton = nullptr;
    eng::MenuItemSprite* beginBattleButton = nullptr;

    void buildDetailPanel(eng::Node* background);
    void buildMenu(eng::Node* background);
    // The first list row under a world point, or -1.
    int rowAt(const eng::Vec2& worldPoint) const;
    void showGunDetail(const Weapon& gun);
    void showBombDetail(const Bomb& bomb);
    void scrollToRow(int row);
    static void playClick();
};
