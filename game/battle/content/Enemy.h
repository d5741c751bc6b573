#pragma once

#include <string>

#include "engine/base/Types.h"

// One type of zombie. The eleven records are built in and then overridden
// item by item from "misc/Enemy.xml"; frame names and counts, the red-flash
// time, the death anchor and the blood bar offset never come from the file.
class Enemy {
public:
    using Type = int;
    static constexpr int kCount = 11;
    // The fat zombie, counted apart by the battle.
    static constexpr Type kFatType = 10;

    // Animations of a record, in the order of the file's elements.
    enum Anim { AttackFront, AttackSide, WalkFront, WalkSide, Blood, Dead };
    static constexpr int kAnimCount = Dead + 1;

    static Enemy s_enemys[kCount];

    // Built-in values, then the content file.
    static void initAllEnemys();
    // Null for a type outside 0..10.
    static Enemy* getEnemy(Type type);

    bool operator==(const Enemy& other) const = default;

    // What "misc/Enemy.xml" tunes for a zombie besides its type; the
    // file's reader hands a complete item over whole.
    struct Tuning {
        float speedX = 15.0f;  // points per second
        float speedY = 15.0f;
        int hp = 100;
        eng::Rect collideArea{-20.0f, -20.0f, 27.0f, 38.0f};
        float attackInterval = 0.4f;  // seconds between two blows on the wall
        int hurt = 10;  // damage of one blow
        int golden = 0;  // gold for the kill
        float animDelay[kAnimCount] = {0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f};  // seconds per frame
        bool operator==(const Tuning& other) const = default;
    };

    Enemy() = default;
    // A record of that type with the built-in tuning and no frames yet.
    explicit Enemy(Type enemyType) : type(enemyType) {}

    int getType() const { return type; }
    const Tuning& getTuning() const { return tuning; }
    void setTuning(const Tuning& values) { tuning = values; }
    float getSpeedX() const { return tuning.speedX; }
    float getSpeedY() const { return tuning.speedY; }
    int getHp() const { return tuning.hp; }
    float getAttackInterval() const { return tuning.attackInterval; }
    int getHurt() const { return tuning.hurt; }
    int getGolden() const { return tuning.golden; }
    // The red flash after a hit, in seconds.
    float getRedTime() const { return redTime; }
    void setRedTime(float seconds) { redTime = seconds; }
    const eng::Rect& getCollideArea() const { return tuning.collideArea; }
    // A "%02d" pattern numbered from 00, its first frame, its frame count.
    const std::string& getAnimPattern(int anim) const { return animPattern[anim]; }
    const std::string& getAnimFrame0(int anim) const { return animFrame0[anim]; }
    int getAnimFrameCount(int anim) const { return animFrameCount[anim]; }
    void setAnim(Anim anim, std::string pattern, int frames);
    float getAnimDelay(int anim) const { return tuning.animDelay[anim]; }
    const eng::Vec2& getDeathAnchor() const { return deathAnchor; }
    // Above the top of the walk-side frame.
    float getBloodBarOffset() const { return bloodBarOffset; }

private:
    // The reader of "misc/Enemy.xml" commits an item's type with its tuning.
    friend class EnemyConfigParser;

    int type = 0;
    Tuning tuning;
    float redTime = 0.06f;
    std::string animPattern[kAnimCount];
    std::string animFrame0[kAnimCount];
    int animFrameCount[kAnimCount] = {};
    eng::Vec2 deathAnchor{0.65f, 0.12f};
    float bloodBarOffset = 5.0f;
};
