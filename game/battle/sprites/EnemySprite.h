#pragma once

#include "game/battle/content/Distance.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/sprites/BaseSprite.h"
#include "engine/base/Ref.h"

namespace eng {
class Animation;
class ProgressTimer;
}  // namespace eng

class HitFlash;
class WalkAI;

// One zombie on the field. Its walking AI moves it corner by corner and
// finally makes it beat on the wall; hits flash it red and show its blood
// bar, and it plays a death effect before it may be removed. One body
// sprite shows whichever walk or attack it does, and the blood bar is on
// the zombie only while it shows: a crowd of thousands then carries no
// hidden nodes to visit each frame.
class EnemySprite : public BaseSprite {
public:
    // Phases of the red flash, the attack and the death effect.
    enum { Running = 0, Ended = 1, NotStarted = 2 };
    // Event: one blow on the wall.
    static constexpr int kEventBlow = 0;

    static eng::Ref<eng::Animation> s_cachedEnemyAnims[Enemy::kCount][Enemy::kAnimCount];
    // Burn and fire animations of a zombie killed by a bomb.
    static eng::Ref<eng::Animation> s_bombAnim[2];

    static EnemySprite* create(Enemy* enemy, WalkAI* ai);
    static void releaseAllAnim();

    ~EnemySprite() override;

    virtual bool init(Enemy* record, WalkAI* ai);

    void updateFrame(float dt, IGameWorld* world) override;
    bool canRemove(IGameWorld* world) override;

    void setAnimByAction(int action);
    void changeAnimByAction(int action);
    void setDstCornerPos(const eng::Vec2& point);
    bool hasToDstCorner() const;
    // Blows every attack interval; a positive duration ends the attack after
    // that many seconds.
    void attack(float duration);

    bool canBeattack(const IGameWorld* world) const;
    void beAttacked(int damage);
    void deadEffect(bool burn);
    void setInAttackArea(bool inside);

    // What it holds, for its owner, the tests and the players to read.
    Distance::EnemyAction getCornerAction() const { return cornerAction; }
    bool isCornerCanBeAttack() const { return cornerCanBeAttack; }
    int getCurrentAction() const { return currentAction; }
    const eng::Vec2& getDestination() const { return destination; }
    Enemy* getEnemy() const { return enemy; }
    int getHpLeft() const { return hpLeft; }
    int getRedState() const { return redState; }
    // The hit's additive flash over the body; none before the first hit.
    const HitFlash* getHitFlash() const { return hitFlash; }
    bool isUntouchable() const { return untouchable; }
    void setCornerAction(Distance::EnemyAction value) { cornerAction = value; }
    void setCornerCanBeAttack(bool value) { cornerCanBeAttack = value; }
    void setUntouchable(bool value) { untouchable = value; }
    eng::Sprite* getBody() const { return body; }
    int getAttackState() const { return attackState; }
    // Null while no bar shows.
    eng::Sprite* getBloodBackground() const { return bloodBackground; }
    eng::ProgressTimer* getBloodBar() const { return bloodBar; }
    int getDeadState() const { return deadState; }
    WalkAI* getWalkAI() const { return walkAI; }
    void setHpLeft(int value) { hpLeft = value; }

private:
    Enemy* enemy = nullptr;
    WalkAI* walkAI = nullptr;
    eng::Vec2 destination;
    Distance::EnemyAction cornerAction = Distance::WalkDown;
    bool cornerCanBeAttack = true;
    int currentAction = -1;
    eng::Sprite* body = nullptr;
    // The first walking-sideways frame's height: the blood bar and the
    // spurts are placed by it.
    float walkHeight = 0.0f;
    int redState = NotStarted;
    // Hits taken so far; turns each hit's blood spurt another way.
    int hitCount = 0;
    // A child of the body, made at the first hit.
    HitFlash* hitFlash = nullptr;
    int attackState = NotStarted;
    int deadState = NotStarted;
    eng::Sprite* bloodBackground = nullptr;
    eng::ProgressTimer* bloodBar = nullptr;
    int hpLeft = 0;
    bool untouchable = false;

    friend class eng::MakeAccess;
    // Only the initialiser with its record makes a zombie; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    EnemySprite() : BaseSprite("EnemySprite") {}

    static eng::Animation* getEnemyAnim(const Enemy* record, Enemy::Anim anim);
    static eng::Animation* getBombAnim(int index);

    void onAttack(float dt);
    void onAttackEnd(float dt);
    void onRedEnd(float dt);
    void addBloodSpurt();
    void flashBody();

    int percentOfHp(int hp) const;
    void addBloodBar();
    void removeBloodBar();
    void addBurnEffect(const char* frame0, int animIndex);
};
