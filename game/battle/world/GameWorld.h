#pragma once

#include <vector>

#include "game/battle/world/BaseGameWorld.h"
#include "game/battle/world/CollisionGrid.h"
#include "game/battle/world/IGuideListener.h"
#include "game/core/GameLevel.h"
#include "engine/base/Ref.h"

class DefaultMapObstacle;
class EnemySprite;
class LevelTask;
class WaveOrder;
class Waves;

// The battle of one campaign level: it releases the level's zombies wave by
// wave along the battlefield's routes, resolves bullets against zombies and
// obstacles, pays gold for kills, advances the daily kill tasks, hands out
// the gun rewards of the first levels, applies the bombs, and ends in
// victory (unlocking what comes next) or defeat. It also teaches the bombs
// in the first level and the weapon switch in the second.
class GameWorld : public BaseGameWorld, public IGuideListener {
public:
    static constexpr char s_name[] = "GameWorld";

    // The first level teaches the bombs at these spawns, the second the
    // weapon switch when it starts.
    static constexpr int kFirstLevel = 0;
    static constexpr int kWeaponGuideLevel = 1;
    static constexpr int kRocketGuideSpawn = 23;
    static constexpr int kNuclearGuideSpawn = 48;
    static constexpr int kLastLevel = GameLevel::kCount - 1;
    // A run of kills without lifting the finger pays a bonus at every 40th.
    static constexpr int kComboBonusEvery = 40;
    static constexpr int kComboBonusGold = 100;
    static constexpr float kCriticalFactor = 1.2f;
    static constexpr float kVictoryDelay = 0.2f;

    static GameWorld* create(GameLevel::Type level, LevelTask* task);

    ~GameWorld() override;

    // The base's own init stays reachable beside the level's.
    using BaseGameWorld::init;
    bool init(GameLevel::Type level, LevelTask* task);
    bool onGuideStep(GuideLayer* guide, int tag, int step, eng::Rect& touchArea, eng::Node* content) override;
    // Draws into `content` what the guide of `tag` shows (the rocket's, the
    // nuclear bomb's or the weapon switching's); nothing for another tag.
    static void drawGuide(int tag, eng::Node* content);

    void update(float dt) override;
    void onTouchMoveBomb(const eng::Touch& touch) override;
    void onTouchEndedBomb(const eng::Touch& touch) override;
    void onTouchCancelBomb(const eng::Touch& touch) override;
    void onCallbackOrderOther(DataObj* order) override;
    void initGameLayer(eng::Layer* layer) override;
    void initUiLayer(eng::Layer* layer) override;
    void bombHarm(BombSprite* bomb) override;
    void describe(BattleState& state) const override;

    void checkGameStatus();
    void removeDeactiveSprites();
    void updateSprites(float dt);
    void checkCollision();
    // The broad phase's cell size; a cell larger than the field tries every
    // zombie for every bullet.
    void setCollisionCellSize(float cellSize) { m_collisionGrid = CollisionGrid(cellSize); }
    void checkKilledEnemyNumGolden(int oldKills, int oldGold);
    void checkShowHuoDeWuQi();

    void onWaveOrder(WaveOrder* order);
    void onEnemyEvent(const Event& event);
    void onLayerWinTouchEvent(const Event& event);
    void onLayerWinEvent(const Event& event);

    // Medals for the wall's blood left, in percent.
    static int medalsFor(float bloodPercent);

    // Where the battle stands, for its owner, the tests and the report.
    LevelTask* getTask() const { return task; }
    const std::vector<eng::Ref<EnemySprite>>& getEnemies() const { return enemies; }
    int getTotalEnemies() const { return totalEnemies; }
    int getSpawnCount() const { return spawnCount; }
    int getWinCoinsLeft() const { return winCoinsLeft; }
    // How many zombies the waves release; the battle is won when all are
    // killed.
    void setTotalEnemies(int count) { totalEnemies = count; }
    // How many spawn orders were carried out; the guides come at set counts.
    void setSpawnCount(int count) { spawnCount = count; }
    // Puts a zombie on the field where it stands, walking its route.
    void putZombie(EnemySprite* zombie);
    // Takes every zombie off the field.
    void clearZombies();

private:
    GameLevel::Type level = 0;
    LevelTask* task = nullptr;
    Waves* waves = nullptr;
    int waveIndex = 0;
    int subIndex = 0;
    eng::Layer* enemyLayer = nullptr;
    eng::ProgressTimer* enemyProgress = nullptr;
    eng::Ref<DefaultMapObstacle> mapObstacle;
    int totalEnemies = 0;
    int spawnCount = 0;
    int winCoinsLeft = 0;
    std::vector<eng::Ref<EnemySprite>> enemies;
    bool shownOnce = false;

protected:
    friend class eng::MakeAccess;
    GameWorld();

    void onBeforeShow() override;

private:
    void onWaveSub(float dt);
    void giveFreeBombOnce(int bombType);
    void showLayerGuide(int tag);
    // A zombie's blood ran out: it dies and pays, and the day's kills count.
    void killEnemy(EnemySprite* enemy, bool burnt);
    int hitDamage(BulletSprite* bullet, EnemySprite* enemy);
    void addSpriteEnemyCritical(const eng::Vec2& point);
    void uiRefreshEnemyNum();
    void unlockNextLevel();
    void clearAttackHighlight();
    void showTransitionWin();
    void showLayerWinTouch();
    void showLayerWin();
    void winTouchGoldenNext1(float dt);
    void winTouchGoldenNext2(float dt);
    bool winTouchGoldenStep();

    CollisionGrid m_collisionGrid;
    // The collide areas of this frame's zombies and bullets, by their index.
    std::vector<eng::Rect> m_enemyAreas;
    std::vector<eng::Rect> m_bulletAreas;
};
