/*
 * Fills the two bomb records the first time getBomb() or copyAll() asks for them: shared defaults,
 * then the values of the kind, then the owned count from the settings store. The store should be
 * open by then, or the counts start at 0 and have to be fetched with read() later. After that
 * add() changes only the record in memory, and save() is what writes it out.
 */
#include "game/battle/content/Bomb.h"

#include "game/battle/sprites/DefaultBombGenerator.h"
#include "game/core/Bounded.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "engine/storage/UserDefaults.h"

Bomb Bomb::s_all[Bomb::kCount];

namespace {

bool s_bombsBuilt = false;

}  // namespace

void Bomb::fillRocket() {
    harmArea = eng::Rect(-90.0f, 0.0f, 180.0f, 120.0f);
    spreadOffsets[0] = {-90.0f, 60.0f};
    spreadOffsets[1] = {-90.0f, -60.0f};
    spreadOffsets[2] = {90.0f, -60.0f};
    harm = 400;
    dropInterval = 0.3f;
    dropCount = 3;
    // Measured along the slanted fall: at 25 degrees from the vertical this is about 906 points
    // per second down and 423 sideways.
    fallSpeed = 1000.0f;
    fallAngle = 25;
    introText = Res::str::getStr(Res::str::s_introRocket);
    shopPicture = Res::weapons::s_ws_01;
    shopImage = Res::weapons::s_ws_img_01;
    launchSound = Res::sound::s_sound_hells_messager_skill_1;
    explodeSound = Res::sound::s_sound_hells_messager_skill_2;
    // The explosion stands on its foot: 2 of its 43 rows are below the ground.
    explodeAnchor = {0.5f, 2.0f / 43.0f};
    fallPattern = Res::png_bomb_01::s_bomb_01_fall_0x;
    explodePattern = Res::png_bomb_01::s_bomb_01_explode_0x;
    fallFrame0 = Res::png_bomb_01::s_bomb_01_fall_00;
    explodeFrame0 = Res::png_bomb_01::s_bomb_01_explode_00;
    fallFrameCount = 3;
    explodeFrameCount = 8;
    buttonPicture = Res::game::s_rocket_01;
    cooldownPicture = Res::game::s_rocket_02;
    labelPicture = Res::text::s_rocket;
}

void Bomb::fillNuclear() {
    harmArea = eng::Rect(-80.0f, -50.0f, 160.0f, 130.0f);
    harm = 2000;
    dropInterval = 0.2f;
    // A single bomb has no later ones to place, so spreadOffsets keeps its default.
    dropCount = 1;
    fallSpeed = 200.0f;
    fallAngle = 0;
    introText = Res::str::getStr(Res::str::s_introNuclear);
    shopPicture = Res::weapons::s_ws_02;
    shopImage = Res::weapons::s_ws_img_02;
    launchSound = Res::sound::s_sound_terminator_skill_1;
    explodeSound = Res::sound::s_sound_terminator_skill_2;
    // The mushroom cloud is centred on the ground 31 of its 86 rows up.
    explodeAnchor = {0.5f, 31.0f / 86.0f};
    // A single falling frame: the pattern names the frame itself.
    fallPattern = Res::png_bomb_02::s_bomb_02_fall_00;
    explodePattern = Res::png_bomb_02::s_bomb_02_explode_0x;
    fallFrame0 = Res::png_bomb_02::s_bomb_02_fall_00;
    explodeFrame0 = Res::png_bomb_02::s_bomb_02_explode_00;
    fallFrameCount = 1;
    explodeFrameCount = 10;
    buttonPicture = Res::game::s_nuclear_01;
    cooldownPicture = Res::game::s_nuclear_02;
    labelPicture = Res::text::s_nuclear;
}

void Bomb::checkInit() {
    if (s_bombsBuilt) return;
    s_bombsBuilt = true;
    for (int type = 0; type < kCount; ++type) {
        Bomb& bomb = s_all[type];
        bomb.type = type;
        // Set before the fill call so that a kind could override them; neither does.
        bomb.cooldown = 2.0f;
        bomb.readySound = Res::sound::s_guard_full;
        bomb.fallAnchor = {0.5f, 0.0f};
        bomb.fallDelay = 0.2f;
        bomb.explodeDelay = 0.1f;
        // Every type but kRocket gets the nuclear values, so a third kind would need its own
        // branch.
        if (type == kRocket) {
            bomb.fillRocket();
        } else {
            bomb.fillNuclear();
        }
        // Needs the type set above, since the settings key is made from it.
        bomb.read();
    }
}

Bomb* Bomb::getBomb(Type type) {
    checkInit();
    return type >= 0 && type < kCount ? &s_all[type] : nullptr;
}

std::vector<Bomb*>& Bomb::copyAll(std::vector<Bomb*>& bombs) {
    checkInit();
    for (Bomb& bomb : s_all) bombs.push_back(&bomb);
    return bombs;
}

BombGenerator* Bomb::getBombGenerator() { return DefaultBombGenerator::getInstance(); }

// Gives bomb_0_num for the rocket and bomb_1_num for the nuclear bomb; with another format, counts
// saved before would not be found.
std::string Bomb::countKey(Type type) { return StrUtils::formatNumbers("bomb_%d_num", type, 0); }

void Bomb::read() { count = within(eng::UserDefaults::instance().getInt(countKey(type), 0), 0, kMostCount); }

// At 999999990 a gain of 20 stops at 999999999, and taking 5 from 2 leaves 0.
void Bomb::add(int bombs) { count = saturatingAdd(count, bombs, 0, kMostCount); }

void Bomb::save() const {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    store.setInt(countKey(type), count);
    // Commits every pending setting, not just this count.
    store.flush();
}
