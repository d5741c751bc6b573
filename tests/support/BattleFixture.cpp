/*
 * Puts a real battle world into the fixture's scene and lets a test place zombies, bullets and
 * touches in it by hand. SetUp() fills the record tables that the sprites are made from.
 * startBattle() must come before the other helpers, since they work on the world it stores, and
 * clearField() then quiets the waves so that only the test's own sprites act.
 */
#include "tests/support/BattleFixture.h"

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/content/Route.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/RouteWalkAI.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameManager.h"
#include "game/core/GameScene.h"
#include "game/core/LevelTask.h"
#include "game/core/StoreTables.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

void BattleFixture::SetUp() {
    UiFixture::SetUp();
    GameManager::sharedInstance()->initGameData();
    Bullet::initAllBullets();
    Enemy::initAllEnemys();
    Weapon::initAllWeapons();
    StoreTables::readAgain();
}

void BattleFixture::TearDown() {
    // A test that never started a battle has no world to remove. The scene is still needed here,
    // so the base fixture is torn down last.
    if (world != nullptr) scene->removeChild(world, true);
    world = nullptr;
    UiFixture::TearDown();
}

GameWorld* BattleFixture::startBattle(int level) {
    GameScene::loadGameWorldFiles(level);
    world = GameWorld::create(level, LevelTask::getByGameLevel(level, 0));
    scene->addChild(world);
    world->show();
    runFrames(1);
    return world;
}

EnemySprite* BattleFixture::addZombie(int type, const eng::Vec2& at, int hp) {
    // The route file comes from the running battle's task, so the walk fits the battlefield that
    // is loaded.
    Route* route = Route::getRoute(world->getTask()->getRoutesFile(), 0);
    EnemySprite* zombie = EnemySprite::create(Enemy::getEnemy(type), RouteWalkAI::create(route));
    // The zombie reports its events to the world, as handled by GameWorld::onEnemyEvent.
    zombie->setListener(world, IEventListener::handlerOf(&GameWorld::onEnemyEvent));
    zombie->setPosition(at);
    zombie->setHpLeft(hp);
    zombie->setUntouchable(false);
    world->putZombie(zombie);
    return zombie;
}

BulletSprite* BattleFixture::addBullet(Bullet* record, const eng::Vec2& at) {
    BulletSprite* bullet = BulletSprite::create(record);
    bullet->setPosition(at);
    world->putBullet(bullet);
    return bullet;
}

void BattleFixture::down(const eng::Vec2& at, int id) {
    driver->touchDown(id, at);
    runFrames(1);
}

void BattleFixture::move(const eng::Vec2& at, int id) {
    driver->touchMove(id, at);
    runFrames(1);
}

void BattleFixture::up(const eng::Vec2& at, int id) {
    driver->touchUp(id, at);
    runFrames(1);
}

void BattleFixture::clearField() {
    // This stops the world's timers, its frame update among them, so the update is scheduled again
    // or the world would stand still in the frames that follow.
    world->unscheduleAllSelectors();
    world->scheduleUpdate();
    world->getGameLayer()->stopAllActions();
    world->clearZombies();
}
