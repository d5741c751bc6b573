/*
 * Builds zombies whose looks and routes are made up by the test, so that walking and attacking can
 * be checked frame by frame. Set-up fills one shared enemy record and registers the frames it
 * names; each zombie is then created from that record with an AI that follows its route. Stepping
 * runs the zombie's logic and the main loop in turn.
 */
#include "tests/support/ZombieFixture.h"

#include "game/battle/content/Route.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/RouteWalkAI.h"
#include "engine/scene/Scene.h"

void ZombieFixture::SetUp() {
    SpriteFixture::SetUp();
    const char* patterns[Enemy::kAnimCount] = {"z_attack_front_%02d.png", "z_attack_side_%02d.png",
                                               "z_walk_front_%02d.png",   "z_walk_side_%02d.png",
                                               "",                        "z_dead_%02d.png"};
    // Both arrays are indexed by the Enemy::Anim value and must keep its order: index 2 pairs
    // z_walk_front with 7 frames, numbered 00 to 06.
    const int counts[Enemy::kAnimCount] = {3, 3, 7, 7, 3, 8};
    for (int anim = 0; anim < Enemy::kAnimCount; ++anim) {
        record.setAnim(static_cast<Enemy::Anim>(anim), patterns[anim], counts[anim]);
        // Blood gets its entry in the record, but no frames are made for it here.
        if (anim == Enemy::Blood) continue;
        addNumberedFrames(patterns[anim], counts[anim], 30, kWalkSideHeight);
    }
    addNumberedFrames("gurad_fire_enemy_%02d.png", 8, 20, 20);
    addNumberedFrames("gurad_fire_%02d.png", 9, 20, 20);
    writePicture("game/enemy_blood_bg.png", 32, 6);
    writePicture("game/enemy_blood_prg.png", 30, 4);
}

EnemySprite* ZombieFixture::addZombie(const std::vector<Stop>& stops) {
    std::vector<eng::Ref<Corner>> corners;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The stop's place in the list is passed as the corner's first argument, so the first stop
        // gets 0.
        corners.emplace_back(Corner::create(static_cast<int>(i), stops[i].pos, stops[i].action, stops[i].canBeAttack));
    }
    // The AI does not keep its route; the fixture does, as the route cache
    // does in a battle.
    Route* route = Route::create(corners);
    routes.emplace_back(route);
    EnemySprite* zombie = EnemySprite::create(&record, RouteWalkAI::create(route));
    log.listenTo(zombie);
    scene->addChild(zombie);
    return zombie;
}

// The cast is unchecked; it holds for zombies from addZombie, which gives each a RouteWalkAI.
RouteWalkAI* ZombieFixture::aiOf(const EnemySprite* zombie) { return static_cast<RouteWalkAI*>(zombie->getWalkAI()); }

void ZombieFixture::step(EnemySprite* zombie, int count) {
    for (int i = 0; i < count; ++i) {
        // The logic goes first, so the main loop step that follows already works with this frame's
        // changes.
        zombie->updateFrame(kFrame, &world);
        frames(1);
    }
}
