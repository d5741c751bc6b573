/*
 * Checks the weapon table from its three sources: built-in values, the weapon file, and the used
 * and locked flags in the user store. Weapon::initAllWeapons() brings them together, so a test
 * prepares files and flags first, calls it, and then reads records through Weapon::getWeapon().
 * Calling it again discards unsaved flag changes and reads the sources anew. Sounds, label texts
 * and the choice of the weapon in hand are checked on the same records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/content/Weapon.h"
#include "game/core/Res.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/ContentFixture.h"

namespace {

class WeaponTest : public ContentFixture {
protected:
    // Reduces records to their type numbers and keeps the order, so an expected list can be
    // written as plain integers.
    static std::vector<int> types(const std::vector<Weapon*>& weapons) {
        std::vector<int> result;
        for (const Weapon* weapon : weapons) result.push_back(weapon->getType());
        return result;
    }
    static std::vector<int> canUse() { return types(Weapon::copyCanUseWeapons()); }
    // The critical argument is a whole element, not a number. Passing an empty string leaves the
    // field out, which makes the item incomplete.
    static std::string weaponItem(int type, const std::string& critical) {
        return "<Weapon><Type>" + std::to_string(type) +
               "</Type><BulletType>7</BulletType><BulletNumOnce>6</BulletNumOnce>"
               "<FireInterval>0.6</FireInterval><BulletInterval>0.08</BulletInterval><GunAnimLoops>2</GunAnimLoops>"
               "<GunFireAnimLoops>3</GunFireAnimLoops><BulletNum>6</BulletNum><Cost>4</Cost><AnimGun>0.05</AnimGun>"
               "<AnimGunFire>0.06</AnimGunFire><GunPos>2,81</GunPos><GunFirePos>-4,150</GunFirePos>"
               "<Through>1</Through>" +
               critical + "</Weapon>";
    }
};

// Holds the values that differ between guns. Those shared by the listed guns, such as a cost of 0,
// are written as literals in the loop.
struct BuiltInRow {
    int type;
    const char* gunFrame0;
    const char* fireFramePattern;
    int gunFrames;
    int fireFrames;
    float animGun;
    float fireInterval;
    eng::Vec2 gunPos;
    eng::Vec2 gunFirePos;
    bool through;
    int critical;
    int goldPrice;
};

TEST_F(WeaponTest, TheBuiltInTableHoldsEachGunsFramesPlacesAndPrices) {
    Weapon::initAllWeapons();
    const BuiltInRow rows[] = {
        {0, "gun_ump_0.png", "fire_common_%d.png", 4, 2, 0.04f, 0.7f, {0, 80}, {0, 140}, false, 0, 0},
        {1, "gun_uzi_0.png", "fire_common_%d.png", 4, 2, 0.04f, 0.2f, {0, 80}, {0, 140}, false, 10, 5000},
        {2, "gun_mp5_0.png", "fire_common_%d.png", 3, 2, 0.04f, 1.0f, {0, 80}, {0, 140}, false, 20, 15000},
        {3, "gun_95m_0.png", "fire_common_%d.png", 3, 2, 0.02f, 0.1f, {0, 80}, {0, 140}, true, 50, 0},
        {4, "gun_de_0.png", "pistol_fire_%d.png", 4, 3, 0.02f, 0.1f, {0, 80}, {0, 140}, true, 50, 0},
        {8, "gun_gatling_0.png", "fire_gatling_%d.png", 5, 2, 0.02f, 0.1f, {0, 80}, {0, 140}, true, 60, 0},
        {9, "gun_golden_ak_0.png", "fire_common_%d.png", 3, 2, 0.02f, 0.1f, {0, 80}, {0, 140}, true, 80, 0},
    };
    for (const BuiltInRow& row : rows) {
        const Weapon& w = *Weapon::getWeapon(row.type);
        // Adds the type to a failure message, since the same checks run for each row.
        SCOPED_TRACE(row.type);
        EXPECT_EQ(w.getGunFrame0(), row.gunFrame0);
        EXPECT_EQ(w.getFireFramePattern(), row.fireFramePattern);
        // The first fire frame is the pattern with 0 in place of %d: "pistol_fire_%d.png" gives
        // "pistol_fire_0.png".
        EXPECT_EQ(w.getFireFrame0(), std::string(row.fireFramePattern).replace(std::string(row.fireFramePattern).find("%d"), 2, "0"));
        EXPECT_EQ(w.getGunFrameCount(), row.gunFrames);
        EXPECT_EQ(w.getFireFrameCount(), row.fireFrames);
        EXPECT_FLOAT_EQ(w.getAnimGun(), row.animGun);
        EXPECT_FLOAT_EQ(w.getAnimGunFire(), 0.04f);
        EXPECT_FLOAT_EQ(w.getFireInterval(), row.fireInterval);
        EXPECT_EQ(w.getGunPos(), row.gunPos);
        EXPECT_EQ(w.getGunFirePos(), row.gunFirePos);
        EXPECT_EQ(w.isThrough(), row.through);
        EXPECT_EQ(w.getCritical(), row.critical);
        EXPECT_EQ(w.getGoldPrice(), row.goldPrice);
        // In the built-in table a gun fires the bullet type with its own number; the weapon file
        // can change that.
        EXPECT_EQ(w.getBulletType(), row.type);
        EXPECT_EQ(w.getBulletNumOnce(), 100);
        EXPECT_EQ(w.getCost(), 0);
    }
    // Picture numbers run one ahead of the type: type 9 has w_10 and type 0 has w_img_01.
    EXPECT_EQ(Weapon::getWeapon(9)->getNamePicture(), "weapons/w_10.png");
    EXPECT_EQ(Weapon::getWeapon(0)->getDetailPicture(), "weapons/w_img_01.jpg");
    EXPECT_EQ(Weapon::getWeapon(10), nullptr);
}

TEST_F(WeaponTest, RapidGunsShareOneRepeatingSoundAndTheTwoHeavyOnesFireSingleShots) {
    Weapon::initAllWeapons();
    // The pointers are compared, because sharing means that these guns hold the very same player
    // object.
    SoundPlayer* shared = Weapon::getWeapon(0)->getSoundPlayer();
    ASSERT_NE(shared, nullptr);
    EXPECT_FLOAT_EQ(shared->getInterval(), 0.18f);
    // Types 3 and 4 are left out: they have players of their own, checked below.
    for (int type : {1, 2, 5, 6, 7, 8, 9}) EXPECT_EQ(Weapon::getWeapon(type)->getSoundPlayer(), shared) << type;
    SoundPlayer* awm = Weapon::getWeapon(3)->getSoundPlayer();
    SoundPlayer* de = Weapon::getWeapon(4)->getSoundPlayer();
    ASSERT_NE(awm, nullptr);
    ASSERT_NE(de, nullptr);
    EXPECT_NE(awm, shared);
    EXPECT_NE(awm, de);
    // The three players use the same sound; they differ in the interval, 0.18 for the shared one
    // and 0 for the two single-shot ones.
    for (const SoundPlayer* player : {shared, awm, de}) EXPECT_EQ(player->getSound(), Res::sound::s_light_machine_gun);
    EXPECT_FLOAT_EQ(awm->getInterval(), 0.0f);
    EXPECT_FLOAT_EQ(de->getInterval(), 0.0f);
}

TEST_F(WeaponTest, LabelsAndBuyTextsAreLookedUpInTheTexts) {
    writeContentFile(Res::str::s_file, plistDict("<key>powerWeak</key><string>weak</string>"
                                                 "<key>buyStrWeapon03</key><string>buy mp5?</string>"));
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getWeapon(1)->getPowerText(), "weak");
    EXPECT_EQ(Weapon::getWeapon(1)->getRateText(), "rateNormal");  // a text the file lacks answers its key
    // The number in the key is one above the type, so type 2 looks up buyStrWeapon03.
    EXPECT_STREQ(Weapon::getWeapon(2)->getBuyText(), "buy mp5?");
    EXPECT_STREQ(Weapon::getWeapon(1)->getBuyText(), "buyStrWeapon02");
    // The first gun has no buy text at all. The result is null here, not a key, so a caller has to
    // check before using it.
    EXPECT_EQ(Weapon::getWeapon(0)->getBuyText(), nullptr);
    EXPECT_EQ(Weapon::getWeapon(8)->getClipText(), "clip42Golden");
}

TEST_F(WeaponTest, AFreshStoreHasTheUmpInHandAndThreeGunsLocked) {
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(0));
    // The missing 1, 2 and 4 are the locked guns.
    EXPECT_EQ(canUse(), (std::vector<int>{0, 3, 5, 6, 7, 8, 9}));
    // The list goes in with weapon 4 already in it. The expected result starts with that 4 and
    // then has types 0 to 9, so the call appends and neither clears the list nor skips duplicates.
    std::vector<Weapon*> list{Weapon::getWeapon(4)};
    EXPECT_EQ(types(Weapon::copyAllWeapons(list)), (std::vector<int>{4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(WeaponTest, FlagsComeFromTheStoreUnderTheirKeys) {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    // The flags are written before initAllWeapons(), which is what reads them into the records.
    store.setBool("weapon_0_used", false);
    store.setBool("weapon_4_used", true);
    store.setBool("weapon_4_locked", false);
    store.setBool("weapon_6_locked", true);
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(4));
    // Against a fresh store, 4 has joined the list and 6 has left it.
    EXPECT_EQ(canUse(), (std::vector<int>{0, 3, 4, 5, 7, 8, 9}));

    // weapon_0_used is still false from above, so no gun is marked as used, and the table does not
    // fall back to the first one.
    store.setBool("weapon_4_used", false);
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getUsedWeapon(), nullptr);
}

TEST_F(WeaponTest, ChangingTheWeaponInHandSavesBothAndSurvivesARestart) {
    reopenStoreFile();
    Weapon::initAllWeapons();
    Weapon::changeUsedWeapon(Weapon::getWeapon(7));
    EXPECT_FALSE(Weapon::getWeapon(0)->isUsed());
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(7));
    // Changing a flag and saving it are separate steps for a single weapon, while
    // changeUsedWeapon() saves the two weapons it touches.
    Weapon::getWeapon(1)->setLocked(false);
    Weapon::getWeapon(1)->save();

    reopenStoreFile();  // what was flushed must be in the file
    const eng::UserDefaults& store = eng::UserDefaults::instance();
    // The default passed in is the opposite of the expected value, so a key that is absent from
    // the file fails the check instead of passing by luck.
    EXPECT_FALSE(store.getBool("weapon_0_used", true));
    EXPECT_TRUE(store.getBool("weapon_7_used", false));
    EXPECT_FALSE(store.getBool("weapon_1_locked", true));
}

TEST_F(WeaponTest, ChangingToTheWeaponAlreadyInHandSavesItTwiceAndKeepsIt) {
    Weapon::initAllWeapons();
    const std::size_t writes = eng::UserDefaults::instance().writeCount();
    // The same record is both the old and the new weapon. It has to be marked as used after it was
    // unmarked; the other order would leave no weapon in hand.
    Weapon::changeUsedWeapon(Weapon::getWeapon(0));
    EXPECT_EQ(eng::UserDefaults::instance().writeCount(), writes + 4);  // two flags, two saves
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(0));
    EXPECT_TRUE(eng::UserDefaults::instance().getBool("weapon_0_used", false));
}

TEST_F(WeaponTest, TheFileOverridesTheFifteenFiringValuesOnly) {
    // Item 2 is complete and item 5 has no Critical, so one table read shows both a replaced and
    // an untouched record.
    writeContentFile(Res::misc::s_Weapon,
                     xmlDocument("<Weapons>" + weaponItem(2, "<Critical>45</Critical>") +
                                 weaponItem(5, "") + "</Weapons>"));
    Weapon::getWeapon(2)->setLocked(false);  // flags are never taken from the file
    Weapon::initAllWeapons();
    const Weapon& mp5 = *Weapon::getWeapon(2);
    EXPECT_EQ(mp5.getBulletType(), 7);
    EXPECT_EQ(mp5.getBulletNumOnce(), 6);
    EXPECT_FLOAT_EQ(mp5.getFireInterval(), 0.6f);
    EXPECT_FLOAT_EQ(mp5.getBulletInterval(), 0.08f);
    EXPECT_EQ(mp5.getGunAnimLoops(), 2);
    EXPECT_EQ(mp5.getGunFireAnimLoops(), 3);
    EXPECT_EQ(mp5.getBulletNum(), 6);
    EXPECT_EQ(mp5.getCost(), 4);
    EXPECT_FLOAT_EQ(mp5.getAnimGun(), 0.05f);
    EXPECT_FLOAT_EQ(mp5.getAnimGunFire(), 0.06f);
    EXPECT_EQ(mp5.getGunPos(), eng::Vec2(2, 81));
    EXPECT_EQ(mp5.getGunFirePos(), eng::Vec2(-4, 150));
    EXPECT_TRUE(mp5.isThrough());
    EXPECT_EQ(mp5.getCritical(), 45);
    // Frames, frame counts and price have no element in the item and must keep their built-in
    // values.
    EXPECT_EQ(mp5.getGunFrame0(), "gun_mp5_0.png");
    EXPECT_EQ(mp5.getGunFrameCount(), 3);
    EXPECT_EQ(mp5.getGoldPrice(), 15000);
    // The gun was unlocked in memory but not saved, so building the table again locks it as
    // before.
    EXPECT_TRUE(mp5.isLocked());

    // The ak item lacks Critical: it keeps every built-in value.
    const Weapon& ak = *Weapon::getWeapon(5);
    EXPECT_EQ(ak.getBulletType(), 5);
    EXPECT_EQ(ak.getCost(), 0);
    EXPECT_EQ(ak.getCritical(), 30);
    EXPECT_EQ(ak.getGunPos(), eng::Vec2(0, 80));
}

TEST_F(WeaponTest, AFileInTheOverrideFolderIsReadInsteadOfThePackagedOne) {
    // Swaps the seven characters "<Cost>4" for another cost. The position is searched in an item
    // without Critical but applied to one that has it; this works because Critical comes after
    // Cost, so both texts are the same up to that point.
    const auto file = [](const char* cost) {
        return xmlDocument("<Weapons>" +
                           std::string(weaponItem(6, "<Critical>0</Critical>")).replace(
                               weaponItem(6, "").find("<Cost>4"), 7, std::string("<Cost>") + cost) +
                           "</Weapons>");
    };
    writeContentFile(Res::misc::s_Weapon, file("1"));
    // Both files are present and complete, with costs 1 and 9, so the cost shows which one was
    // read.
    writeOverrideFile(Res::misc::s_Weapon, file("9"));
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getWeapon(6)->getCost(), 9);

    // With the override gone, the next initAllWeapons() finds the packaged file again, so the
    // earlier choice is not remembered.
    removeOverrideFile(Res::misc::s_Weapon);
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getWeapon(6)->getCost(), 1);
}

}  // namespace
