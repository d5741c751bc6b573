/*
 * Plays one named stage of battle sprites and saves numbered screenshots of it. Sandbox::run
 * checks the name, the screenshot folder and the content, loads the battle sheets, and has
 * playStage build a SandboxWorld, let the stage fill it and step a HeadlessDriver between shots. A
 * stage function runs once; what happens later comes from the script it leaves in the world or
 * from the sprites themselves. Sheets, records and animations live in process-wide stores, so they
 * are loaded before a stage creates sprites and released after the scene is gone.
 */
#include "host/headless/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Route.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/Boss01Sprite.h"
#include "game/battle/sprites/Boss02Sprite.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/sprites/RouteWalkAI.h"
#include "game/core/LevelTask.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "game/core/Utils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefaults.h"
#include "host/HostOptions.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/SandboxWorld.h"

namespace fs = std::filesystem;

namespace {

// Each sandbox puts its sprites on a world and may give it a script.
using Stage = std::function<void(SandboxWorld& world)>;

// Makes zombie type n walking route n % (number of routes) of the first
// battlefield; empty when that battlefield has no routes.
using Walkers = std::function<EnemySprite*(int type)>;
// An empty Walkers tests false, and both callers then return and leave the field without zombies.
// Refusing an empty route list also keeps the modulo below from dividing by zero.
Walkers firstFieldWalkers() {
    const LevelTask* field = LevelTask::checkInit(0);
    Route::initRoutes(field);
    const auto routes = Route::s_fileRoutesDict.find(field->getRoutesFile());
    if (routes == Route::s_fileRoutesDict.end() || routes->second.empty()) return {};
    const int routeCount = static_cast<int>(routes->second.size());
    // The lambda outlives this call inside a world's script, so it holds its own copies of the
    // file name and the count. With 3 routes, type 4 walks route 1.
    return [routeCount, file = std::string(field->getRoutesFile())](int type) {
        Route* route = Route::getRoute(file, type % routeCount);
        return EnemySprite::create(Enemy::getEnemy(type), RouteWalkAI::create(route));
    };
}

// Every zombie type in turn, one every 0.8 s, on the routes of the first
// battlefield, walking to the wall and beating on it.
void stageZombies(SandboxWorld& world) {
    const Walkers walker = firstFieldWalkers();
    if (!walker) return;
    // Zombie number `next` is due at 0.8 s times `next`: type 0 on the first frame, type 3 at 2.4
    // s. At most one is added per frame, so a long frame delays the others instead of dropping
    // them.
    world.setScript([walker, next = 0](SandboxWorld& w, float elapsed) mutable {
        constexpr float kSpawnEvery = 0.8f;
        if (next >= Enemy::kCount || elapsed < kSpawnEvery * static_cast<float>(next)) return;
        w.addSprite(walker(next), 0);
        ++next;
    });
}

// Every zombie type in turn walking in as in "zombies", each shot every
// 0.3 s from its first second on until it dies: the hit's spurt and flash,
// then the shared death, for every costume.
void stageHits(SandboxWorld& world) {
    const Walkers walker = firstFieldWalkers();
    if (!walker) return;
    // A zombie under fire. Entries stay in the list to the end and are still asked whether they
    // are spent, so the Ref must keep the zombie alive after the world has let go of it.
    struct Target {
        eng::Ref<EnemySprite> zombie;
        float bornAt;
        // Elapsed time from which the next shot may fall: a zombie added at 1.2 s is first hit at
        // about 2.2 s, then at about 2.5 s.
        float nextShot;
    };
    world.setScript([walker, next = 0, targets = std::vector<Target>()](SandboxWorld& w, float elapsed) mutable {
        constexpr float kSpawnEvery = 0.6f;
        constexpr float kFirstShotAfter = 1.0f;
        constexpr float kShotEvery = 0.3f;
        constexpr int kDamage = 20;
        if (next < Enemy::kCount && elapsed >= kSpawnEvery * static_cast<float>(next)) {
            EnemySprite* zombie = walker(next);
            w.addSprite(zombie, 0);
            targets.push_back({eng::Ref<EnemySprite>(zombie), elapsed, elapsed + kFirstShotAfter});
            ++next;
        }
        for (Target& target : targets) {
            EnemySprite* zombie = target.zombie.get();
            if (zombie->isSpent() || elapsed < target.nextShot) continue;
            // Counted from the current frame, not from the time the shot was due, so a slow frame
            // yields one hit and no burst to catch up.
            target.nextShot = elapsed + kShotEvery;
            zombie->beAttacked(kDamage);
            if (zombie->getHpLeft() > 0) continue;
            // Marked before the death effect starts, so that the isSpent test above passes over
            // this zombie from the next frame on and its death is not started twice.
            zombie->markSpent();
            zombie->deadEffect(false);
        }
    });
}

// Each gun for three seconds: drawn, swept left and right while firing,
// then released so the cycle ends.
void stageGunner(SandboxWorld& world) {
    PlayerSprite* gunner = world.addPlayer();
    world.setScript([gunner, current = -1](SandboxWorld&, float elapsed) mutable {
        constexpr float kPerGun = 3.0f;
        constexpr float kTriggerHeld = 2.4f;
        // At 7.5 s this is gun 2, with 1.5 s gone of its turn; after the last gun the modulo
        // starts over at gun 0. `current` begins at -1, which matches no gun, so the first frame
        // draws one too.
        const int type = static_cast<int>(elapsed / kPerGun) % Weapon::kCount;
        const float into = std::fmod(elapsed, kPerGun);
        if (type != current) {
            current = type;
            gunner->changeWeapon(Weapon::getWeapon(type));
            gunner->startFire();
        }
        if (into >= kTriggerHeld) gunner->stopFire();
        // One full swing per gun around 90: 150 at 0.75 s, back to 90 at 1.5 s, 30 at 2.25 s.
        gunner->setAngle(90 + static_cast<int>(60.0f * std::sin(2.0f * Utils::kPi * into / kPerGun)));
    });
}

// The bomb's HUD button, attacking a new spot each time it is ready.
void stageBomb(SandboxWorld& world, Bomb::Type type, const eng::Vec2& buttonAt) {
    Bomb* bomb = Bomb::getBomb(type);
    BombButton* button = BombButton::create(bomb);
    button->setPosition(buttonAt);
    world.addSprite(button, SandboxWorld::kButtonZ);
    // `shot` moves on only when an attack is ordered, so no spot is skipped while the button is
    // not ready. The bomb itself arrives through the button's event, which
    // SandboxWorld::onSpriteEvent answers by putting the sprite on the field.
    world.setScript([button, shot = 0](SandboxWorld&, float) mutable {
        static const eng::Vec2 kTargets[] = {{400, 300}, {220, 200}, {600, 360}, {500, 180}};
        if (!button->isReady()) return;
        button->attack(kTargets[shot++ % 4]);
    });
}

// Both variants of a boss kind side by side, one opening with each attack;
// from then on they choose their attacks themselves.
template <class BossSpriteType, class Record>
void stageBosses(SandboxWorld& world, BossSpriteType* (*create)(Record*), Record* (*get)(int)) {
    const float xs[] = {250.0f, 560.0f};
    for (int variant = 0; variant < 2; ++variant) {
        BossSpriteType* boss = create(get(variant));
        boss->setPosition(xs[variant], 330.0f);
        // On the world first, attack second: addSprite registers the listener, and an attack event
        // raised before that would not reach the world that turns it into shots.
        world.addSprite(boss, SandboxWorld::kBossZ);
        if (variant == 0) {
            boss->attack1();
        } else {
            boss->attack2();
        }
    }
}

struct NamedStage {
    std::string name;
    Stage stage;
};

// In the order --help and the refusal of an unknown name list them.
const std::vector<NamedStage>& stages() {
    // Built on the first call and kept, so the iterators that run() takes from separate calls all
    // belong to this one vector.
    static const std::vector<NamedStage> all = {
        {"zombies", stageZombies},
        {"hits", stageHits},
        {"gunner", stageGunner},
        {"rocket", [](SandboxWorld& w) { stageBomb(w, Bomb::kRocket, {59, 61}); }},
        {"nuclear", [](SandboxWorld& w) { stageBomb(w, Bomb::kNuclear, {130, 61}); }},
        {"boss1", [](SandboxWorld& w) { stageBosses(w, &Boss01Sprite::createWithBoss01, &Boss01::get); }},
        {"boss2", [](SandboxWorld& w) { stageBosses(w, &Boss02Sprite::createWithBoss02, &Boss02::get); }},
    };
    return all;
}

std::string namesList() {
    std::string list;
    for (const std::string& name : Sandbox::names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

bool loadBattleContent(std::string& missing) {
    const char* sheets[] = {
        Res::frames::s_hero_plist,     Res::frames::s_guns_plist,        Res::frames::s_bomb_01_plist,
        Res::frames::s_bomb_02_plist,  Res::frames::s_boss_01_plist,     Res::frames::s_boss_02_plist,
        Res::frames::s_boss_03_plist,  Res::frames::s_boss_04_plist,     Res::frames::s_smoke_plist,
        Res::frames::s_wall_plist,     Res::frames::s_enemy_dead_01_plist, Res::frames::s_gurad_fire_plist,
        Res::frames::s_gurad_fire_enemy_plist,
    };
    // The first sheet that fails ends the loading, and its path goes back in `missing` for the
    // message.
    for (const char* sheet : sheets) {
        if (!Utils::loadPlistFrames(sheet)) {
            missing = sheet;
            return false;
        }
    }
    // Sheet numbers start at 1, so the first path is frames/enemy_01.plist, while the types given
    // to Enemy::getEnemy start at 0.
    for (int n = 1; n <= Enemy::kCount; ++n) {
        const std::string sheet = StrUtils::formatNumbers("frames/enemy_%02d.plist", n, 0);
        if (!Utils::loadPlistFrames(sheet.c_str())) {
            missing = sheet;
            return false;
        }
    }
    Bullet::initAllBullets();
    Enemy::initAllEnemys();
    Weapon::initAllWeapons();
    return true;
}

// Runs the stage on the first battlefield, a screenshot every half second.
int playStage(const Stage& stage, const HostOptions& options) {
    eng::Director& director = eng::Director::instance();
    director.reset();
    HeadlessDriver driver;
    eng::Scene* scene = eng::Scene::create();
    SandboxWorld* world = SandboxWorld::create(Res::maps::s_map_01);
    if (world == nullptr) {
        std::fprintf(stderr, "lastwall: cannot load the battlefield '%s'\n", Res::maps::s_map_01);
        return Sandbox::kExitFailed;
    }
    scene->addChild(world);
    stage(*world);
    director.runWithScene(scene);

    const double seconds = options.seconds.value_or(Sandbox::kDefaultSeconds);
    // 10 s give 20 shots; 1.7 s give 3, and the last 0.2 s are not played. The tiny addend saves
    // the last shot of a length that rounding left just below a multiple of the interval.
    const int shots = static_cast<int>(std::floor(seconds / Sandbox::kShotInterval + 1e-9));
    const auto framesPerShot = static_cast<std::uint64_t>(Sandbox::kShotInterval * HeadlessDriver::kFramesPerSecond);
    for (int shot = 0; shot < shots; ++shot) {
        // Frames run before the picture is taken, so shot 000 shows the stage at 0.5 s, not at its
        // start.
        driver.runFrames(framesPerShot);
        const std::string file = StrUtils::formatNumbers("%03d", shot, 0);
        const fs::path path = fs::path(options.screenshotDir) / (options.sandbox + "_" + file + ".png");
        if (!driver.screenshot(path.string())) return Sandbox::kExitFailed;
    }
    // A failure here fails the run even when each screenshot() call succeeded, so the success line
    // waits for this answer.
    if (!driver.finishScreenshots()) return Sandbox::kExitFailed;
    std::printf("lastwall: %d screenshots of '%s' in %s\n", shots, options.sandbox.c_str(), options.screenshotDir.c_str());
    return Sandbox::kExitOk;
}

// Whatever was loaded, also when a later sheet was missing, goes with the
// run.
void releaseBattleContent() {
    // The director goes first, to let go of the scene whose sprites use the animations, frames and
    // textures released after it.
    eng::Director::instance().reset();
    PlayerSprite::releaseAllAnim();
    BombSprite::releaseAllAnim();
    EnemySprite::releaseAllAnim();
    eng::SpriteFrameCache::instance().removeAllSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::UserDefaults::instance().close();
}

}  // namespace

const std::vector<std::string>& Sandbox::names() {
    static const std::vector<std::string> order = [] {
        std::vector<std::string> names;
        for (const NamedStage& named : stages()) names.push_back(named.name);
        return names;
    }();
    return order;
}

int Sandbox::run(const HostOptions& options, const std::string& defaultContentDir) {
    // Looked up before anything is created, so an unknown name ends with kExitBadInput and leaves
    // no folder behind; the later failures give kExitFailed.
    const auto stage = std::find_if(stages().begin(), stages().end(),
                                    [&](const NamedStage& named) { return named.name == options.sandbox; });
    if (stage == stages().end()) {
        std::fprintf(stderr, "lastwall: no sandbox '%s'; choose one of %s\n", options.sandbox.c_str(),
                     namesList().c_str());
        return kExitBadInput;
    }
    const std::string content = options.contentDir.empty() ? defaultContentDir : options.contentDir;
    // The creation's own error is not read: the is_directory test decides, which also catches a
    // path that is a plain file.
    std::error_code error;
    fs::create_directories(options.screenshotDir, error);
    if (!fs::is_directory(options.screenshotDir, error)) {
        std::fprintf(stderr, "lastwall: cannot write screenshots to '%s'\n", options.screenshotDir.c_str());
        return kExitFailed;
    }
    if (std::string why; !eng::BuiltContent::instance().load(content, why)) {
        std::fprintf(stderr, "lastwall: no game content in '%s' (%s; give --content DIR, e.g. build/content)\n",
                     content.c_str(), why.c_str());
        return kExitFailed;
    }
    if (options.seed) srand48(*options.seed);
    eng::FileUtils::instance().setContentRoot(content);
    // The sandbox keeps no progress: its bomb counts and gun flags stay in memory.
    eng::UserDefaults::instance().open(eng::UserDefaults::kInMemory);
    eng::AudioEngine::instance().setBackend(nullptr);
    std::string missing;
    // Stays kExitFailed unless playStage runs, so the branch for a missing sheet only has to
    // print.
    int exitCode = kExitFailed;
    if (loadBattleContent(missing)) {
        exitCode = playStage(stage->stage, options);
    } else {
        std::fprintf(stderr, "lastwall: no battle content in '%s' (cannot load '%s'; give --content DIR)\n",
                     content.c_str(), missing.c_str());
    }
    releaseBattleContent();
    return exitCode;
}
