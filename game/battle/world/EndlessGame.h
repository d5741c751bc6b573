#pragma once

#include <vector>

#include "game/battle/world/BaseGameWorld.h"
#include "engine/base/Ref.h"

class Boss01Bullet;
class Boss01Sprite;
class Boss02Bullet;
class Boss02Sprite;
class BossSprite;

// The battle of the endless mode: no zombies and no waves, only bosses, one
// at a time, in a fixed cycle of four, each brought in as soon as the one
// before it has gone, until the wall falls. It answers the bosses' attacks
// (gunship bullets on the wall, missiles on three flight patterns, beams
// with their smoke), resolves the gunner's bullets against the boss and
// the missiles, applies the bombs to the boss and pays gold for every boss
// destroyed. It is only ever lost.
class EndlessGame : public BaseGameWorld {
public:
    static constexpr char s_name[] = "EndlessGame";

    // The boss on the field; the same numbers say which one comes next.
    enum BossKind { kNoBoss = 0, kBoss1Type0 = 1, kBoss2Type0 = 2, kBoss1Type1 = 3, kBoss2Type1 = 4 };

    static constexpr float kCriticalFactor = 1.2f;

    static EndlessGame* create();

    bool init() override;
    void update(float dt) override;
    void onTouchMoveBomb(const eng::Touch& touch) override;
    // A nuclear bomb needs no aim.
    void onTouchMoveNuclear(const eng::Touch& touch) override;
    void bombHarm(BombSprite* bomb) override;
    void describe(BattleState& state) const override;

    void createBoss();
    void checkGameStatus();
    void checkRemove();
    void checkLogic();
    void updateSprites(float dt);

    void onBoss01Event(const Event& event);
    void onBoss02Event(const Event& event);
    void onBoss01MoveOutEnd();
    void onBoss02MoveOutEnd();
    void onBoss02BulletReachDst(Boss02Bullet* missile);

    void addSpriteBoss01Bullet(const eng::Vec2& point);
    void addSpriteBoss01LightSmoke(const eng::Vec2& point);
    void boss2Attack1Route1();
    void boss2Attack1Route2();
    void boss2Attack1Route3();
    void boss2Attack2Smoke();
    void addSpriteBoss02Bullet(float rotation, const eng::Vec2& start, const eng::Vec2& target, float bendAngle,
                               float bendRadius, float duration, float spin);
    void addSpriteSmokeBullet(const eng::Vec2& point);

    // The boss on the field, of either kind; null when there is none.
    BossSprite* boss() const;
    // Takes the boss off the field at once and brings in the one that
    // follows `kind` in the cycle.
    void replaceBossAfter(int kind);
    // Puts a gunship's bullet or a carrier's missile in flight where it stands.
    void putGunshipBullet(Boss01Bullet* bullet);
    void putMissile(Boss02Bullet* missile);
    // Takes every missile off the field.
    void clearMissiles();

    // What the battle holds, for its owner, the tests and the report.
    Boss01Sprite* getBoss1() const { return boss1; }
    const std::vector<eng::Ref<Boss01Bullet>>& getBoss1Bullets() const { return boss1Bullets; }
    Boss02Sprite* getBoss2() const { return boss2; }
    const std::vector<eng::Ref<Boss02Bullet>>& getBoss2Bullets() const { return boss2Bullets; }
    int getBossKind() const { return bossKind; }
    int getNextBoss() const { return nextBoss; }

private:
    int bossKind = kNoBoss;
    int nextBoss = kNoBoss;
    Boss01Sprite* boss1 = nullptr;
    Boss02Sprite* boss2 = nullptr;
    std::vector<eng::Ref<Boss01Bullet>> boss1Bullets;
    std::vector<eng::Ref<Boss02Bullet>> boss2Bullets;

    friend class eng::MakeAccess;
    EndlessGame();

    // The boss on the field goes and the next one of the cycle comes in.
    void replaceBoss();
    // The record of the type comes in; `kind` is then on the field.
    void bringInGunship(int type, int kind);
    void bringInCarrier(int type, int kind);
    // Moves the new boss down from above the field to its stop height, then
    // up to its station, then calls the arrival.
    void bringIn(BossSprite* boss, float stopHeight, float station, void (EndlessGame::*arrival)());
    static void openFire(BossSprite* boss);
    const eng::Rect& bossArea() const;
    int bossGolden() const;
    void hitBossWithBullets();
    void shootDownMissiles();
    void strikeWallWithBoss1Bullet();
    // In the band, or below it across the band's width.
    bool reachedWallBand(const eng::Vec2& point) const;
    int hitDamage(const BulletSprite* bullet) const;
    // The boss's blood ran out: its gold is paid and saved, and it counts.
    void bossDestroyed();
    void removeSmokes();
    void launchMissile(const eng::Vec2& start, float targetX, float targetY, float rotation, float bendAngle,
                       float bendRadius, float duration, float spin);
};
