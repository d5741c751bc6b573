/*
 * Shows one list of guns and bombs twice: as rows in a scroll view and as a detail panel for the
 * entry at selectedIndex. init creates the nodes once, and afterwards only their pictures, texts,
 * visibility and scroll position change. init leaves the rows without name pictures, so
 * onBeforeShow has to run before the list is of use. A press is noted by scrollViewDidClickDown
 * and becomes a selection in scrollViewDidClickUp, while a purchase goes through a dialog whose
 * answer arrives in onBuyConfirmLayerEvent. Entries count from the top of the list and rows from
 * the bottom, so entries.size() - 1 - index turns either into the other.
 */
#include "game/ui/screens/WeaponsLayer.h"

#include <string>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Weapon.h"
#include "game/core/CallJava.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/framework/MyScrollView.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/WeaponNameNode.h"

namespace {

// The height is kRowsShown rows of kRowHeight, 6 * 47 = 282, so the view holds whole rows; change
// the three together.
constexpr eng::Size kSideBarView{204.0f, 282.0f};
constexpr eng::Vec2 kSideBarPosition{25.0f, 115.0f};
constexpr int kSideBarZ = 1;
constexpr float kScrollHintSeconds = 0.5f;
constexpr int kScrollHintPictures = 3;
constexpr float kGoldFontSize = 23.0f;
constexpr float kDetailFontSize = 20.0f;
constexpr eng::Size kBombIntroBox{256.0f, 114.0f};

eng::Label* detailLabel(const std::string& text, const eng::Vec2& position) {
    eng::Label* label = eng::Label::create(text, Res::font::s_default, kDetailFontSize);
    label->setColor(Res::color::s_weapon_detail);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setPosition(position);
    return label;
}

std::string captioned(const char* key, const std::string& value) { return std::string(Res::str::getStr(key)) + " " + value; }

const char* checkPicture(bool on) { return on ? Res::ui::s_check_on : Res::ui::s_check_off; }

}  // namespace

WeaponsLayer* WeaponsLayer::create() { return eng::make<WeaponsLayer>(); }

bool WeaponsLayer::init() {
    if (!BaseUILayer::init()) return false;
    // Clearing first keeps a repeated init from doubling the list. Guns have to go in before
    // bombs, because gunAt and bombAt split the vector at kGunCount: index 9 is the last gun and
    // 10 the first bomb.
    entries.clear();
    for (Weapon* gun : Weapon::copyAllWeapons()) entries.push_back(gun);
    std::vector<Bomb*> bombs;
    for (Bomb* bomb : Bomb::copyAll(bombs)) entries.push_back(bomb);

    eng::Sprite* background = UiFactory::titledScreen(this, Res::background::s_level, Res::text::s_weapons);
    background->addChild(UiFactory::sprite(Res::ui::s_weapons_side, {0.5f, 0.5f}, {110.0f, 247.0f}));
    eng::Sprite* scrollHint = UiFactory::sprite(Res::ui::s_scroll_00, {0.5f, 0.5f}, {20.0f, 254.0f});
    eng::Animation* hint = Utils::createAnimByFile(Res::ui::s_scroll_0x, kScrollHintSeconds, kScrollHintPictures, 0);
    scrollHint->runAction(eng::RepeatForever::create(eng::Animate::create(hint)));
    background->addChild(scrollHint);

    initSideBar(background);

    background->addChild(UiFactory::sprite(Res::ui::s_bg_golden, {0.5f, 0.5f}, {160.0f, 45.0f}));
    // The text is a placeholder that updateGoldenUI replaces a few lines on, so the label must
    // exist before that call.
    goldLabel = eng::Label::create("1111", Res::font::s_default, kGoldFontSize);
    goldLabel->setColor(Res::color::s_default);
    goldLabel->setAnchorPoint({0.0f, 1.0f});
    goldLabel->setPosition(135.0f, 60.0f);
    background->addChild(goldLabel);
    updateGoldenUI();

    buildDetailPanel(background);
    buildMenu(background);
    return true;
}

// Guns and bombs share this panel. The nodes for both are created here, the bomb's two labels
// hidden, and showGunDetail and showBombDetail switch between them. The bomb text starts at the
// same point (300, 268) as the power label, so the two must not be visible together.
void WeaponsLayer::buildDetailPanel(eng::Node* background) {
    eng::Sprite* panel = UiFactory::sprite(Res::ui::s_weapon_detail, {0.5f, 0.5f}, {499.0f, 251.0f});
    background->addChild(panel);
    detailSprite = UiFactory::sprite(Res::weapons::s_w_img_01, {0.5f, 0.5f}, {160.0f, 173.0f});
    panel->addChild(detailSprite);
    detailLock = UiFactory::sprite(Res::ui::s_lock, {0.5f, 0.5f}, {160.0f, 173.0f});
    panel->addChild(detailLock);
    detailLabelPicture = UiFactory::sprite(Res::ui::s_label_weapon_detail, {0.5f, 0.5f}, {402.0f, 118.0f});
    panel->addChild(detailLabelPicture);
    powerLabel = detailLabel(Res::str::getStr(Res::str::s_labelPower), {300.0f, 268.0f});
    rateLabel = detailLabel(Res::str::getStr(Res::str::s_labelRate), {300.0f, 234.0f});
    clipLabel = detailLabel(Res::str::getStr(Res::str::s_labelClip), {300.0f, 200.0f});
    for (eng::Label* label : {powerLabel, rateLabel, clipLabel}) panel->addChild(label);
    markFirst = UiFactory::sprite(Res::ui::s_check_on, {0.5f, 0.5f}, {379.0f, 120.0f});
    panel->addChild(markFirst);
    markSecond = UiFactory::sprite(Res::ui::s_check_on, {0.5f, 0.5f}, {521.0f, 120.0f});
    panel->addChild(markSecond);

    // The box gives the text a fixed width to wrap in; showBombDetail later puts the selected
    // bomb's own text in place of this one.
    bombIntroLabel = eng::Label::create(s_bombIntro, Res::font::s_default, kDetailFontSize, kBombIntroBox,
                                        eng::Label::HAlignment::Left);
    bombIntroLabel->setColor(Res::color::s_weapon_detail);
    bombIntroLabel->setAnchorPoint({0.0f, 1.0f});
    bombIntroLabel->setPosition(300.0f, 268.0f);
    bombIntroLabel->setVisible(false);
    panel->addChild(bombIntroLabel);
    remainLabel = detailLabel(Res::str::getStr(Res::str::s_labelRemainNum), {300.0f, 185.0f});
    remainLabel->setVisible(false);
    panel->addChild(remainLabel);
}

// The callbacks keep a bare this, so the buttons must not outlive the layer. The menu sits at the
// origin, which lets the button positions be read as background coordinates.
void WeaponsLayer::buildMenu(eng::Node* background) {
    unlockButton = UiFactory::button(Res::ui::s_unlock_01, Res::ui::s_unlock_02,
                                     [this](eng::MenuItem* item) { onUnlockSelected(item); });
    unlockButton->setPosition(680.0f, 135.0f);
    eng::MenuItemSprite* back = UiFactory::button(Res::ui::s_back_01, Res::ui::s_back_02,
                                                  [this](eng::MenuItem* item) { onBackSelected(item); });
    back->setPosition(52.0f, 453.0f);
    beginBattleButton = UiFactory::button(Res::ui::s_begin_battle_01, Res::ui::s_begin_battle_02,
                                          [this](eng::MenuItem* item) { onBeginBattleSelected(item); });
    beginBattleButton->setPosition(700.0f, 40.0f);
    eng::Menu* menu = eng::Menu::create({unlockButton, back, beginBattleButton});
    menu->setPosition(0.0f, 0.0f);
    background->addChild(menu);
}

// Creates the rows blank, for refreshSideBar to fill in. With 12 entries the content is 12 * 47 =
// 564 high, twice the view.
void WeaponsLayer::initSideBar(eng::Node* parent) {
    sideBar = MyScrollView::create(kSideBarView, nullptr);
    sideBar->setContentSize({kSideBarView.width, kRowHeight * static_cast<float>(entries.size())});
    sideBar->setDirection(MyScrollView::kDirectionVertical);
    sideBar->setDelegate(this);
    sideBar->setContentOffset({0.0f, 0.0f}, false);
    sideBar->setPosition(kSideBarPosition);
    parent->addChild(sideBar, kSideBarZ, kTagSideBar);
    // Stacked from the bottom, so the list reads gun 0 at the top down to
    // the nuclear bomb.
    float y = 0.0f;
    // rowOf and rowAt know a row by its place among the container's children, so the rows must be
    // added in this order and nothing else may join them.
    for (size_t k = 0; k < entries.size(); ++k) {
        WeaponNameNode* row = WeaponNameNode::create();
        row->setPosition(0.0f, y);
        sideBar->addChild(row);
        // Rows stack by their own height while the content is sized by kRowHeight, so the two have
        // to agree for the list to fill the content exactly.
        y += row->contentSize().height;
    }
}

// The lower bound is tested before the cast to size_t, which would turn -1 into a huge index. At
// most one of gunAt and bombAt answers for a given index, so callers try the gun first and then
// the bomb.
Weapon* WeaponsLayer::gunAt(int index) const {
    return index >= 0 && index < kGunCount && static_cast<size_t>(index) < entries.size()
               ? dynamic_cast<Weapon*>(entries[index])
               : nullptr;
}

Bomb* WeaponsLayer::bombAt(int index) const {
    return index >= kGunCount && static_cast<size_t>(index) < entries.size() ? dynamic_cast<Bomb*>(entries[index])
                                                                             : nullptr;
}

// With 12 entries, gun 0 is row 11 and the last bomb, entry 11, is row 0. Entry 12 would give row
// -1 and so null. The static cast relies on the container holding nothing but WeaponNameNode
// children.
WeaponNameNode* WeaponsLayer::rowOf(int entry) const {
    const auto& rows = sideBar->getContainer()->children();
    const int row = static_cast<int>(entries.size()) - 1 - entry;
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? static_cast<WeaponNameNode*>(rows[row]) : nullptr;
}

// Rewrites the rows from the present state of the guns and bombs, so it can follow any change of
// locks or equipment. The selection frame is left alone; callers of setSelected look after that.
void WeaponsLayer::refreshSideBar() {
    for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
        WeaponNameNode* row = rowOf(e);
        if (row == nullptr) continue;
        if (const Weapon* gun = gunAt(e)) {
            row->setNameImg(gun->getNamePicture());
            row->setLocked(gun->isLocked());
            // A gun marked as used but still locked shows no mark, by the same test that
            // onBeforeShow uses to find the equipped gun.
            row->setEquipFlagShow(!gun->isLocked() && gun->isUsed());
        } else if (const Bomb* bomb = bombAt(e)) {
            row->setNameImg(bomb->getShopPicture());
            row->setLocked(false);
            row->setEquipFlagShow(false);
        }
    }
}

// Shows what showBombDetail hides and hides what it shows. A node added to one of them must be
// handled in the other too, or it stays on screen from the previous selection.
void WeaponsLayer::showGunDetail(const Weapon& gun) {
    UiFactory::setPicture(detailSprite, gun.getDetailPicture());
    powerLabel->setString(captioned(Res::str::s_labelPower, gun.getPowerText()));
    rateLabel->setString(captioned(Res::str::s_labelRate, gun.getRateText()));
    clipLabel->setString(captioned(Res::str::s_labelClip, gun.getClipText()));
    UiFactory::setPicture(markFirst, checkPicture(gun.isThrough()));
    UiFactory::setPicture(markSecond, checkPicture(gun.getCritical() > 0));
    for (eng::Node* shown : {static_cast<eng::Node*>(powerLabel), static_cast<eng::Node*>(rateLabel),
                             static_cast<eng::Node*>(clipLabel), static_cast<eng::Node*>(detailLabelPicture),
                             static_cast<eng::Node*>(markFirst), static_cast<eng::Node*>(markSecond)}) {
        shown->setVisible(true);
    }
    bombIntroLabel->setVisible(false);
    remainLabel->setVisible(false);
    detailLock->setVisible(gun.isLocked());
    // A locked gun priced at 0 shows its lock but no button, so it is not offered for gold.
    unlockButton->setVisible(gun.isLocked() && gun.getGoldPrice() > 0);
}

void WeaponsLayer::showBombDetail(const Bomb& bomb) {
    UiFactory::setPicture(detailSprite, bomb.getShopImage());
    for (eng::Node* hidden : {static_cast<eng::Node*>(powerLabel), static_cast<eng::Node*>(rateLabel),
                              static_cast<eng::Node*>(clipLabel), static_cast<eng::Node*>(detailLabelPicture),
                              static_cast<eng::Node*>(markFirst), static_cast<eng::Node*>(markSecond)}) {
        hidden->setVisible(false);
    }
    bombIntroLabel->setString(bomb.getIntroText());
    remainLabel->setString(captioned(Res::str::s_labelRemainNum, std::to_string(bomb.getCount())));
    bombIntroLabel->setVisible(true);
    remainLabel->setVisible(true);
    detailLock->setVisible(false);
    unlockButton->setVisible(false);
}

// Reads selectedIndex, so it must be called after that changes. An index that is neither gun nor
// bomb leaves the panel as it was.
void WeaponsLayer::updateWeaponDetail() {
    if (const Weapon* gun = gunAt(selectedIndex)) {
        showGunDetail(*gun);
    } else if (const Bomb* bomb = bombAt(selectedIndex)) {
        showBombDetail(*bomb);
    }
}

void WeaponsLayer::updateGoldenUI() { Utils::setIntString(goldLabel, GameManager::sharedInstance()->getGolden()); }

void WeaponsLayer::scrollToRow(int row) {
    const int count = static_cast<int>(entries.size());
    const auto& rows = sideBar->getContainer()->children();
    // The list shows kRowsShown rows: the lower ones from the start, else
    // the window that holds the row, never scrolled past the top.
    const int first = row >= count - kRowsShown ? count - kRowsShown : row;
    // Gun 9 is row 2, among the lowest six, and gets offset 0. Gun 0 is row 11: first becomes 12 -
    // 6 = 6, whose y is 6 * 47 = 282, so the offset is -282 and that row lies at the bottom edge
    // of the view.
    if (row < kRowsShown || first < 0 || static_cast<size_t>(first) >= rows.size()) {
        sideBar->setContentOffset({0.0f, 0.0f}, false);
    } else {
        sideBar->setContentOffset({0.0f, -rows[first]->position().y}, false);
    }
}

// Settles the equipped gun first, because the row marks, the selection, the scroll position and
// the details all follow from it. setEntryMode has to be called earlier, since the mode decides
// here whether the battle button shows.
void WeaponsLayer::onBeforeShow() {
    beginBattleButton->setVisible(entryMode != kEntryBrowse);
    int equipped = -1;
    for (int i = 0; i < kGunCount; ++i) {
        const Weapon* gun = gunAt(i);
        if (gun != nullptr && gun->isUsed() && !gun->isLocked()) {
            equipped = i;
            break;
        }
    }
    if (equipped < 0) {
        // A store edited to have no usable gun in hand gets the first one.
        Weapon::changeUsedWeapon(gunAt(0));
        equipped = 0;
    }
    updateGoldenUI();
    refreshSideBar();
    // The frame comes off before selectedIndex changes, since that index is the record of which
    // row carries it.
    if (WeaponNameNode* old = rowOf(selectedIndex)) old->setSelected(false);
    selectedIndex = equipped;
    if (WeaponNameNode* now = rowOf(selectedIndex)) now->setSelected(true);
    scrollToRow(static_cast<int>(entries.size()) - 1 - selectedIndex);
    updateWeaponDetail();
}

void WeaponsLayer::onAfterShow() { setTouchEnabled(true); }

void WeaponsLayer::onBeforeHide() { setTouchEnabled(false); }

bool WeaponsLayer::onTouchBegan(const eng::Touch& /*touch*/) { return false; }

// Also finds rows scrolled out of sight, as it tests only the rows' own areas; callers therefore
// check the point against sideBar first.
int WeaponsLayer::rowAt(const eng::Vec2& worldPoint) const {
    const auto& rows = sideBar->getContainer()->children();
    for (size_t k = 0; k < rows.size(); ++k) {
        if (Utils::isPointInNode(worldPoint, rows[k])) return static_cast<int>(k);
    }
    return -1;
}

void WeaponsLayer::scrollViewDidScroll(MyScrollView* /*view*/) {}

void WeaponsLayer::scrollViewDidZoom(MyScrollView* /*view*/) {}

void WeaponsLayer::scrollViewDidClickCancel(MyScrollView* /*view*/, const eng::Touch& /*touch*/) {}

// Only notes the row, or -1 when the point is on none; selecting waits for the release.
void WeaponsLayer::scrollViewDidClickDown(MyScrollView* /*view*/, const eng::Touch& touch) {
    if (Utils::isPointInNode(touch.location, sideBar)) pressedChild = rowAt(touch.location);
}

// Selects an entry when press and release fall on the same row. An owned gun is equipped as well,
// while locked guns and bombs are only selected, so that their details can be read.
void WeaponsLayer::scrollViewDidClickUp(MyScrollView* /*view*/, const eng::Touch& touch) {
    // Copied and cleared first, so that the early returns below also forget the press.
    const int pressed = pressedChild;
    pressedChild = -1;
    if (pressed == -1 || !Utils::isPointInNode(touch.location, sideBar)) return;
    if (rowAt(touch.location) != pressed) return;
    const int entry = static_cast<int>(entries.size()) - 1 - pressed;
    if (entry == selectedIndex) return;
    playClick();
    Weapon* gun = gunAt(entry);
    const bool equips = gun != nullptr && !gun->isLocked();
    if (equips) Weapon::changeUsedWeapon(gun);
    if (WeaponNameNode* old = rowOf(selectedIndex)) old->setSelected(false);
    if (WeaponNameNode* now = rowOf(entry)) now->setSelected(true);
    selectedIndex = entry;
    // Equipping moves the mark from one row to another; other selections change no lock or mark,
    // so the rows can stay.
    if (equips) refreshSideBar();
    updateWeaponDetail();
}

void WeaponsLayer::playClick() { GameManager::sharedInstance()->playSound(Res::sound::s_click, false); }

void WeaponsLayer::onUnlockSelected(eng::MenuItem* /*item*/) { onBuySelected(); }

// The purchase itself happens in onBuyConfirmLayerEvent, which reads selectedIndex again instead
// of being told the gun, so the selection must stay put while the dialog is open.
void WeaponsLayer::onBuySelected() {
    playClick();
    const Weapon* gun = gunAt(selectedIndex);
    AlertLayer::Builder builder;
    builder.type = AlertLayer::kTypeNegativePositive;
    builder.message = gun != nullptr ? gun->getBuyText() : nullptr;
    AlertLayer* confirm = builder.showAt(this);
    if (confirm == nullptr) return;
    confirm->setListener(this, handlerOf(&WeaponsLayer::onBuyConfirmLayerEvent));
}

void WeaponsLayer::onBuyConfirmLayerEvent(const IEventListener::Event& event) {
    if (event.id != AlertLayer::kEventPositive) return;
    Weapon* gun = gunAt(selectedIndex);
    if (gun == nullptr) return;
    GameManager* manager = GameManager::sharedInstance();
    // Gold equal to the price is enough and leaves 0.
    if (manager->getGolden() < gun->getGoldPrice()) {
        AlertLayer::Builder builder;
        builder.type = AlertLayer::kTypeNegativePositive;
        builder.message = Res::str::getStr(Res::str::s_notEnoughGolden);
        builder.showAt(this);
        return;
    }
    // The unlock, the equip and the price go into one commit, so a game
    // killed during the purchase has either bought the gun or kept the gold.
    gun->setLocked(false);
    Weapon::writeUsedWeapon(gun);
    // diffGolden takes a change, not a new total: a price of 500 goes in as -500.
    manager->diffGolden(-gun->getGoldPrice());
    manager->saveGolden();
    // The screen follows once the purchase is recorded: the new total, the panel without lock and
    // unlock button, then the rows, where the lock goes and the mark moves to this gun.
    updateGoldenUI();
    updateWeaponDetail();
    refreshSideBar();
    CallJava::toast(Res::str::getStr(Res::str::s_buySuccess), false);
}

void WeaponsLayer::onBeginBattleSelected(eng::MenuItem* /*item*/) {
    playClick();
    sendEvent(kEventBeginBattle);
}

void WeaponsLayer::onBackSelected(eng::MenuItem* /*item*/) {
    GameManager::sharedInstance()->playSound(Res::sound::s_back, false);
    sendEvent(kEventBack);
}
