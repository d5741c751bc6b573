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
    static std::vector<int> types(const std::vector<Weapon*>& weapons) {
        std::vector<int> result;
        for (const Weapon* weapon : weapons) result.push_back(weapon->type);
        return result;
    }
    static std::vector<int> canUse() { return types(Weapon::copyCanUseWeapons()); }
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
        SCOPED_TRACE(row.type);
        EXPECT_EQ(w.gunFrame0, row.gunFrame0);
        EXPECT_EQ(w.fireFramePattern, row.fireFramePattern);
        EXPECT_EQ(w.fireFrame0, std::string(row.fireFramePattern).replace(std::string(row.fireFramePattern).find("%d"), 2, "0"));
        EXPECT_EQ(w.gunFrameCount, row.gunFrames);
        EXPECT_EQ(w.fireFrameCount, row.fireFrames);
        EXPECT_FLOAT_EQ(w.animGun, row.animGun);
        EXPECT_FLOAT_EQ(w.animGunFire, 0.04f);
        EXPECT_FLOAT_EQ(w.fireInterval, row.fireInterval);
        EXPECT_EQ(w.gunPos, row.gunPos);
        EXPECT_EQ(w.gunFirePos, row.gunFirePos);
        EXPECT_EQ(w.through, row.through);
        EXPECT_EQ(w.critical, row.critical);
        EXPECT_EQ(w.goldPrice, row.goldPrice);
        EXPECT_EQ(w.bulletType, row.type);
        EXPECT_EQ(w.bulletNumOnce, 100);
        EXPECT_EQ(w.cost, 0);
    }
    EXPECT_EQ(Weapon::getWeapon(9)->namePicture, "weapons/w_10.png");
    EXPECT_EQ(Weapon::getWeapon(0)->detailPicture, "weapons/w_img_01.jpg");
    EXPECT_EQ(Weapon::getWeapon(10), nullptr);
}

TEST_F(WeaponTest, RapidGunsShareOneRepeatingSoundAndTheTwoHeavyOnesFireSingleShots) {
    Weapon::initAllWeapons();
    SoundPlayer* shared = Weapon::getWeapon(0)->soundPlayer.get();
    ASSERT_NE(shared, nullptr);
    EXPECT_FLOAT_EQ(shared->interval, 0.18f);
    for (int type : {1, 2, 5, 6, 7, 8, 9}) EXPECT_EQ(Weapon::getWeapon(type)->soundPlayer.get(), shared) << type;
    SoundPlayer* awm = Weapon::getWeapon(3)->soundPlayer.get();
    SoundPlayer* de = Weapon::getWeapon(4)->soundPlayer.get();
    ASSERT_NE(awm, nullptr);
    ASSERT_NE(de, nullptr);
    EXPECT_NE(awm, shared);
    EXPECT_NE(awm, de);
    for (const SoundPlayer* player : {shared, awm, de}) EXPECT_EQ(player->sound, Res::sound::s_light_machine_gun);
    EXPECT_FLOAT_EQ(awm->interval, 0.0f);
    EXPECT_FLOAT_EQ(de->interval, 0.0f);
}

TEST_F(WeaponTest, LabelsAndBuyTextsAreLookedUpInTheTexts) {
    writeContentFile(Res::str::s_file, plistDict("<key>powerWeak</key><string>weak</string>"
                                                 "<key>buyStrWeapon03</key><string>buy mp5?</string>"));
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getWeapon(1)->powerText, "weak");
    EXPECT_EQ(Weapon::getWeapon(1)->rateText, "rateNormal");  // a text the file lacks answers its key
    EXPECT_STREQ(Weapon::getWeapon(2)->buyText, "buy mp5?");
    EXPECT_STREQ(Weapon::getWeapon(1)->buyText, "buyStrWeapon02");
    EXPECT_EQ(Weapon::getWeapon(0)->buyText, nullptr);
    EXPECT_EQ(Weapon::getWeapon(8)->clipText, "clip42Golden");
}

TEST_F(WeaponTest, AFreshStoreHasTheUmpInHandAndThreeGunsLocked) {
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(0));
    EXPECT_EQ(canUse(), (std::vector<int>{0, 3, 5, 6, 7, 8, 9}));
    std::vector<Weapon*> list{Weapon::getWeapon(4)};
    EXPECT_EQ(types(Weapon::copyAllWeapons(list)), (std::vector<int>{4, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(WeaponTest, FlagsComeFromTheStoreUnderTheirKeys) {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    store.setBool("weapon_0_used", false);
    store.setBool("weapon_4_used", true);
    store.setBool("weapon_4_locked", false);
    store.setBool("weapon_6_locked", true);
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(4));
    EXPECT_EQ(canUse(), (std::vector<int>{0, 3, 4, 5, 7, 8, 9}));

    store.setBool("weapon_4_used", false);
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getUsedWeapon(), nullptr);
}

TEST_F(WeaponTest, ChangingTheWeaponInHandSavesBothAndSurvivesARestart) {
    reopenStoreFile();
    Weapon::initAllWeapons();
    Weapon::changeUsedWeapon(Weapon::getWeapon(7));
    EXPECT_FALSE(Weapon::getWeapon(0)->used);
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(7));
    Weapon::getWeapon(1)->locked = false;
    Weapon::getWeapon(1)->save();

    reopenStoreFile();  // what was flushed must be in the file
    const eng::UserDefaults& store = eng::UserDefaults::instance();
    EXPECT_FALSE(store.getBool("weapon_0_used", true));
    EXPECT_TRUE(store.getBool("weapon_7_used", false));
    EXPECT_FALSE(store.getBool("weapon_1_locked", true));
}

TEST_F(WeaponTest, ChangingToTheWeaponAlreadyInHandSavesItTwiceAndKeepsIt) {
    Weapon::initAllWeapons();
    const std::size_t writes = eng::UserDefaults::instance().writeCount();
    Weapon::changeUsedWeapon(Weapon::getWeapon(0));
    EXPECT_EQ(eng::UserDefaults::instance().writeCount(), writes + 4);  // two flags, two saves
    EXPECT_EQ(Weapon::getUsedWeapon(), Weapon::getWeapon(0));
    EXPECT_TRUE(eng::UserDefaults::instance().getBool("weapon_0_used", false));
}

TEST_F(WeaponTest, TheFileOverridesTheFifteenFiringValuesOnly) {
    writeContentFile(Res::misc::s_Weapon,
                     xmlDocument("<Weapons>" + weaponItem(2, "<Critical>45</Critical>") +
                                 weaponItem(5, "") + "</Weapons>"));
    Weapon::getWeapon(2)->locked = false;  // flags are never taken from the file
    Weapon::initAllWeapons();
    const Weapon& mp5 = *Weapon::getWeapon(2);
    EXPECT_EQ(mp5.bulletType, 7);
    EXPECT_EQ(mp5.bulletNumOnce, 6);
    EXPECT_FLOAT_EQ(mp5.fireInterval, 0.6f);
    EXPECT_FLOAT_EQ(mp5.bulletInterval, 0.08f);
    EXPECT_EQ(mp5.gunAnimLoops, 2);
    EXPECT_EQ(mp5.gunFireAnimLoops, 3);
    EXPECT_EQ(mp5.bulletNum, 6);
    EXPECT_EQ(mp5.cost, 4);
    EXPECT_FLOAT_EQ(mp5.animGun, 0.05f);
    EXPECT_FLOAT_EQ(mp5.animGunFire, 0.06f);
    EXPECT_EQ(mp5.gunPos, eng::Vec2(2, 81));
    EXPECT_EQ(mp5.gunFirePos, eng::Vec2(-4, 150));
    EXPECT_TRUE(mp5.through);
    EXPECT_EQ(mp5.critical, 45);
    EXPECT_EQ(mp5.gunFrame0, "gun_mp5_0.png");
    EXPECT_EQ(mp5.gunFrameCount, 3);
    EXPECT_EQ(mp5.goldPrice, 15000);
    EXPECT_TRUE(mp5.locked);

    // The ak item lacks Critical: it keeps every built-in value.
    const Weapon& ak = *Weapon::getWeapon(5);
    EXPECT_EQ(ak.bulletType, 5);
    EXPECT_EQ(ak.cost, 0);
    EXPECT_EQ(ak.critical, 30);
    EXPECT_EQ(ak.gunPos, eng::Vec2(0, 80));
}

TEST_F(WeaponTest, AFileInTheOverrideFolderIsReadInsteadOfThePackagedOne) {
    const auto file = [](const char* cost) {
        return xmlDocument("<Weapons>" +
                           std::string(weaponItem(6, "<Critical>0</Critical>")).replace(
                               weaponItem(6, "").find("<Cost>4"), 7, std::string("<Cost>") + cost) +
                           "</Weapons>");
    };
    writeContentFile(Res::misc::s_Weapon, file("1"));
    writeOverrideFile(Res::misc::s_Weapon, file("9"));
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getWeapon(6)->cost, 9);

    removeOverrideFile(Res::misc::s_Weapon);
    Weapon::initAllWeapons();
    EXPECT_EQ(Weapon::getWeapon(6)->cost, 1);
}

}  // namespace
