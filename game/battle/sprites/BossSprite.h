#pragma once

#include <string>

#include "game/battle/sprites/BaseSprite.h"
#include "engine/base/Types.h"

namespace eng {
class ActionInterval;
class Animate;
class ProgressTimer;
}  // namespace eng
class HitFlash;

// What both boss kinds share: they float up and down between attacks,
// never open with the first attack twice in a row, sweep the wall with a
// beam that ticks every 0.1 s, go red and flash hot when hit, show a blood bar and die
// in a cloud of smoke before they may be removed.
class BossSprite : public BaseSprite {
public:
    static constexpr int kEventAttack = 0;
    static constexpr int kEventBeamStart = 1;
    // Also sent when the boss dies, so the world clears the beam's smoke.
    static constexpr int kEventBeamEnd = 2;
    static constexpr int kEventBeamTick = 3;

    static constexpr int kTagBloodBarFrame = 1;
    static constexpr float kBeamTickSeconds = 0.1f;
    static constexpr float kBeamSeconds = 1.2f;
    static constexpr float kFloatStepSeconds = 0.8f;
    // The smoke clouds play out before the wreck fades: (2.5 + 1) x 0.85.
    static constexpr float kWreckDelay = 2.975f;

    // The first attack comes the moment the boss has moved in: where it
    // stands then is its station, the height every float comes back to.
    void attack1();
    void attack2();
    // Takes the hit points off, tints the boss red and flashes it hot.
    void hurt(int damage);
    // Sparks where a bullet struck it (a point of the field).
    void sparkAt(const eng::Vec2& fieldPoint);
    // The white flash over the body after a hit; null before the first hit.
    const HitFlash* hitFlash() const { return m_hitFlash; }
    // Tints the boss while a bomb is being aimed at it.
    void setInAttackArea(bool inside);
    bool canRemove(IGameWorld* world) override;

    // Muzzle positions in battlefield coordinates.
    void getLeftBulletPos(eng::Vec2& point) const;
    void getRightBulletPos(eng::Vec2& point) const;

    // What sets one boss kind apart from the other.
    struct Style {
        int hp = 0;
        float riseMin = 0.0f;  // each float rises riseMin + u x riseSpread points
        float riseSpread = 0.0f;
        float redSeconds = 0.0f;
        float fadeSeconds = 0.0f;
        eng::Vec2 leftMuzzle;
        eng::Vec2 rightMuzzle;
        std::string dieFrame;
    };

    bool isInAttackArea() const { return inAttackArea; }
    int getHpLeft() const { return hpLeft; }
    // 1 or 2: the attack started last.
    int getLastAttack() const { return lastAttack; }
    bool isRemovable() const { return removable; }
    // 2 until the first hit, 0 while red, 1 after a flash.
    int getRedState() const { return redState; }
    eng::Sprite* getBody() const { return body; }
    // Null once the boss died.
    eng::ProgressTimer* getBloodBar() const { return bloodBar; }

protected:
    explicit BossSprite(const char* className);

    // The look and the hit points of this boss; the first step of each
    // boss's initialisation.
    void takeStyle(const Style& style);

    virtual void startAttack1() = 0;
    virtual void startAttack2() = 0;

    // Adds the boss's body from that frame: what is tinted and flashes.
    eng::Sprite* addBody(const std::string& frame);

    // Frames numbered from 0; null when none of them exist.
    static eng::Animate* animate(const std::string& pattern, float delay, int count);
    static void runForever(eng::Node* node, eng::ActionInterval* action);

    // Adds the blood bar above the boss, full.
    void addBloodBar();
    // Floats two to four times, then starts the next attack.
    void upDown();
    // Sends the beam's start, its ticks and, after kBeamSeconds, its end.
    void startBeam();

    // The nodes that flash red when the boss is hit.
    virtual void tintHurtNodes(const eng::Color3B& color) = 0;
    // The nodes that show the bomb aim.
    virtual void tintAimNodes(const eng::Color3B& color);
    // Stops every action, removes every attack child and cancels the
    // attacks' timers.
    virtual void stopAttacks();
    virtual void removeBeamChildren() = 0;
    // What goes when the wreck starts to fade, besides the body's picture.
    virtual void clearWreck() {}

    Style m_style;

private:
    void holdStation();
    void onRedEnd(float dt);
    void flashWhite();
    void onBeamTick(float dt);
    void onBeamEnd(float dt);
    void die();
    void addDeathSmoke();
    void showWreck();

    bool inAttackArea = false;
    int hpLeft = 0;
    int lastAttack = 0;
    bool removable = false;
    int redState = 2;
    eng::Sprite* body = nullptr;
    eng::ProgressTimer* bloodBar = nullptr;
    HitFlash* m_hitFlash = nullptr;
    int m_sparkCount = 0;
    bool m_stationHeld = false;
    eng::Vec2 m_station;
};
