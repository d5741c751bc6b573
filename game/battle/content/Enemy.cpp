/*
 * Fills the table of zombie records in two passes: built-in values first, then the content file,
 * whose parser replaces only the tuning. Each record is rebuilt from nothing in the first pass, so
 * a second initAllEnemys drops earlier tuning before the file is read again. getEnemy hands out
 * pointers into the static table; they stay valid, but a new init changes what they show.
 */
#include "game/battle/content/Enemy.h"

#include "game/battle/content/EnemyConfigParser.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"

namespace {

struct BuiltInEnemy {
    const char* stem;
    int attackFrames;  // front and side
    int walkFrontFrames;
    int walkSideFrames;
    const char* deadPattern;
    eng::Vec2 deathAnchor;
    float bloodBarOffset;
    float redTime;
};

constexpr int kDeadFrames = 8;
constexpr int kBloodFrames = 3;
constexpr char kCommonDead[] = "enemy_dead_01_%02d.png";
constexpr eng::Vec2 kCommonAnchor{0.65f, 0.12f};

// The row index is the Type, so rows must keep their order; the last one, index 10, is
// Enemy::kFatType.
constexpr BuiltInEnemy kBuiltInEnemies[Enemy::kCount] = {
    {"enemy_05", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_08", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_09", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_10", 3, 7, 7, kCommonDead, {0.5f, 16.0f / 91.0f}, 0.0f, 0.06f},
    {"enemy_02", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_01", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_06", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_06", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_03", 3, 7, 7, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_11", 2, 2, 4, kCommonDead, kCommonAnchor, 5.0f, 0.06f},
    {"enemy_04", 3, 9, 9, "enemy_04_dead_%02d.png", {0.54f, 1.0f / 7.0f}, 5.0f, 0.04f},
};

}  // namespace

Enemy Enemy::s_enemys[Enemy::kCount];

void Enemy::setAnim(Anim anim, std::string pattern, int frames) {
    // The first frame's name is formatted while pattern still holds its text, since the next line
    // moves it away.
    animFrame0[anim] = StrUtils::formatNumbers(pattern.c_str(), 0, 0);
    animPattern[anim] = std::move(pattern);
    animFrameCount[anim] = frames;
}

void Enemy::initAllEnemys() {
    for (int i = 0; i < kCount; ++i) {
        const BuiltInEnemy& row = kBuiltInEnemies[i];
        const std::string stem = row.stem;
        Enemy& enemy = s_enemys[i];
        enemy = Enemy(i);
        enemy.redTime = row.redTime;
        enemy.deathAnchor = row.deathAnchor;
        enemy.bloodBarOffset = row.bloodBarOffset;
        // Row 9, for example, gets "enemy_11_attack_front_%02d.png" with 2 frames.
        enemy.setAnim(AttackFront, stem + "_attack_front_%02d.png", row.attackFrames);
        enemy.setAnim(AttackSide, stem + "_attack_side_%02d.png", row.attackFrames);
        enemy.setAnim(WalkFront, stem + "_walk_front_%02d.png", row.walkFrontFrames);
        enemy.setAnim(WalkSide, stem + "_walk_side_%02d.png", row.walkSideFrames);
        enemy.setAnim(Blood, "", kBloodFrames);
        enemy.setAnim(Dead, row.deadPattern, kDeadFrames);
    }
    // This must follow the loop, which would otherwise wipe the tuning. The result is ignored:
    // without a file the built-in values simply remain.
    EnemyConfigParser().parseFile(Res::misc::s_Enemy);
}

Enemy* Enemy::getEnemy(Type type) { return type >= 0 && type < kCount ? &s_enemys[type] : nullptr; }
