/*
 * Holds the ten gun records, fills them at start and keeps track of which are owned and which is
 * in hand. initAllWeapons must run first: it writes each record from the built-in table, reads its
 * saved flags and then lets the config file replace the tuning. Everything else works on the same
 * static records, so the lists and lookups give out pointers to them, not copies. A change of
 * flags reaches the settings store through write, and a separate flush commits it.
 */
#include "game/battle/content/Weapon.h"

#include "game/battle/content/WeaponConfigParser.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "engine/storage/UserDefaults.h"

namespace {

// How often the shared gunfire sound repeats while the trigger is held.
constexpr float kSharedSoundInterval = 0.18f;

// One gun's built-in values. The rows below are filled by position, so a field added or moved here
// must be added or moved in each row too.
struct BuiltInWeapon {
    const char* gunPattern;
    float fireInterval;
    float bulletInterval;
    int gunFrames;
    float gunDelay;
    const char* firePattern;
    int fireFrames;
    eng::Vec2 gunPos;
    eng::Vec2 gunFirePos;
    bool ownSoundPlayer;  // one shot per fire cycle instead of the shared repeat
    bool through;
    int critical;
    const char* powerKey;
    const char* rateKey;
    const char* clipKey;
    const char* buyKey;
    int goldPrice;
};

constexpr char kCommonFire[] = "fire_common_%d.png";
// Seconds per flash frame for all guns: a two-frame flash takes 0.08 s per loop, the three-frame
// one 0.12 s.
constexpr float kFireDelay = 0.04f;
// Every gun is held on the gunner's aiming line, its muzzle 130 points out,
// where the battle starts his bullets; the flash burns just past it.
constexpr eng::Vec2 kGunInHands{0.0f, 80.0f};
constexpr eng::Vec2 kMuzzleFlash{0.0f, 140.0f};

namespace str = Res::str;

// The row number is the weapon type. Reordering rows would attach saved flags, numbered pictures
// and the types named in the header to other guns.
constexpr BuiltInWeapon kBuiltInWeapons[Weapon::kCount] = {
    {"gun_ump_%d.png", 0.7f, 0.3f, 4, 0.04f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, false, 0,
     str::s_powerNormal, str::s_rateNormal, str::s_clipInfinite, nullptr, 0},
    {"gun_uzi_%d.png", 0.2f, 0.2f, 4, 0.04f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, false, 10,
     str::s_powerWeak, str::s_rateNormal, str::s_clip2Golden, str::s_buyStrWeapon02, 5000},
    {"gun_mp5_%d.png", 1.0f, 1.0f, 3, 0.04f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, false, 20,
     str::s_powerNormal, str::s_rateNormal, str::s_clip6Golden, str::s_buyStrWeapon03, 15000},
    {"gun_95m_%d.png", 0.1f, 0.1f, 3, 0.02f, kCommonFire, 2, kGunInHands, kMuzzleFlash, true, true, 50,
     str::s_powerPowerful, str::s_rateSlow, str::s_clip4Golden, nullptr, 0},
    {"gun_de_%d.png", 0.1f, 0.1f, 4, 0.02f, "pistol_fire_%d.png", 3, kGunInHands, kMuzzleFlash, true, true, 50,
     str::s_powerPowerful, str::s_rateNormal, str::s_clip5Golden, nullptr, 0},
    {"gun_ak_%d.png", 0.1f, 0.1f, 3, 0.02f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, false, 30,
     str::s_powerNormal, str::s_rateRapid, str::s_clip8Golden, nullptr, 0},
    {"gun_m4_%d.png", 0.1f, 0.1f, 3, 0.02f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, false, 0,
     str::s_powerNormal, str::s_rateRapid, str::s_clip13Golden, nullptr, 0},
    {"gun_m249_%d.png", 0.1f, 0.1f, 4, 0.02f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, false, 40,
     str::s_powerPowerful, str::s_rateRapid, str::s_clip28Golden, nullptr, 0},
    {"gun_gatling_%d.png", 0.1f, 0.1f, 5, 0.02f, "fire_gatling_%d.png", 2, kGunInHands, kMuzzleFlash, false, true,
     60, str::s_powerPowerful, str::s_rateRapid, str::s_clip42Golden, nullptr, 0},
    {"gun_golden_ak_%d.png", 0.1f, 0.1f, 3, 0.02f, kCommonFire, 2, kGunInHands, kMuzzleFlash, false, true, 80,
     str::s_powerPowerful, str::s_rateRapid, str::s_clip23Golden, nullptr, 0},
};

// Bought with gold or won in battle; the others are owned from the start.
bool lockedAtFirstStart(int type) { return type == 1 || type == 2 || type == 4; }

// Type 3 with "used" gives "weapon_3_used". Players' saved flags are stored under these keys, so a
// changed format would bring back the first-start defaults.
std::string flagKey(int type, const char* flag) { return StrUtils::formatNumbers("weapon_%d_", type, 0) + flag; }

}  // namespace

// Static storage keeps pointers to the records valid for the whole run. Before initAllWeapons, all
// ten still have type 0, are unlocked and are not in hand.
Weapon Weapon::s_Weapons[Weapon::kCount];

void Weapon::writeBuiltIn(int index, SoundPlayer* sharedPlayer) {
    const BuiltInWeapon& row = kBuiltInWeapons[index];
    // Must be set before read(), which builds its store keys and first-start defaults from the
    // type.
    type = index;
    tuning.bulletNumOnce = 100;
    // By default each gun shoots the bullet type with its own number; the config file can pair
    // them differently.
    tuning.bulletType = index;
    tuning.fireInterval = row.fireInterval;
    tuning.bulletInterval = row.bulletInterval;
    tuning.gunAnimLoops = 1;
    tuning.gunFireAnimLoops = 1;
    tuning.bulletNum = 0;
    tuning.cost = 0;
    gunFramePattern = row.gunPattern;
    fireFramePattern = row.firePattern;
    // The first frame's name, made from the same pattern as the rest: "gun_ump_%d.png" gives
    // "gun_ump_0.png".
    gunFrame0 = StrUtils::formatNumbers(row.gunPattern, 0, 0);
    fireFrame0 = StrUtils::formatNumbers(row.firePattern, 0, 0);
    gunFrameCount = row.gunFrames;
    fireFrameCount = row.fireFrames;
    tuning.animGun = row.gunDelay;
    tuning.animGunFire = kFireDelay;
    // A gun with its own player gets interval 0, while the others hold one common object, so a
    // change to that player affects all of them.
    soundPlayer = row.ownSoundPlayer ? SoundPlayer::create(Res::sound::s_light_machine_gun, 0.0f) : sharedPlayer;
    tuning.gunPos = row.gunPos;
    tuning.gunFirePos = row.gunFirePos;
    tuning.through = row.through;
    tuning.critical = row.critical;
    powerText = Res::str::getStr(row.powerKey);
    rateText = Res::str::getStr(row.rateKey);
    clipText = Res::str::getStr(row.clipKey);
    // Picture numbers start at 1 and have two digits: type 0 uses w_01, type 9 uses w_10.
    namePicture = StrUtils::formatNumbers("weapons/w_%02d.png", index + 1, 0);
    hudPicture = StrUtils::formatNumbers("weapons/w_hud_%02d.png", index + 1, 0);
    detailPicture = StrUtils::formatNumbers("weapons/w_img_%02d.jpg", index + 1, 0);
    // Stays a pointer, unlike the other texts, so that null can mark a gun without a gold
    // purchase; only types 1 and 2 have a key.
    buyText = row.buyKey ? Res::str::getStr(row.buyKey) : nullptr;
    goldPrice = row.goldPrice;
}

void Weapon::initAllWeapons() {
    // This Ref holds the player while the loop passes it on as a raw pointer; each record that
    // shares it then keeps a Ref of its own.
    const eng::Ref<SoundPlayer> shared = SoundPlayer::create(Res::sound::s_light_machine_gun, kSharedSoundInterval);
    for (int i = 0; i < kCount; ++i) {
        s_Weapons[i].writeBuiltIn(i, shared.get());
        s_Weapons[i].read();
    }
    // Has to come after the loop, since writeBuiltIn sets the whole tuning and would undo the
    // file's values.
    WeaponConfigParser().parseFile(Res::misc::s_Weapon);
}

Weapon* Weapon::getWeapon(Type type) { return type >= 0 && type < kCount ? &s_Weapons[type] : nullptr; }

// Does not clear the list first, so a second call with the same list adds the ten pointers again.
std::vector<Weapon*>& Weapon::copyAllWeapons(std::vector<Weapon*>& weapons) {
    for (Weapon& weapon : s_Weapons) weapons.push_back(&weapon);
    return weapons;
}

std::vector<Weapon*> Weapon::copyAllWeapons() {
    std::vector<Weapon*> weapons;
    return copyAllWeapons(weapons);
}

std::vector<Weapon*>& Weapon::copyCanUseWeapons(std::vector<Weapon*>& weapons) {
    // Goes by the lock flag at the time of the call; a list made earlier does not gain a gun
    // unlocked later.
    for (Weapon& weapon : s_Weapons) {
        if (!weapon.locked) weapons.push_back(&weapon);
    }
    return weapons;
}

std::vector<Weapon*> Weapon::copyCanUseWeapons() {
    std::vector<Weapon*> weapons;
    return copyCanUseWeapons(weapons);
}

Weapon* Weapon::getUsedWeapon() {
    for (Weapon& weapon : s_Weapons) {
        if (weapon.used) return &weapon;
    }
    return nullptr;
}

// One flush after both records are written, so the old gun's cleared flag and the new gun's set
// flag are committed together.
void Weapon::changeUsedWeapon(Weapon* weapon) {
    writeUsedWeapon(weapon);
    eng::UserDefaults::instance().flush();
}

void Weapon::writeUsedWeapon(Weapon* weapon) {
    // The old gun is cleared before the new one is set. If both are the same record, it therefore
    // ends up in hand; in the other order it would end up cleared.
    if (Weapon* current = getUsedWeapon()) {
        current->used = false;
        current->write();
    }
    // Null is allowed and leaves the gun just cleared out of hand, with no replacement.
    if (!weapon) return;
    weapon->used = true;
    weapon->write();
}

void Weapon::read() {
    const eng::UserDefaults& store = eng::UserDefaults::instance();
    // On a first start the store has no value yet, so type 0 is in hand, and it is also one of the
    // unlocked guns.
    used = store.getBool(flagKey(type, "used"), type == 0);
    locked = store.getBool(flagKey(type, "locked"), lockedAtFirstStart(type));
}

void Weapon::write() const {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    store.setBool(flagKey(type, "used"), used);
    store.setBool(flagKey(type, "locked"), locked);
}

void Weapon::save() const {
    write();
    eng::UserDefaults::instance().flush();
}
