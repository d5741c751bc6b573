/*
 * Runs a level battle: timed waves put walking zombies on the field, and each frame settles win or
 * loss, drops finished sprites, moves the others and resolves the bullet hits. Bullets and bombs
 * both kill through killEnemy, which only changes totals; checkKilledEnemyNumGolden then compares
 * them with those from before the pass, and saves and shows them once. A dead zombie is marked
 * spent and stays in its list until it may be removed, so the code that harms zombies has to skip
 * spent ones. A win travels by a queued order to the victory picture, the gifts and the result
 * board.
 */
#include "game/battle/world/GameWorld.h"

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/content/Route.h"
#include "game/battle/content/Waves.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/DefaultMapMask.h"
#include "game/battle/sprites/DefaultMapObstacle.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/RouteWalkAI.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/BattleHud.h"
#include "game/battle/world/BattleState.h"
#include "game/battle/world/ComboDisplay.h"
#include "game/battle/world/FinishedSprites.h"
#include "game/battle/world/GuideLayer.h"
#include "game/battle/world/Taunts.h"
#include "game/core/CallJava.h"
#include "game/core/GameMap.h"
#include "game/core/LevelTask.h"
#include "game/core/RandomDraw.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/GameResultLayer.h"
#include "game/ui/dialogs/WinTouchLayer.h"

namespace {

// The mask lies above the zombies' layer (3 over 1), so zombies pass behind what it draws, while
// the critical marks at 9 stay in front of both.
constexpr int kMaskZ = 3;
constexpr int kEnemyLayerZ = 1;
const eng::Vec2 kEnemyBarPosition{400.0f, 453.0f};
constexpr float kEnemyBarPercentPerSecond = 150.0f;
// Usage report of a level start: the level's number for the first map, 0
// for the others.
constexpr int kReportedLevels = 10;

// The critical mark over a zombie.
constexpr float kCriticalAbove = 50.0f;
constexpr int kCriticalZ = 9;
constexpr float kCriticalStartScale = 0.4f;

// Rocket aiming: zombies near the finger light up.
const eng::Rect kZombieAimArea{-103.0f, -103.0f, 206.0f, 206.0f};

// The victory.
const eng::Vec2 kVictoryPosition{400.0f, 240.0f};
constexpr int kVictoryZ = 5;
const eng::Vec2 kWinCoinsFrom{550.0f, 150.0f};
const eng::Vec2 kWinCoinsArea{100.0f, 50.0f};
constexpr float kWinCoinSeconds = 0.02f;
constexpr float kWinCoinSpreadSeconds = 0.01f;
// A gift drops this many coins plus a random extra below kWinCoinsSpread: 3, 4 or 5 in all.
constexpr int kWinCoinsPerGift = 3;
constexpr int kWinCoinsSpread = 3;

// The guides.
const eng::Vec2 kRocketCircle{42.0f, 61.0f};
const eng::Vec2 kRocketFinger{71.0f, 39.0f};
const eng::Vec2 kRocketFingerTarget{230.0f, 230.0f};
constexpr float kRocketCircleSeconds = 0.6f;
constexpr float kRocketFingerSeconds = 0.1f;
constexpr float kRocketDragSeconds = 3.0f;
const eng::Vec2 kRocketText{120.0f, 120.0f};
const eng::Vec2 kNuclearCircle{122.0f, 61.0f};
const eng::Vec2 kNuclearFinger{159.0f, 39.0f};
constexpr float kNuclearCircleSeconds = 0.7f;
constexpr float kNuclearFingerSeconds = 0.15f;
const eng::Vec2 kNuclearText{180.0f, 120.0f};
constexpr float kBombGuideFontSize = 30.0f;
const eng::Vec2 kWeaponCircles[] = {{285.0f, 27.0f}, {519.0f, 27.0f}};
// The HUD's gun buttons are the two arrows beside the gunner.
constexpr char kWeaponGuideText[] = "左右箭头可以切换武器！";
constexpr float kWeaponGuideFontSize = 23.0f;
const eng::Vec2 kWeaponGuideTextPosition{400.0f, 110.0f};

// The gun a level's first fat zombie gives, and the flag that it was given.
struct GunDrop {
    GameLevel::Type level;
    GameManager::ValInt flag;
    int weapon;
};
// A level without a row here gives no gun. The search in checkShowHuoDeWuQi ends at the first row
// that fits, so a level has one drop at a time.
constexpr GunDrop kGunDrops[] = {
    {0, GameManager::GunDropLevel0, 1},
    {1, GameManager::GunDropLevel1, 4},
    {2, GameManager::GunDropLevel2, 5},
};


}  // namespace

GameWorld::GameWorld() : BaseGameWorld(s_name) {}

GameWorld* GameWorld::create(GameLevel::Type level, LevelTask* task) { return eng::make<GameWorld>(level, task); }

GameWorld::~GameWorld() {
    EnemySprite::releaseAllAnim();
    eng::TextureCache& textures = eng::TextureCache::instance();
    for (const char* picture : {Res::game::s_enemy_blood_bg, Res::game::s_enemy_blood_prg, Res::game::s_blood_spurt,
                                Res::game::s_golden, Res::game::s_transition_win}) {
        textures.removeTextureForName(picture);
    }
}

// The level and the task are stored before the base is initialised, because initGameLayer reads
// both. A null task is turned down first, since initGameLayer and onWaveOrder use it without a
// check.
bool GameWorld::init(GameLevel::Type levelType, LevelTask* levelTask) {
    if (levelTask == nullptr) return false;
    level = levelType;
    task = levelTask;
    if (!BaseGameWorld::init()) return false;
    // Levels count from 0: level 0 is reported as 1, level 9 as 10, and level 10 and later as 0.
    CallJava::doLog(level < kReportedLevels ? level + 1 : 0);
    mapObstacle = DefaultMapObstacle::create(level);
    waves = Waves::getWaves(task);
    spawnCount = 0;
    // This is the number of kills that wins. With a total of 0 checkGameStatus has no kills to
    // wait for and takes the battle as won.
    totalEnemies = waves != nullptr ? waves->getTotalEnemyNum() : 0;
    // The first sub-wave starts now, without waiting for its own total time; only the later ones
    // are scheduled by theirs. The orders run as actions of the game layer, so the base must be
    // initialised by this point.
    onWaveSub(0.0f);
    return true;
}

void GameWorld::initGameLayer(eng::Layer* layer) {
    BaseGameWorld::initGameLayer(layer);
    // A task without a background leaves the map sprite with the picture it already has.
    if (task->getBackground() != nullptr) getMapSprite()->setTexture(eng::TextureCache::instance().addImage(task->getBackground()));
    DefaultMapMask(level).addMask(layer, kMaskZ);
    enemyLayer = eng::Layer::create();
    // Anchor and position are both zero, so a zombie's position can be used as it is for things in
    // the game layer, as addSpriteEnemyCritical does for its mark.
    enemyLayer->setAnchorPoint({0.0f, 0.0f});
    enemyLayer->setPosition(0.0f, 0.0f);
    layer->addChild(enemyLayer, kEnemyLayerZ);
    getComboNode()->setWordPicture(Res::text::s_combo_label);
}

void GameWorld::initUiLayer(eng::Layer* layer) {
    BaseGameWorld::initUiLayer(layer);
    enemyProgress = BattleHud::addBar(layer, Res::game::s_prg_bg_enemy, Res::game::s_prg_blue, kEnemyBarPosition);
}

void GameWorld::onBeforeShow() {
    BaseGameWorld::onBeforeShow();
    // Coming back from the weapons screen is not a new start.
    if (level == kWeaponGuideLevel && !shownOnce) {
        manager()->setWeaponChangeTip(true);
        manager()->saveWeaponChangeTip();
        showLayerGuide(kTagGuideWeapons);
        // The battle stands still behind the guide until the tap that reaches onGuideStep as step
        // 1 and resumes it.
        pauseGameIfNotPaused();
    }
    shownOnce = true;
}

// ---------------------------------------------------------------- waves

void GameWorld::onWaveSub(float) {
    // Starts the sub-wave that waveIndex and subIndex point at, moves the pair on and schedules
    // itself for the next one. With two sub-waves in wave 0 the pair goes (0, 0), (0, 1), (1, 0).
    // Once waveIndex has passed the last wave nothing more is scheduled.
    if (waves == nullptr || waveIndex >= static_cast<int>(waves->getWaves().size())) return;
    const Wave* wave = waves->getWaves()[static_cast<std::size_t>(waveIndex)].get();
    if (subIndex >= static_cast<int>(wave->getSubs().size())) return;
    for (const eng::Ref<WaveOrder>& order : wave->getSubs()[static_cast<std::size_t>(subIndex)]->getOrders()) {
        // The orders of a sub-wave run side by side, each after its own delay from now. The lambda
        // copies the Ref, which keeps the order alive until its delay is over.
        getGameLayer()->runAction(eng::Sequence::create(eng::DelayTime::create(order->getDelay()),
                                                   eng::CallFunc::create([this, order] { onWaveOrder(order.get()); })));
    }
    subIndex += 1;
    if (subIndex >= static_cast<int>(wave->getSubs().size())) {
        subIndex = 0;
        waveIndex += 1;
    }
    if (waveIndex >= static_cast<int>(waves->getWaves().size())) return;
    const Wave* next = waves->getWaves()[static_cast<std::size_t>(waveIndex)].get();
    if (subIndex < static_cast<int>(next->getSubs().size())) {
        // The wait comes from the sub-wave about to start, not from the one just started.
        scheduleOnce(&GameWorld::onWaveSub, next->getSubs()[static_cast<std::size_t>(subIndex)]->getTotalTime());
    }
}

// A zombie must be in both the layer and the list: the layer draws it, the list moves it and lets
// it be hit. New ones go to the end, so older zombies come first when a bullet touches several.
void GameWorld::putZombie(EnemySprite* zombie) {
    enemyLayer->addChild(zombie);
    enemies.emplace_back(zombie);
}

// Takes the zombies away without killing them: no gold is paid and no kill is counted, so the
// number of kills still needed to win stays as it was.
void GameWorld::clearZombies() {
    for (const auto& zombie : enemies) enemyLayer->removeChild(zombie.get(), true);
    enemies.clear();
}

void GameWorld::onWaveOrder(WaveOrder* order) {
    if (Route* route = Route::getRoute(task->getRoutesFile(), order->getRouteId())) {
        if (EnemySprite* enemy = EnemySprite::create(Enemy::getEnemy(order->getEnemyType()), RouteWalkAI::create(route))) {
            enemy->setListener(this, handlerOf(&GameWorld::onEnemyEvent));
            putZombie(enemy);
        }
    }
    // Orders are counted here, not zombies: the count also grows when no route or sprite was
    // found, so the guides below come at fixed places in the sequence of orders.
    spawnCount += 1;
    if (level != kFirstLevel) return;
    if (spawnCount == kRocketGuideSpawn) {
        // The flag guards only the free bomb. The guide itself comes at this spawn each time the
        // first level is played.
        if (!manager()->isBombGetted()) {
            manager()->setBombGetted(true);
            giveFreeBombOnce(Bomb::kRocket);
        }
        showLayerGuide(kTagGuideRocket);
    } else if (spawnCount == kNuclearGuideSpawn) {
        if (!manager()->isNuclearGetted()) {
            manager()->setNuclearGetted(true);
            giveFreeBombOnce(Bomb::kNuclear);
        }
        showLayerGuide(kTagGuideNuclear);
    } else {
        return;
    }
    // Reached only when a guide has just been put up; the other orders have returned above.
    cancelTouchTarget();
    pauseGameIfNotPaused();
}

// The callers keep the "once": they test and set the flag before calling. Any type other than the
// rocket refreshes the nuclear button.
void GameWorld::giveFreeBombOnce(int bombType) {
    Bomb* bomb = Bomb::getBomb(bombType);
    bomb->add(1);
    bomb->save();
    (bombType == Bomb::kRocket ? getRocketButton() : getNuclearButton())->refreshBombNum();
}

// Only blows count, and a blow after the wall is spent does nothing. The sender is cast without a
// check, so this handler may only be set on zombies.
void GameWorld::onEnemyEvent(const Event& event) {
    if (event.id != EnemySprite::kEventBlow || getWallSprite()->isSpent()) return;
    wallHurt(static_cast<EnemySprite*>(static_cast<BaseSprite*>(event.sender))->getEnemy()->getHurt());
}

// ---------------------------------------------------------------- the frame

void GameWorld::update(float dt) {
    // The order matters. The status is judged first, when the kills and wall damage of the whole
    // last frame are in; finished sprites go before the others move, and the hits are tested last,
    // on the new positions.
    checkGameStatus();
    removeDeactiveSprites();
    updateSprites(dt);
    checkCollision();
}

void GameWorld::checkGameStatus() {
    // The outcome is decided once: after a win or a loss this returns at once, so the unlocking
    // and the victory order are not repeated.
    if (getGameOver() != kRunning) return;
    // The wall is looked at only while kills are missing: with 20 zombies it decides at 19 kills,
    // but no longer at 20.
    if (getKillNum() < totalEnemies) {
        if (getWallSprite()->getHpLeft() > 0) return;
        setGameOver(kLost);
        cancelTouchTarget();
        pauseGameIfNotPaused();
        showTransitionFail();
        return;
    }
    // Every zombie is dead: won, even if the wall fell in the same frame.
    unlockNextLevel();
    cancelTouchTarget();
    setGameOver(kWon);
    // Unlike a loss, a win does not pause the battle; the order comes back to onCallbackOrderOther
    // after its delay.
    queueOrder(DataObj::create(DataObj::kTypeVictory, 0, kVictoryDelay));
}

void GameWorld::unlockNextLevel() {
    GameMap::checkInit();
    GameLevel::unlockAfterWin(level);
}

void GameWorld::removeDeactiveSprites() {
    removeFinishedBullets();
    removeFinishedSprites(enemies, enemyLayer, this);
    removeFinishedBombs();
}

void GameWorld::updateSprites(float dt) {
    // Zombies leave the list only in removeDeactiveSprites; one put on the
    // field meanwhile walks from the next frame on.
    updateBullets(dt);
    // Walking by index with the count taken beforehand stays valid if the list grows during a
    // step; growth could move its storage and break an iterator.
    for (std::size_t i = 0, count = enemies.size(); i < count; ++i) enemies[i]->updateFrame(dt, this);
    updateBombs(dt);
}

// ---------------------------------------------------------------- collisions and kills

int GameWorld::hitDamage(BulletSprite* bullet, EnemySprite* enemy) {
    const Bullet* record = bullet->getBullet();
    int damage = record->getHarm();
    // The record's critical value is a chance in percent: at 15 the draws 0 to 14 are critical, at
    // 0 none is.
    if (randomBelow(100) < record->getCritical()) {
        // The cast cuts off the fraction, so the raised damage is rounded down.
        damage = static_cast<int>(static_cast<float>(damage) * kCriticalFactor);
        addSpriteEnemyCritical(enemy->position());
    }
    return damage;
}

// Zombies are tested before obstacles, so a bullet that touches both harms the zombie. A piercing
// bullet is not spent by that hit and can still be stopped by the obstacle in the same frame.
void GameWorld::checkCollision() {
    const int oldGold = getBattleGolden();
    const int oldKills = getKillNum();
    bool killed = false;
    // Each bullet hits the first zombie in the list that it touches and that
    // can be hit; nothing moves meanwhile, so whether a zombie can be hit and
    // where its area lies are worked out once, and the grid offers each
    // bullet only the zombies near it, first in the list first.
    m_enemyAreas.resize(enemies.size());
    m_collisionGrid.clear();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EnemySprite* enemy = enemies[i].get();
        // A zombie skipped here may leave an old area at its index, but it is not in the grid, so
        // that area is not read.
        if (enemy->isSpent() || !enemy->canBeattack(this)) continue;
        m_enemyAreas[i] = Utils::areaAt(enemy->position(), enemy->getEnemy()->getCollideArea());
        m_collisionGrid.add(i, m_enemyAreas[i]);
    }
    // A bullet's area is worked out once, for the zombies and the obstacles.
    const std::vector<eng::Ref<BulletSprite>>& flying = getBullets();
    const std::size_t bulletCount = flying.size();
    m_bulletAreas.resize(bulletCount);
    for (std::size_t b = 0; b < bulletCount; ++b) {
        BulletSprite* bullet = flying[b].get();
        if (bullet->isSpent()) continue;
        const eng::Rect area = Utils::areaAt(bullet->position(), bullet->getBullet()->getCollideArea());
        m_bulletAreas[b] = area;
        // The answer is an index into `enemies`, and the list's size stands for no hit. The spent
        // test is repeated inside because an earlier bullet of this same pass may have killed a
        // zombie that is still in the grid.
        const std::size_t hit = m_collisionGrid.firstHit(
            area, [&](std::size_t i) { return area.intersectsRect(m_enemyAreas[i]) && !enemies[i]->isSpent(); },
            enemies.size());
        if (hit == enemies.size()) continue;
        EnemySprite* enemy = enemies[hit].get();
        // A piercing bullet flies on, yet it too harms only one zombie in a frame, since the grid
        // is asked once for each bullet.
        if (!bullet->getBullet()->isThrough()) bullet->markSpent();
        enemy->beAttacked(hitDamage(bullet, enemy));
        if (enemy->getHpLeft() <= 0) {
            // Bullet kills feed the combo; bombHarm makes no such call.
            addComboKill();
            killEnemy(enemy, false);
            killed = true;
        }
    }
    if (killed) {
        showCombo();
        // Tested once after all the bullets, and only in a frame with a kill, so a count resting
        // on a multiple is not paid again each frame. The test above zero is needed because 0 is a
        // multiple too.
        if (getComboCount() > 0 && getComboCount() % kComboBonusEvery == 0) {
            manager()->diffGolden(kComboBonusGold);
            // This also makes the battle's gold differ from `oldGold`, which is what gets the
            // bonus saved at the end of the pass.
            addBattleGolden(kComboBonusGold);
            uiRefreshGolden();
            addSpriteComboGolden(kComboBonusGold);
        }
    }
    // Bullets are only put on the field by the gunner, never in here: the
    // ones not spent above still have their areas.
    const bool obstacles = mapObstacle && !mapObstacle->rects().empty();
    for (std::size_t b = 0; obstacles && b < bulletCount; ++b) {
        BulletSprite* bullet = flying[b].get();
        if (bullet->isSpent() || !mapObstacle->areaCollides(m_bulletAreas[b])) continue;
        // Obstacles stop piercing bullets as well; isThrough is not asked here.
        bullet->explodeEffect();
        bullet->markSpent();
        playSound(kSoundObstacleHit, false);
    }
    checkKilledEnemyNumGolden(oldKills, oldGold);
}

// The caller must have made sure that the zombie is not spent yet, since each call pays and
// counts. Marking it spent keeps the later bullets and bombs from killing it again. Nothing is
// saved here: that is left to checkKilledEnemyNumGolden, once for the whole pass.
void GameWorld::killEnemy(EnemySprite* enemy, bool burnt) {
    enemy->markSpent();
    enemy->deadEffect(burnt);
    const int gold = enemy->getEnemy()->getGolden();
    addSpriteEnemyGolden(enemy->position(), gold);
    manager()->diffGolden(gold);
    addBattleGolden(gold);
    addKill();
    manager()->diffEnemyKillNum(1);
    if (enemy->getEnemy()->getType() == Enemy::kFatType) {
        manager()->diffEnemyFatKillNum(1);
        checkShowHuoDeWuQi();
    }
}

void GameWorld::addSpriteEnemyCritical(const eng::Vec2& point) {
    eng::Sprite* mark = Utils::pictureSprite(Res::text::s_critical);
    mark->setPosition(point.x, point.y + kCriticalAbove);
    mark->setScale(kCriticalStartScale);
    getGameLayer()->addChild(mark, kCriticalZ);
    // The mark grows to full size in 0.1 s, holds for 0.3 s, fades in 0.2 s and then takes itself
    // off the layer, as nothing else keeps track of it.
    mark->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(0.3f),
                                          eng::FadeOut::create(0.2f), RemoveSelf::create(true)));
}

// The arguments are the totals from before the caller's pass, so three zombies killed by one bomb
// make one sound and one save, not three.
void GameWorld::checkKilledEnemyNumGolden(int oldKills, int oldGold) {
    if (getKillNum() != oldKills) {
        playSound(kSoundZombieDead, false);
        manager()->saveEnemyKillNum();
        manager()->saveEnemyFatKillNum();
        uiRefreshEnemyNum();
        int task = manager()->checkKillTasks();
        // The fat-zombie task takes the board of a kill task done with it.
        if (manager()->checkDailyTask(GameManager::FatKillTaskDone, manager()->getEnemyFatKillNum(),
                                      GameManager::kFatKillGoal)) {
            task = GameManager::TaskKillFat200;
        }
        // A number below 0 means that no task was finished, and no board is queued.
        if (task >= 0) queueTaskReward(static_cast<GameManager::DailyTask>(task));
    }
    // Compared apart from the kills: when the zombies killed were worth no gold, none is written.
    if (getBattleGolden() != oldGold) {
        manager()->saveGolden();
        uiRefreshGolden();
    }
}

void GameWorld::uiRefreshEnemyNum() {
    // The bar shows the zombies still to be killed, those not yet on the field included: 20 kills
    // out of 50 leave it at 30 of 50, or 60 percent.
    Utils::animToProgress(enemyProgress, static_cast<float>(totalEnemies - getKillNum()), static_cast<float>(totalEnemies),
                          kEnemyBarPercentPerSecond);
}

void GameWorld::checkShowHuoDeWuQi() {
    for (const GunDrop& drop : kGunDrops) {
        if (drop.level != level || manager()->getValInt(drop.flag) != 0) continue;
        // The flag is set and saved before the gun is looked at. If the player already owns the
        // gun, the drop is used up without a reward and later fat zombies do not ask again.
        manager()->setValInt(drop.flag, 1);
        manager()->saveValInt(drop.flag);
        const Weapon* weapon = Weapon::getWeapon(drop.weapon);
        if (weapon == nullptr || !weapon->isLocked()) return;
        queueGunReward(drop.weapon);
        return;
    }
}

// ---------------------------------------------------------------- bombs

void GameWorld::bombHarm(BombSprite* bomb) {
    const int oldGold = getBattleGolden();
    const int oldKills = getKillNum();
    // A nuclear bomb harms every zombie not yet spent, wherever it stands; a rocket needs its harm
    // area to overlap the zombie's. Neither asks canBeattack, which bullets do. Only a rocket's
    // dead are shown as burnt.
    const bool nuclear = bomb->getBomb()->getType() == Bomb::kNuclear;
    for (std::size_t i = enemies.size(); i-- > 0;) {
        EnemySprite* enemy = enemies[i].get();
        if (enemy->isSpent()) continue;
        if (!nuclear && !Utils::isCollideAreaIntersects(enemy->position(), enemy->getEnemy()->getCollideArea(), bomb->position(),
                                                        bomb->getBomb()->getHarmArea())) {
            continue;
        }
        enemy->beAttacked(bomb->getBomb()->getHarm());
        if (enemy->getHpLeft() <= 0) killEnemy(enemy, !nuclear);
    }
    checkKilledEnemyNumGolden(oldKills, oldGold);
}

void GameWorld::onTouchMoveBomb(const eng::Touch& touch) {
    const eng::Vec2 point = worldPoint(touch);
    // Moving the finger back onto the button withdraws the aim: the marker is hidden and no zombie
    // stays lit.
    if (Utils::isPointInNode(point, getRocketButton())) {
        getAttackArea()->setVisible(false);
        clearAttackHighlight();
        return;
    }
    getAttackArea()->setVisible(true);
    getAttackArea()->setPosition(point);
    for (const eng::Ref<EnemySprite>& enemy : enemies) {
        // Set for each zombie on every move, so those the finger has left go dark again. The area
        // reaches 103 to each side: a finger at (300, 200) lights zombies that touch x 197 to 403
        // and y 97 to 303.
        enemy->setInAttackArea(!enemy->isSpent() && Utils::isCollideAreaIntersects(point, kZombieAimArea, enemy->position(),
                                                                                enemy->getEnemy()->getCollideArea()));
    }
}

// The highlight is cleared whether the touch ends or is cancelled; otherwise zombies would stay
// lit with no finger aiming.
void GameWorld::onTouchEndedBomb(const eng::Touch& touch) {
    BaseGameWorld::onTouchEndedBomb(touch);
    clearAttackHighlight();
}

void GameWorld::onTouchCancelBomb(const eng::Touch& touch) {
    BaseGameWorld::onTouchCancelBomb(touch);
    clearAttackHighlight();
}

void GameWorld::clearAttackHighlight() {
    for (const eng::Ref<EnemySprite>& enemy : enemies) enemy->setInAttackArea(false);
}

// ---------------------------------------------------------------- the guides

void GameWorld::showLayerGuide(int tag) {
    Taunts::hideShown(getGameLayer2());
    GuideLayer* guide = GuideLayer::create();
    // The tag goes on before the guide begins, because onGuideStep chooses the drawing by it.
    guide->setTag(tag);
    guide->guideBegin(this);
    guide->showAt(getDialogLayer(), {0.0f, 0.0f}, {0.0f, 0.0f});
}

// Returning true ends the guide. Step 0 draws the content and makes the whole screen the touch
// area; step 1 resumes the battle that was paused when the guide was put up. Foreign tags and
// other steps change nothing.
bool GameWorld::onGuideStep(GuideLayer*, int tag, int step, eng::Rect& touchArea, eng::Node* content) {
    if (tag != kTagGuideRocket && tag != kTagGuideNuclear && tag != kTagGuideWeapons) return false;
    // One tap anywhere and the guide is over.
    if (step == 1) {
        resumeGameIfPaused();
        return true;
    }
    if (step != 0) return false;
    drawGuide(tag, content);
    const eng::Size& window = eng::Director::instance().designSize();
    touchArea = eng::Rect(0.0f, 0.0f, window.width, window.height);
    return false;
}

void GameWorld::drawGuide(int tag, eng::Node* content) {
    const char* known = Res::str::getStr(Res::str::s_i_known);
    if (tag == kTagGuideRocket) {
        content->addChild(GuideLayer::createCircle(kRocketCircle, kRocketCircleSeconds));
        content->addChild(GuideLayer::createDraggingFinger(kRocketFinger, kRocketFingerTarget, kRocketFingerSeconds,
                                                           kRocketDragSeconds));
        content->addChild(GuideLayer::createText(known, kBombGuideFontSize, {0.0f, 0.5f}, kRocketText));
    } else if (tag == kTagGuideNuclear) {
        content->addChild(GuideLayer::createCircle(kNuclearCircle, kNuclearCircleSeconds));
        content->addChild(GuideLayer::createFinger(kNuclearFinger, kNuclearFingerSeconds));
        content->addChild(GuideLayer::createText(known, kBombGuideFontSize, {0.0f, 0.5f}, kNuclearText));
    } else if (tag == kTagGuideWeapons) {
        for (const eng::Vec2& circle : kWeaponCircles) content->addChild(GuideLayer::createCircle(circle, 0.0f));
        content->addChild(GuideLayer::createText(kWeaponGuideText, kWeaponGuideFontSize, {0.5f, 0.5f},
                                                 kWeaponGuideTextPosition));
    }
}

// ---------------------------------------------------------------- victory

void GameWorld::onCallbackOrderOther(DataObj* order) {
    // The order queued by checkGameStatus arrives here once its delay is over; other types are
    // left alone.
    if (order->getType() != DataObj::kTypeVictory) return;
    manager()->playSound(Res::sound::s_victor, false);
    showTransitionWin();
    checkTodoStack1HasNext();
}

void GameWorld::showTransitionWin() {
    eng::Sprite* picture = Utils::pictureSprite(Res::game::s_transition_win);
    picture->setPosition(kVictoryPosition);
    picture->setScaleY(0.0f);
    getGameLayer2()->addChild(picture, kVictoryZ);
    // The gifts open from inside the sequence, so they wait until the pop-in has finished. The
    // picture removes itself last.
    picture->runAction(eng::Sequence::create(transitionPopIn(), eng::CallFunc::create([this] { showLayerWinTouch(); }),
                                             RemoveSelf::create(true)));
}

void GameWorld::showLayerWinTouch() {
    WinTouchLayer* gifts = WinTouchLayer::create();
    gifts->setTag(kTagWinTouch);
    gifts->setListener(this, handlerOf(&GameWorld::onLayerWinTouchEvent));
    gifts->showAt(getDialogLayer(), {0.0f, 0.0f}, {0.0f, 0.0f});
}

void GameWorld::onLayerWinTouchEvent(const Event& event) {
    if (event.id == WinTouchLayer::kEventGift) {
        addBattleGolden(event.value);
        uiRefreshGolden();
        const int before = winCoinsLeft;
        winCoinsLeft = before + kWinCoinsPerGift + randomBelow(kWinCoinsSpread);
        // While coins are still due, a further gift only raises the count that the running chain
        // draws on; from 0 the chain has to be started.
        if (before == 0) winTouchGoldenNext1(0.0f);
    } else if (event.id == WinTouchLayer::kEventFinished) {
        showLayerWin();
    }
}

// Drops one coin and tells whether there was one left; false is what ends the chain. The coin
// starts in an area 100 wide and 50 high from (550, 150), for random values between 0 and 1.
bool GameWorld::winTouchGoldenStep() {
    if (winCoinsLeft <= 0) return false;
    winCoinsLeft -= 1;
    const float x = kWinCoinsFrom.x + kWinCoinsArea.x * randomFloat();
    addSpriteGolden({x, kWinCoinsFrom.y + kWinCoinsArea.y * randomFloat()});
    return true;
}

// This and winTouchGoldenNext2 do the same work and take turns, each scheduling the other 0.02 to
// 0.03 s later until no coin is left.
void GameWorld::winTouchGoldenNext1(float) {
    if (winTouchGoldenStep()) scheduleOnce(&GameWorld::winTouchGoldenNext2, kWinCoinSeconds + kWinCoinSpreadSeconds * randomFloat());
}

void GameWorld::winTouchGoldenNext2(float) {
    if (winTouchGoldenStep()) scheduleOnce(&GameWorld::winTouchGoldenNext1, kWinCoinSeconds + kWinCoinSpreadSeconds * randomFloat());
}

// The limits belong to the lower step: 60 percent gives one medal, 60.5 and 90 give two, and
// anything above 90 gives three.
int GameWorld::medalsFor(float bloodPercent) {
    if (bloodPercent <= 60.0f) return 1;
    if (bloodPercent <= 90.0f) return 2;
    return 3;
}

void GameWorld::showLayerWin() {
    GameResultLayer::Builder builder;
    builder.isFail = false;
    GameResultLayer* result = builder.create();
    result->setTag(kTagResult);
    result->setListener(this, handlerOf(&GameWorld::onLayerWinEvent));
    result->setKillNum(getKillNum());
    // Read only after the gifts are finished, so the gold they gave is part of the sum on the
    // board.
    result->setGolden(getBattleGolden());
    result->setMedalCount(medalsFor(battleHud().wallBloodPercentage()));
    result->showAt(getDialogLayer(), {0.0f, 0.0f}, {0.0f, 0.0f});
}

// Next and back are passed on to the battle's listener. The lottery cases only redraw the gold or
// the bomb counts.
void GameWorld::onLayerWinEvent(const Event& event) {
    switch (event.id) {
        case GameResultLayer::kEventNext: sendEvent(kEventNextLevel); break;
        case GameResultLayer::kEventBack: sendEvent(kEventBack); break;
        case GameResultLayer::kEventLotteryGolden: uiRefreshGolden(); break;
        case GameResultLayer::kEventLotteryNuclear:
            getRocketButton()->refreshBombNum();
            getNuclearButton()->refreshBombNum();
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the view

void GameWorld::describe(BattleState& state) const {
    BaseGameWorld::describe(state);
    state.screen = BattleState::kLevelBattle;
    state.level = level;
    state.totalEnemies = totalEnemies;
    state.spawnCount = spawnCount;
    for (const eng::Ref<EnemySprite>& enemy : enemies) {
        // The dead stay in the list until they may be removed, so they are left out here, and the
        // view can hold fewer zombies than the list.
        if (enemy->isSpent()) continue;
        BattleState::Target zombie;
        zombie.position = enemy->position();
        zombie.area = Utils::areaAt(enemy->position(), enemy->getEnemy()->getCollideArea());
        zombie.hp = enemy->getHpLeft();
        zombie.hpMax = enemy->getEnemy()->getHp();
        zombie.type = enemy->getEnemy()->getType();
        // Zombies that cannot be hit at the moment are still listed, with this flag telling them
        // apart by the same test that bullets use.
        zombie.attackable = enemy->canBeattack(this);
        state.zombies.push_back(zombie);
    }
}
