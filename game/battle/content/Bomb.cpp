#include "game/battle/content/Bomb.h"

#include "game/battle/sprites/DefaultBombGenerator.h"
#include "game/core/Bounded.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "engine/storage/UserDefaults.h"

Bomb Bomb::s_all[Bomb::kCount];

namespace {

bool s_bombsBuilt = false;

void fillRocket(Bomb& bomb) {
    bomb.harmArea = eng::Rect(-90.0f, 0.0f, 180.0f, 120.0f);
    bomb.spreadOffsets[0] = {-90.0f, 60.0f};
    bomb.spreadOffsets[1] = {-90.0f, -60.0f};
    bomb.spreadOffsets[2] = {90.0f, -60.0f};
    bomb.harm = 400;
    bomb.dropInterval = 0.3f;
    bomb.dropCount = 3;
    bomb.fallSpeed = 1000.0f;
    bomb.fallAngle = 25;
    bomb.introText = Res::str::getStr(Res::str::s_introRocket);
    bomb.shopPicture = Res::weapons::s_ws_01;
    bomb.shopImage = Res::weapons::s_ws_img_01;
    bomb.launchSound = Res::sound::s_sound_hells_messager_skill_1;
    bomb.explodeSound = Res::sound::s_sound_hells_messager_skill_2;
    // The explosion stands on its foot: 2 of its 43 rows are below the ground.
    bomb.explodeAnchor = {0.5f, 2.0f / 43.0f};
    bomb.fallPattern = Res::png_bomb_01::s_bomb_01_fall_0x;
    bomb.explodePattern = Res::png_bomb_01::s_bomb_01_explode_0x;
    bomb.fallFrame0 = Res::png_bomb_01::s_bomb_01_fall_00;
    bomb.explodeFrame0 = Res::png_bomb_01::s_bomb_01_explode_00;
    bomb.fallFrameCount = 3;
    bomb.explodeFrameCount = 8;
    bomb.buttonPicture = Res::game::s_rocket_01;
    bomb.cooldownPicture = Res::game::s_rocket_02;
    bomb.labelPicture = Res::text::s_rocket;
}

void fillNuclear(Bomb& bomb) {
    bomb.harmArea = eng::Rect(-80.0f, -50.0f, 160.0f, 130.0f);
    bomb.harm = 2000;
    bomb.dropInterval = 0.2f;
    bomb.dropCount = 1;
    bomb.fallSpeed = 200.0f;
    bomb.fallAngle = 0;
    bomb.introText = Res::str::getStr(Res::str::s_introNuclear);
    bomb.shopPicture = Res::weapons::s_ws_02;
    bomb.shopImage = Res::weapons::s_ws_img_02;
    bomb.launchSound = Res::sound::s_sound_terminator_skill_1;
    bomb.explodeSound = Res::sound::s_sound_terminator_skill_2;
    // The mushroom cloud is centred on the ground 31 of its 86 rows up.
    bomb.explodeAnchor = {0.5f, 31.0f / 86.0f};
    // A single falling frame: the pattern names the frame itself.
    bomb.fallPattern = Res::png_bomb_02::s_bomb_02_fall_00;
    bomb.explodePattern = Res::png_bomb_02::s_bomb_02_explode_0x;
    bomb.fallFrame0 = Res::png_bomb_02::s_bomb_02_fall_00;
    bomb.explodeFrame0 = Res::png_bomb_02::s_bomb_02_explode_00;
    bomb.fallFrameCount = 1;
    bomb.explodeFrameCount = 10;
    bomb.buttonPicture = Res::game::s_nuclear_01;
    bomb.cooldownPicture = Res::game::s_nuclear_02;
    bomb.labelPicture = Res::text::s_nuclear;
}

}  // namespace

void Bomb::checkInit() {
    if (s_bombsBuilt) return;
    s_bombsBuilt = true;
    for (int type = 0; type < kCount; ++type) {
        Bomb& bomb = s_all[type];
        bomb.type = type;
        bomb.cooldown = 2.0f;
        bomb.readySound = Res::sound::s_guard_full;
        bomb.fallAnchor = {0.5f, 0.0f};
        bomb.fallDelay = 0.2f;
        bomb.explodeDelay = 0.1f;
        if (type == kRocket) {
            fillRocket(bomb);
        } else {
            fillNuclear(bomb);
        }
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

std::string Bomb::countKey(Type type) { return StrUtils::formatNumbers("bomb_%d_num", type, 0); }

void Bomb::read() { count = within(eng::UserDefaults::instance().getInt(countKey(type), 0), 0, kMostCount); }

void Bomb::add(int bombs) { count = saturatingAdd(count, bombs, 0, kMostCount); }

void Bomb::save() const {
    eng::UserDefaults& store = eng::UserDefaults::instance();
    store.setInt(countKey(type), count);
    store.flush();
}
