/*
 * Builds two boss records from a table of per-variant values the first time get() or copyAll() is
 * called, and hands out pointers into the shared array. Callers see the same record, so a
 * setBulletHarm() through one pointer changes it for later users too. Nothing here puts the
 * built-in value back.
 */
#include "game/battle/content/Boss01.h"

#include "game/core/Res.h"

Boss01 Boss01::s_all[Boss01::kCount];

namespace {

bool s_boss01Built = false;

}  // namespace

void Boss01::checkInit() {
    // Besides saving work, this keeps a later get() from overwriting a bullet harm that was set
    // meanwhile.
    if (s_boss01Built) return;
    s_boss01Built = true;
    namespace a = Res::png_boss_01;
    namespace b = Res::png_boss_03;
    // Holds only what differs between the variants. The values below are matched by position, and
    // two swapped names would still compile.
    struct Row {
        int hp;
        int harm;
        int golden;
        const char* body;
        const char* bullet;
        const char* die;
        const char* gun;
        const char* light;
        const char* shadow;
        const char* fire0;
        const char* fire;
        const char* charge0;
        const char* charge;
        const char* flash0;
        const char* flash;
    };
    // A larger kCount needs a row for each new type: a missing one would hold null names, which
    // must not be assigned to a std::string.
    const Row rows[kCount] = {
        {22000, 10, 500, a::s_boss_01_body, a::s_boss_01_bullet, a::s_boss_01_die, a::s_boss_01_gun,
         a::s_boss_01_light_attack, a::s_boss_01_shadow, a::s_boss_01_fire_00, a::s_boss_01_fire_0x,
         a::s_boss_01_light_attack_eff_00, a::s_boss_01_light_attack_eff_0x, a::s_boss_01_light_flash_00,
         a::s_boss_01_light_flash_0x},
        {38000, 12, 1000, b::s_boss_03_body, b::s_boss_03_bullet, b::s_boss_03_die, b::s_boss_03_gun,
         b::s_boss_03_light_attack, b::s_boss_03_shadow, b::s_boss_03_fire_00, b::s_boss_03_fire_0x,
         b::s_boss_03_light_attack_eff_00, b::s_boss_03_light_attack_eff_0x, b::s_boss_03_light_flash_00,
         b::s_boss_03_light_flash_0x},
    };
    for (int type = 0; type < kCount; ++type) {
        const Row& row = rows[type];
        Boss01& boss = s_all[type];
        boss.type = type;
        boss.hp = row.hp;
        boss.bulletHarm = row.harm;
        boss.lightHarm = row.harm;
        boss.collideArea = eng::Rect(-55.0f, -65.0f, 110.0f, 130.0f);
        boss.bulletSpeedX = 0;
        // Negative y is down, so a bullet drops 500 points in 5 seconds.
        boss.bulletSpeedY = -100;
        boss.bodyFrame = row.body;
        boss.bulletFrame = row.bullet;
        boss.dieFrame = row.die;
        boss.gunFrame = row.gun;
        boss.lightAttackFrame = row.light;
        boss.shadowFrame = row.shadow;
        boss.fireFrame0 = row.fire0;
        boss.firePattern = row.fire;
        boss.lightAttackEffFrame0 = row.charge0;
        boss.lightAttackEffPattern = row.charge;
        boss.lightFlashFrame0 = row.flash0;
        boss.lightFlashPattern = row.flash;
        boss.golden = row.golden;
    }
}

Boss01* Boss01::get(Type type) {
    checkInit();
    return type >= 0 && type < kCount ? &s_all[type] : nullptr;
}

std::vector<Boss01*>& Boss01::copyAll(std::vector<Boss01*>& bosses) {
    checkInit();
    for (Boss01& boss : s_all) bosses.push_back(&boss);
    return bosses;
}
