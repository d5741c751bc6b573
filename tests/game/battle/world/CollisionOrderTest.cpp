#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/battle/content/Bullet.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/world/CollisionGrid.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameManager.h"
#include "engine/scene/Scene.h"
#include "tests/support/BattleFixture.h"

namespace {

constexpr int kCrowdLevel = 3;
constexpr int kCrowdZombies = 300;
constexpr int kCrowdBulletsPerFrame = 30;
constexpr int kCrowdFrames = 120;
// Larger than the field: one cell, every zombie tried for every bullet in
// the list's order, as before the grid.
constexpr float kOneCellForAll = 1.0e6f;

}  // namespace

// A crowded battle made from a seed (zombies of every kind standing over
// one another, streams of bullets of every kind through them) is played
// with the collision grid and again trying every zombie for every bullet.
// Which zombie a bullet hits first decides blood, kills, gold and the draws
// for critical hits after it, so any other pair, or another order, shows in
// the frame-by-frame report. The recording comes from the seed and the
// content's own tables, so tuning the content changes both runs alike.
class CollisionOrderTest : public BattleFixture {
protected:
    std::vector<std::string> play(float cellSize) {
        startBattle(kCrowdLevel);
        clearField();
        world->setCollisionCellSize(cellSize);
        world->setTotalEnemies(1000000);  // no victory ends it
        // The day's tasks are done: no reward board pauses either run.
        GameManager* manager = GameManager::sharedInstance();
        manager->setValDayInt(GameManager::KillTaskStage, 3);
        manager->setValDayInt(GameManager::FatKillTaskDone, 1);
        srand48(11);
        m_seed = 5;
        for (int i = 0; i < kCrowdZombies; ++i) {
            const eng::Vec2 at{40.0f + static_cast<float>(next() % 720), 60.0f + static_cast<float>(next() % 380)};
            addZombie(static_cast<int>(next() % Enemy::kCount), at, 20 + static_cast<int>(next() % 300));
        }
        std::vector<std::string> report;
        for (int frame = 0; frame < kCrowdFrames; ++frame) {
            for (int i = 0; i < kCrowdBulletsPerFrame; ++i) {
                const eng::Vec2 at{static_cast<float>(next() % 800), static_cast<float>(40 + next() % 420)};
                addBullet(Bullet::getBullet(static_cast<int>(next() % Bullet::kCount)), at)
                    ->setAngle(static_cast<int>(next() % 360));
            }
            runFrames(1);
            report.push_back(describe());
        }
        scene->removeChild(world, true);
        world = nullptr;
        return report;
    }

private:
    std::string describe() const {
        std::string line = "kills " + std::to_string(world->getKillNum()) + " gold " + std::to_string(world->getBattleGolden()) +
                           " combo " + std::to_string(world->getComboCount()) + " blood";
        for (const auto& zombie : world->getEnemies()) {
            line += ' ' + std::to_string(zombie->getHpLeft()) + (zombie->isSpent() ? "x" : "");
        }
        line += " bullets";
        for (const auto& bullet : world->getBullets()) line += bullet->isSpent() ? 'x' : '.';
        return line;
    }

    unsigned next() {
        m_seed = m_seed * 1103515245u + 12345u;
        return (m_seed >> 8) & 0xFFFFFF;
    }

    unsigned m_seed = 0;
};

TEST_F(CollisionOrderTest, TheGridHitsTheSamePairsInTheSameOrderAsTryingEveryZombie) {
    const std::vector<std::string> everyZombie = play(kOneCellForAll);
    const std::vector<std::string> grid = play(CollisionGrid::kCellSize);
    ASSERT_EQ(grid.size(), everyZombie.size());
    for (std::size_t frame = 0; frame < grid.size(); ++frame) {
        ASSERT_EQ(grid[frame], everyZombie[frame]) << "frame " << frame;
    }
    // A battle in which the order had something to decide.
    EXPECT_NE(grid.back().find("kills "), std::string::npos);
    EXPECT_GT(std::stoi(grid.back().substr(6)), kCrowdZombies / 3) << grid.back().substr(0, 60);
}
