#pragma once

#include <string>
#include <vector>

#include "game/battle/content/SoundPlayer.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

// One of the ten guns: how it fires, which bullet it shoots, how the gun
// and its flash are drawn, its gunfire sound, what a clip costs, what the
// weapons screen shows, and whether the player owns it and has it in hand.
// The records are built in, their two flags read from the settings store,
// then "misc/Weapon.xml" overrides the firing values item by item.
class Weapon : public eng::Object {
public:
    using Type = int;
    static constexpr int kCount = 10;
    // The guns a battle can give as a reward, and the AK47, which has a
    // reward board picture too.
    static constexpr Type kUziType = 1;
    static constexpr Type kDesertEagleType = 4;
    static constexpr Type kAk47Type = 5;

    static Weapon s_Weapons[kCount];

    static void initAllWeapons();
    // Null for a type outside 0..9.
    static Weapon* getWeapon(Type type);
    // Append to `weapons` in type order and return it; the forms without an
    // argument return a new list.
    static std::vector<Weapon*>& copyAllWeapons(std::vector<Weapon*>& weapons);
    static std::vector<Weapon*> copyAllWeapons();
    // The owned ones, the battle's weapon list.
    static std::vector<Weapon*>& copyCanUseWeapons(std::vector<Weapon*>& weapons);
    static std::vector<Weapon*> copyCanUseWeapons();
    // The first one in hand, or null when the store was edited to have none.
    static Weapon* getUsedWeapon();
    // Takes the first weapon in hand out of it, then puts `weapon` in hand;
    // both are saved in one commit.
    static void changeUsedWeapon(Weapon* weapon);
    // The same change written without a flush, for a caller that commits it
    // together with other values.
    static void writeUsedWeapon(Weapon* weapon);

    Weapon() = default;
    // A record of that type before its values are written.
    explicit Weapon(Type recordType) : type(recordType) {}

    // The two persistent flags of this record; write() leaves the flush to
    // the caller.
    void read();
    void write() const;
    void save() const;

    // What "misc/Weapon.xml" tunes for a gun besides its type: how it
    // fires and where the gun and its flash sit. The file's reader hands a
    // complete item over whole.
    struct Tuning {
        int bulletType = 0;
        int bulletNumOnce = 100;  // bullets per burst
        float fireInterval = 0.0f;  // seconds per fire cycle while the trigger is held
        float bulletInterval = 0.0f;  // seconds between the bullets of a burst
        int gunAnimLoops = 1;
        int gunFireAnimLoops = 1;
        int bulletNum = 0;  // read from the file; nothing uses it
        int cost = 0;  // gold per fire cycle; 0 is free
        float animGun = 0.0f;  // seconds per frame
        float animGunFire = 0.0f;
        eng::Vec2 gunPos;  // inside the gunner sprite
        eng::Vec2 gunFirePos;
        bool through = false;  // shown on the weapons screen only
        int critical = 0;  // shown on the weapons screen only
    };
    const Tuning& getTuning() const { return tuning; }
    void setTuning(const Tuning& values) { tuning = values; }

    int getType() const { return type; }
    int getBulletNumOnce() const { return tuning.bulletNumOnce; }
    int getBulletType() const { return tuning.bulletType; }
    float getFireInterval() const { return tuning.fireInterval; }
    float getBulletInterval() const { return tuning.bulletInterval; }
    int getGunAnimLoops() const { return tuning.gunAnimLoops; }
    int getGunFireAnimLoops() const { return tuning.gunFireAnimLoops; }
    int getBulletNum() const { return tuning.bulletNum; }
    int getCost() const { return tuning.cost; }
    // Not owned; changed by the rewards and the purchases, then saved.
    bool isLocked() const { return locked; }
    void setLocked(bool isLocked) { locked = isLocked; }
    // In hand; changed with the gun in a battle, then saved.
    bool isUsed() const { return used; }
    void setUsed(bool inHand) { used = inHand; }
    const std::string& getGunFrame0() const { return gunFrame0; }
    const std::string& getFireFrame0() const { return fireFrame0; }
    const std::string& getGunFramePattern() const { return gunFramePattern; }
    const std::string& getFireFramePattern() const { return fireFramePattern; }
    int getGunFrameCount() const { return gunFrameCount; }
    int getFireFrameCount() const { return fireFrameCount; }
    float getAnimGun() const { return tuning.animGun; }
    float getAnimGunFire() const { return tuning.animGunFire; }
    // Shared by several weapons.
    SoundPlayer* getSoundPlayer() const { return soundPlayer.get(); }
    const eng::Vec2& getGunPos() const { return tuning.gunPos; }
    const eng::Vec2& getGunFirePos() const { return tuning.gunFirePos; }
    bool isThrough() const { return tuning.through; }
    int getCritical() const { return tuning.critical; }
    const std::string& getPowerText() const { return powerText; }
    const std::string& getRateText() const { return rateText; }
    const std::string& getClipText() const { return clipText; }
    const std::string& getNamePicture() const { return namePicture; }
    // The battle HUD's plate of the gun in hand.
    const std::string& getHudPicture() const { return hudPicture; }
    const std::string& getDetailPicture() const { return detailPicture; }
    // Only for the weapons bought with gold; null for the others.
    const char* getBuyText() const { return buyText; }
    int getGoldPrice() const { return goldPrice; }

private:
    // The reader of "misc/Weapon.xml" commits an item's type with its tuning.
    friend class WeaponConfigParser;

    // The row's built-in values; a new sound player unless the row shares one.
    void writeBuiltIn(int index, SoundPlayer* sharedPlayer);

    int type = 0;
    Tuning tuning;
    bool locked = false;
    bool used = false;
    std::string gunFrame0;
    std::string fireFrame0;
    std::string gunFramePattern;  // "%d", numbered from 0
    std::string fireFramePattern;
    int gunFrameCount = 0;
    int fireFrameCount = 0;
    eng::Ref<SoundPlayer> soundPlayer;
    std::string powerText;
    std::string rateText;
    std::string clipText;
    std::string namePicture;
    std::string hudPicture;
    std::string detailPicture;
    const char* buyText = nullptr;
    int goldPrice = 0;
};
