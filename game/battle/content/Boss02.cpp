/*
 * Copies two rows of built-in values into the shared s_all records on the first get() or
 * copyAll(); later calls just hand out pointers into that array. The collision boxes are the same
 * for both variants and are written in the loop, while health, harm, gold and frame names come
 * from the row. Reading s_all directly before the first call gives records with empty names and no
 * health.
 */
#include "game/battle/content/Boss02.h"

#include "game/core/Res.h"

// May be constructed after globals of other files, so get() must not be called from their
// initialisers.
Boss02 Boss02::s_all[Boss02::kCount];

namespace {

bool s_boss02Built = false;

}  // namespace

void Boss02::checkInit() {
    if (s_boss02Built) return;
    s_boss02Built = true;
    namespace a = Res::png_boss_02;
    namespace b = Res::png_boss_04;
    struct Row {
        int hp;
        int harm;
        int golden;
        const char* beam0;
        const char* beam;
        const char* die;
        const char* main0;
        const char* main;
        const char* missile0;
        const char* missile;
        const char* launch0;
        const char* launch;
    };
    const Row rows[kCount] = {
        {22000, 10, 300, a::s_boss_02_attack_light_00, a::s_boss_02_attack_light_0x, a::s_boss_02_die,
         a::s_boss_02_main_00, a::s_boss_02_main_0x, a::s_boss_02_missile_00, a::s_boss_02_missile_0x,
         a::s_boss_02_missile_attack_eff_00, a::s_boss_02_missile_attack_eff_0x},
        {30000, 12, 700, b::s_boss_04_attack_light_00, b::s_boss_04_attack_light_0x, b::s_boss_04_die,
         b::s_boss_04_main_00, b::s_boss_04_main_0x, b::s_boss_04_missile_00, b::s_boss_04_missile_0x,
         b::s_boss_04_missile_attack_eff_00, b::s_boss_04_missile_attack_eff_0x},
    };
    for (int type = 0; type < kCount; ++type) {
        const Row& row = rows[type];
        Boss02& boss = s_all[type];
        boss.type = type;
        boss.hp = row.hp;
        // One harm column feeds both attacks; giving the beam its own value takes another Row
        // field.
        boss.missileHarm = row.harm;
        boss.beamHarm = row.harm;
        boss.collideArea = eng::Rect(-65.0f, -55.0f, 130.0f, 110.0f);
        // Runs from -8 to 8 each way around the missile's position.
        boss.missileCollideArea = eng::Rect(-8.0f, -8.0f, 16.0f, 16.0f);
        boss.beamFrame0 = row.beam0;
        boss.beamPattern = row.beam;
        boss.dieFrame = row.die;
        boss.mainFrame0 = row.main0;
        boss.mainPattern = row.main;
        boss.missileFrame0 = row.missile0;
        boss.missilePattern = row.missile;
        boss.missileLaunchFrame0 = row.launch0;
        boss.missileLaunchPattern = row.launch;
        boss.golden = row.golden;
    }
}

Boss02* Boss02::get(Type type) {
    checkInit();
    return type >= 0 && type < kCount ? &s_all[type] : nullptr;
}

std::vector<Boss02*>& Boss02::copyAll(std::vector<Boss02*>& bosses) {
    checkInit();
    // Adds to whatever the vector already holds; the pointers are to static records and must not
    // be deleted.
    for (Boss02& boss : s_all) bosses.push_back(&boss);
    return bosses;
}
