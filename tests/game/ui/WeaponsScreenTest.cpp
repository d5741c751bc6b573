/*
 * Drives the weapons screen with taps and checks what it shows, what it equips and what it stores.
 * The fixture adds the screen to the scene, and each test sets the gold and the gun in hand first,
 * then opens the screen through showIn, which makes it read that state. Taps on rows and buttons
 * then change the shared weapons, bombs, gold and stored values, and the tests read these back
 * beside the labels, marks, alerts, toasts and recorded events. Guns and bombs share one list, so
 * a row number is a gun number up to 9 and a bomb number plus 10 after that.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Weapon.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/CampaignFixture.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/framework/MyScrollView.h"
#include "game/ui/screens/WeaponNameNode.h"
#include "game/ui/screens/WeaponsLayer.h"

namespace {

class WeaponsScreenTest : public CampaignFixture {
protected:
    static constexpr int kUzi = 1;
    static constexpr int kMp5 = 2;
    static constexpr int kDesertEagle = 4;
    // A row of the list, not a bomb number: row 10 shows bomb 10 - 10 = 0.
    static constexpr int kRocket = 10;

    void SetUp() override {
        CampaignFixture::SetUp();
        Res::str::checkInit();
        weapons = listenTo(WeaponsLayer::create(), recorder);
        ASSERT_NE(weapons, nullptr);
        scene->addChild(weapons);
    }

    // Reopens the screen so that it takes in whatever the test set up before the call. The events
    // of the opening are dropped, leaving the recorder with only what the test's own taps cause.
    void showIn(int entryMode) {
        weapons->hide();
        weapons->setEntryMode(entryMode);
        weapons->show();
        runFrames(1);
        recorder.events.clear();
    }
    // Worked out from the row's present place, so it follows the list's scrolling; a row in the
    // half scrolled away has its centre outside the visible list.
    eng::Vec2 rowCentre(int entry) const {
        const WeaponNameNode* row = weapons->rowOf(entry);
        return row->convertToWorldSpace({row->contentSize().width / 2.0f, row->contentSize().height / 2.0f});
    }
    void tapRow(int entry) { tap(rowCentre(entry)); }
    bool rowFocused(int entry) const { return weapons->rowOf(entry)->getFocusSprite()->isVisible(); }
    // Presses the unlock button, then the buy alert's positive button.
    void buySelected() {
        tapItem(weapons->getUnlockButton());
        // Gives the alert time to come up before its button is tapped.
        runSeconds(0.4);
        const auto alerts = alertsOn(weapons);
        // A failure here leaves only this helper; the calling test goes on with its own checks.
        ASSERT_EQ(alerts.size(), 1u);
        tapItem(alerts[0]->getPositiveItem());
        runSeconds(0.4);
    }

    WeaponsLayer* weapons = nullptr;
    EventRecorder recorder;
};

TEST_F(WeaponsScreenTest, TheListReadsTheTenGunsThenTheRocketAndTheNuclearBomb) {
    showIn(2);
    ASSERT_EQ(weapons->getEntries().size(), 12u);
    const auto& rows = weapons->getSideBar()->getContainer()->children();
    ASSERT_EQ(rows.size(), 12u);
    for (int entry = 0; entry < 12; ++entry) {
        SCOPED_TRACE(entry);
        const WeaponNameNode* row = weapons->rowOf(entry);
        // The children run from the bottom up: entry 0 is the last child at y = 47 * 11 = 517, and
        // entry 11 is the first at y = 0.
        EXPECT_EQ(row, rows[11 - entry]) << "stacked from the bottom";
        EXPECT_FLOAT_EQ(row->position().y, 47.0f * static_cast<float>(11 - entry));
        const std::string picture = entry < 10 ? Weapon::getWeapon(entry)->getNamePicture()
                                               : Bomb::getBomb(entry - 10)->getShopPicture();
        EXPECT_TRUE(shows(row, picture.c_str()));
        const bool locked = entry == kUzi || entry == kMp5 || entry == kDesertEagle;
        EXPECT_EQ(row->getLockSprite()->isVisible(), locked);
        EXPECT_EQ(row->getEquipSprite()->isVisible(), entry == 0);
    }
}

TEST_F(WeaponsScreenTest, TheSideBarFrameStandsWholeOnTheScreenAroundTheLocks) {
    showIn(0);
    const eng::Sprite* frame = nullptr;
    // The frame is a sibling of the side bar, not part of it, so it is looked up by its picture
    // among the children of the bar's parent.
    for (const eng::Node* child : weapons->getSideBar()->parent()->children()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        if (sprite != nullptr && shows(sprite, Res::ui::s_weapons_side)) frame = sprite;
    }
    ASSERT_NE(frame, nullptr);
    const eng::Rect box = worldBox(frame);
    EXPECT_GE(box.minX(), 0.0f) << "the frame's left border is on the screen";
    for (int gun : {kUzi, kMp5, kDesertEagle}) {
        const eng::Rect lock = worldBox(weapons->rowOf(gun)->getLockSprite());
        EXPECT_GT(lock.minX(), box.minX()) << gun;
        EXPECT_LT(lock.maxX(), box.maxX()) << gun;
    }
}

TEST_F(WeaponsScreenTest, TheBeginButtonShowsOnlyOnTheWayIntoABattle) {
    // Goes through modes 0 to 4; the browsing mode is the one that hides the button.
    for (int mode = 0; mode <= 4; ++mode) {
        showIn(mode);
        EXPECT_EQ(weapons->getBeginBattleButton()->isVisible(), mode != WeaponsLayer::kEntryBrowse) << mode;
    }
}

TEST_F(WeaponsScreenTest, WithNoUsableGunInHandTheFirstIsEquipped) {
    Weapon::changeUsedWeapon(Weapon::getWeapon(kDesertEagle));  // in hand but not owned
    // Opening the screen is what replaces the gun: no row is tapped in this test.
    showIn(2);
    EXPECT_TRUE(Weapon::getWeapon(0)->isUsed());
    EXPECT_FALSE(Weapon::getWeapon(kDesertEagle)->isUsed());
    EXPECT_EQ(weapons->getSelectedIndex(), 0);
    EXPECT_TRUE(rowFocused(0));
    // The fallback of false differs from the expected value, so a choice that was never stored
    // fails here.
    EXPECT_EQ(eng::UserDefaults::instance().getBool("weapon_0_used", false), true);
}

TEST_F(WeaponsScreenTest, TheListScrollsToTheHalfThatHoldsTheGunInHand) {
    // Twelve rows of 47 make 564, and half of that is 282. Offset -282 shows the upper six rows, 0
    // to 5, and offset 0 the lower six, 6 to 11; guns 5 and 6 test both sides of the split.
    const struct {
        int gun;
        float offset;
    } cases[] = {{0, -282.0f}, {5, -282.0f}, {6, 0.0f}, {9, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        Weapon::changeUsedWeapon(Weapon::getWeapon(c.gun));
        showIn(2);
        EXPECT_EQ(weapons->getSelectedIndex(), c.gun);
        EXPECT_FLOAT_EQ(weapons->getSideBar()->getContentOffset().y, c.offset);
    }
}

TEST_F(WeaponsScreenTest, SelectingAnOwnedGunEquipsItAndMovesTheMark) {
    showIn(2);
    tapRow(3);
    EXPECT_EQ(weapons->getSelectedIndex(), 3);
    EXPECT_TRUE(Weapon::getWeapon(3)->isUsed());
    EXPECT_FALSE(Weapon::getWeapon(0)->isUsed());
    EXPECT_TRUE(weapons->rowOf(3)->getEquipSprite()->isVisible());
    EXPECT_FALSE(weapons->rowOf(0)->getEquipSprite()->isVisible());
    EXPECT_TRUE(rowFocused(3));
    EXPECT_FALSE(rowFocused(0));
    EXPECT_TRUE(shows(weapons->getDetailSprite(), Weapon::getWeapon(3)->getDetailPicture().c_str()));
    EXPECT_EQ(weapons->getPowerLabel()->string(),
              std::string(Res::str::getStr(Res::str::s_labelPower)) + " " + Weapon::getWeapon(3)->getPowerText());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);

    tapRow(3);
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1) << "the selected row again: not even a click";
}

TEST_F(WeaponsScreenTest, APressOnOneRowAndAReleaseOnAnotherSelectsNothing) {
    showIn(2);
    driver->touchDown(1, rowCentre(3));
    runFrames(1);
    // Rows stand 47 apart, so 30 below the centre of row 3 is past the halfway point of 23.5 and
    // belongs to row 4. The move reported before the release is only 5.
    driver->touchMove(1, rowCentre(3) + eng::Vec2{0.0f, -5.0f});
    driver->touchUp(1, rowCentre(3) + eng::Vec2{0.0f, -30.0f});  // lands on row 4 after a small move
    runFrames(2);
    EXPECT_EQ(weapons->getSelectedIndex(), 0);
    // The press must be forgotten as well, with -1 meaning that no row is held.
    EXPECT_EQ(weapons->getPressedChild(), -1);
    EXPECT_EQ(effectPlays(Res::sound::s_click), 0);
}

TEST_F(WeaponsScreenTest, ALockedGunShowsWithoutBeingEquipped) {
    // All three guns are locked, but the Desert Eagle offers no unlock button.
    const struct {
        int gun;
        bool unlockButton;
    } cases[] = {{kUzi, true}, {kMp5, true}, {kDesertEagle, false}};
    showIn(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        tapRow(c.gun);
        EXPECT_EQ(weapons->getSelectedIndex(), c.gun);
        EXPECT_TRUE(weapons->getDetailLock()->isVisible());
        EXPECT_EQ(weapons->getUnlockButton()->isVisible(), c.unlockButton);
        // Gun 0 stays in hand through the whole loop, whichever locked gun is being looked at.
        EXPECT_TRUE(Weapon::getWeapon(0)->isUsed());
        EXPECT_FALSE(Weapon::getWeapon(c.gun)->isUsed());
    }
}

TEST_F(WeaponsScreenTest, TheRocketShowsItsPictureTextAndCount) {
    // Set before the screen opens; the count label must then end in 7.
    Bomb::getBomb(Bomb::kRocket)->setCount(7);
    Weapon::changeUsedWeapon(Weapon::getWeapon(9));  // the lower half, where the bombs are
    showIn(2);
    tapRow(kRocket);
    EXPECT_EQ(weapons->getSelectedIndex(), kRocket);
    const Bomb* rocket = Bomb::getBomb(Bomb::kRocket);
    EXPECT_TRUE(shows(weapons->getDetailSprite(), rocket->getShopImage().c_str()));
    EXPECT_TRUE(weapons->getBombIntroLabel()->isVisible());
    EXPECT_EQ(weapons->getBombIntroLabel()->string(), rocket->getIntroText());
    EXPECT_EQ(weapons->getRemainLabel()->string(), std::string(Res::str::getStr(Res::str::s_labelRemainNum)) + " 7");
    // These belong to the view of a gun and must not stay up beside a bomb. The casts give the
    // list one element type, as the getters return different node types.
    for (const eng::Node* hidden : {static_cast<const eng::Node*>(weapons->getPowerLabel()),
                                    static_cast<const eng::Node*>(weapons->getMarkFirst()),
                                    static_cast<const eng::Node*>(weapons->getDetailLock()),
                                    static_cast<const eng::Node*>(weapons->getUnlockButton())}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_TRUE(Weapon::getWeapon(9)->isUsed()) << "a bomb is only shown";
}

TEST_F(WeaponsScreenTest, BuyingWithExactlyThePriceLeavesNoGold) {
    // Exactly the price of the Uzi, the edge case where the gold just suffices: 5000 - 5000 = 0.
    GameManager::sharedInstance()->setGolden(5000);
    showIn(2);
    tapRow(kUzi);
    buySelected();
    const Weapon* uzi = Weapon::getWeapon(kUzi);
    EXPECT_FALSE(uzi->isLocked());
    EXPECT_TRUE(uzi->isUsed());
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 0);
    // The fallbacks here and on the next check, -1 and true, are the opposite of what a purchase
    // stores, so a missing key cannot pass for a saved one.
    EXPECT_EQ(eng::UserDefaults::instance().getInt("golden", -1), 0);
    EXPECT_FALSE(eng::UserDefaults::instance().getBool("weapon_1_locked", true));
    EXPECT_EQ(weapons->getGoldLabel()->string(), "0");
    EXPECT_FALSE(weapons->getUnlockButton()->isVisible());
    EXPECT_FALSE(weapons->getDetailLock()->isVisible());
    EXPECT_TRUE(weapons->rowOf(kUzi)->getEquipSprite()->isVisible());
    EXPECT_FALSE(weapons->rowOf(kUzi)->getLockSprite()->isVisible());
    EXPECT_EQ(toasts, (std::vector<std::string>{Res::str::getStr(Res::str::s_buySuccess)}));
    EXPECT_TRUE(alertsOn(weapons).empty());
}

// The store values a purchase of the Uzi changes, absent ones empty.
std::vector<std::string> purchaseValues(const std::map<std::string, std::string>& store) {
    // The order is fixed by the key list: gold, gun 0 used, gun 1 locked, gun 1 used. The expected
    // values and the failure message in the test below index by it.
    std::vector<std::string> values;
    for (const char* key : {"golden", "weapon_0_used", "weapon_1_locked", "weapon_1_used"}) {
        const auto found = store.find(key);
        values.push_back(found == store.end() ? "" : found->second);
    }
    return values;
}

// A game killed during a purchase keeps what was last committed: every
// commit holds either none of the purchase or all of it.
TEST_F(WeaponsScreenTest, APurchaseIsCommittedWhole) {
    GameManager::sharedInstance()->setGolden(5000);
    showIn(2);
    tapRow(kUzi);
    eng::UserDefaults& store = eng::UserDefaults::instance();
    // Writes out the setup's own changes first, so that the commits observed later come from the
    // purchase and can be compared with this starting state.
    store.flush();
    const std::vector<std::string> before = purchaseValues(store.allValues());
    std::vector<std::vector<std::string>> commits;
    // Takes a snapshot of the four values as each commit begins. The lambda refers to locals of
    // this test, so it is removed again right after the purchase.
    store.setCommitObserver([&](eng::UserDefaults::CommitPhase phase) {
        if (phase == eng::UserDefaults::CommitPhase::Committing) commits.push_back(purchaseValues(store.allValues()));
    });
    buySelected();
    store.setCommitObserver(nullptr);
    // No gold left, gun 0 put away, the Uzi unlocked and in hand.
    const std::vector<std::string> bought{"0", "false", "false", "true"};
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(commits.back(), bought);
    // The last commit holding everything is not enough: gold already at 0 while the Uzi is still
    // locked, for example, would match neither state and fail.
    for (const std::vector<std::string>& commit : commits) {
        EXPECT_TRUE(commit == before || commit == bought) << "a commit holds part of the purchase: golden "
                                                          << commit[0] << ", weapon_1_locked " << commit[2];
    }
}

TEST_F(WeaponsScreenTest, TooLittleGoldShowsTheAlertAndSpendsNothing) {
    GameManager::sharedInstance()->setGolden(14999);
    showIn(2);
    tapRow(kMp5);
    tapItem(weapons->getUnlockButton());
    runSeconds(0.4);
    auto alerts = alertsOn(weapons);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->getMessageLabel()->string(), Weapon::getWeapon(kMp5)->getBuyText());
    tapItem(alerts[0]->getPositiveItem());
    runSeconds(0.4);
    // The list is fetched again because the buy alert has given way to another one; a size of 1
    // shows that the two are not stacked.
    alerts = alertsOn(weapons);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->getMessageLabel()->string(), Res::str::getStr(Res::str::s_notEnoughGolden));
    EXPECT_NE(alerts[0]->getNegativeItem(), nullptr);
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 14999);
    EXPECT_TRUE(Weapon::getWeapon(kMp5)->isLocked());
    EXPECT_TRUE(Weapon::getWeapon(0)->isUsed());
    EXPECT_TRUE(toasts.empty());
    // Turning down this second alert must close it and leave the weapons screen with no alert.
    tapItem(alerts[0]->getNegativeItem());
    runSeconds(0.1);
    EXPECT_TRUE(alertsOn(weapons).empty());
}

TEST_F(WeaponsScreenTest, TheBuyAlertsNegativeButtonBuysNothing) {
    GameManager::sharedInstance()->setGolden(20000);
    showIn(2);
    tapRow(kUzi);
    tapItem(weapons->getUnlockButton());
    runSeconds(0.4);
    tapItem(alertsOn(weapons)[0]->getNegativeItem());
    runSeconds(0.4);
    // Gold was ample at 20000 against a price of 5000, so only the negative button can have kept
    // the gun locked.
    EXPECT_TRUE(Weapon::getWeapon(kUzi)->isLocked());
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 20000);
    EXPECT_TRUE(alertsOn(weapons).empty());
}

TEST_F(WeaponsScreenTest, BackAndBeginSendTheirEvents) {
    showIn(2);
    tapItem(weapons->getBeginBattleButton());
    // A tap at a fixed point in the upper left, where the back button is.
    tap({52.0f, 453.0f});
    EXPECT_EQ(recorder.ids(), (std::vector<int>{WeaponsLayer::kEventBeginBattle, WeaponsLayer::kEventBack}));
    EXPECT_EQ(effectPlays(Res::sound::s_click), 2);
}

}  // namespace
