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

    // The two persistent flags of this record; write() leaves the flush to
    // the caller.
    void read();
    void write() const;
    void save() const;

    int type = 0;
    int bulletNumOnce = 100;  // bullets per burst
    int bulletType = 0;
    float fireInterval = 0.0f;  // seconds per fire cycle while the trigger is held
    float bulletInterval = 0.0f;  // seconds between the bullets of a burst
    int gunAnimLoops = 1;
    int gunFireAnimLoops = 1;
    int bulletNum = 0;  // read from the file; nothing uses it
    int cost = 0;  // gold per fire cycle; 0 is free
    bool locked = false;  // not owned
    bool used = false;  // in hand
    std::string gunFrame0;
    std::string fireFrame0;
    std::string gunFramePattern;  // "%d", numbered from 0
    std::string fireFramePattern;
    int gunFrameCount = 0;
    int fireFrameCount = 0;
    float animGun = 0.0f;  // seconds per frame
    float animGunFire = 0.0f;
    eng::Ref<SoundPlayer> soundPlayer;  // shared by several weapons
    eng::Vec2 gunPos;  // inside the gunner sprite
    eng::Vec2 gunFirePos;
    bool through = false;  // shown on the weapons screen only
    int critical = 0;  // shown on the weapons screen only
    std::string powerText;
    std::string rateText;
    std::string clipText;
    std::string namePicture;
    std::string hudPicture;  // the battle HUD's plate of the gun in hand
    std::string detailPicture;
    const char* buyText = nullptr;  // only for the weapons bought with gold
    int goldPrice = 0;
};
