/*
 * Fills a battle with zombies and bullets and keeps both numbers up. The constructor plays ten
 * seconds of battle while refilling it; after that topUp() has to follow each frame to replace
 * what died or flew off. Routes, types, positions and angles come from the seeded generator in
 * next(), which gives the same sequence in each run.
 */
#include "host/headless/StressBattle.h"

#include "game/battle/content/Enemy.h"
#include "game/battle/content/WaveOrder.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/DefaultBulletGenerator.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/sprites/Wall.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"

void StressBattle::unlockLevels() {
    for (GameLevel* level : GameLevel::copyAll()) {
        level->setLocked(false);
        level->saveLocked();
    }
}

StressBattle::StressBattle(GameWorld& world, std::size_t zombies) : m_world(world), m_zombies(zombies) {
    // The day's tasks are done already: no reward board stops the battle.
    GameManager* manager = GameManager::sharedInstance();
    manager->setValDayInt(GameManager::KillTaskStage, 3);
    manager->setValDayInt(GameManager::FatKillTaskDone, 1);
    // Walkers spread along their routes rather than queued at the start.
    topUp();
    // 600 steps of 1/60 s, refilled at every third one, so that replacements set out at different
    // moments.
    for (int i = 0; i < 600; ++i) {
        m_world.updateSprites(1.0f / 60.0f);
        if (i % 3 == 0) topUp();
    }
    topUp();
}

void StressBattle::topUp() {
    // The total stays a million ahead of the kills, so the battle does not run out of enemies.
    m_world.setTotalEnemies(m_world.getKillNum() + 1000000);
    m_world.getWallSprite()->setHpLeft(m_world.getWallSprite()->getWall()->getHp());
    while (m_world.getEnemies().size() < m_zombies) {
        const int route = 1 + static_cast<int>(next() % 3);
        const Enemy::Type type = static_cast<Enemy::Type>(next() % Enemy::kCount);
        eng::Ref<WaveOrder> order(WaveOrder::create(type, route, 0.0f));
        const std::size_t before = m_world.getEnemies().size();
        m_world.onWaveOrder(order.get());
        // An order that added nobody would be repeated forever, so the loop gives up until the
        // next call.
        if (m_world.getEnemies().size() == before) break;
    }
    // Handed over as the gunner hands its bullets, then sent elsewhere.
    while (m_world.getBullets().size() < bulletsFor(m_zombies)) {
        BulletSprite* bullet = DefaultBulletGenerator::getInstance(0)->createBulletSprite(m_world.getPlayerSprite()->getWeapon());
        if (bullet == nullptr) break;
        m_world.getPlayerSprite()->sendEvent(PlayerSprite::kEventBullet, bullet, 0, 0);
        // x runs from 0 to 799, y from 60 to 359 and the angle from 20 to 159.
        bullet->setPosition(static_cast<float>(next() % 800), static_cast<float>(60 + next() % 300));
        bullet->setAngle(static_cast<int>(20 + next() % 140));
    }
}

unsigned StressBattle::next() {
    // Unsigned arithmetic wraps, as the generator needs. The lowest 8 bits repeat after short
    // periods and are shifted out; 24 bits remain.
    m_seed = m_seed * 1103515245u + 12345u;
    return (m_seed >> 8) & 0xFFFFFF;
}
