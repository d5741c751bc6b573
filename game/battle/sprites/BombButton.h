#pragma once

#include "game/battle/sprites/BaseSprite.h"
#include "engine/base/Types.h"

class Bomb;

namespace eng {
class Label;
class ProgressTimer;
}  // namespace eng

// The HUD button of one bomb: a count badge and a cooldown dial. When the
// world attacks with it, it drops the salvo one bomb at a time through the
// bomb generator and hands each falling bomb to the world.
class BombButton : public BaseSprite {
public:
    static constexpr int kEventReady = 1;
    static constexpr int kEventAttack = 2;
    static constexpr int kEventBombCreated = 3;
    static constexpr int kEventSalvoDropped = 4;
    static constexpr int kMostShownCount = 999999999;

    static BombButton* create(Bomb* bomb);

    virtual bool init(Bomb* bomb);

    // Cools down until the button is ready again.
    void updateFrame(float dt, IGameWorld* world) override;
    // The world calls this only for a ready button with bombs left.
    void attack(const eng::Vec2& point);
    void refreshBombNum();
    // Where the next bomb of the salvo lands, relative to the target: the
    // first exactly on it, the others on distinct spread offsets.
    eng::Vec2 getBombDstPos();

    // What it holds, for its owner, the tests and the players to read.
    Bomb* getBomb() const { return bomb; }
    bool isReady() const { return ready; }
    const eng::Vec2& getTarget() const { return target; }
    eng::ProgressTimer* getCooldownDial() const { return cooldownDial; }
    float getCooldownElapsed() const { return cooldownElapsed; }
    eng::Label* getCountLabel() const { return countLabel; }
    int getDropped() const { return dropped; }

protected:
    friend class eng::MakeAccess;
    BombButton();

private:
    Bomb* bomb = nullptr;
    eng::Label* countLabel = nullptr;
    eng::ProgressTimer* cooldownDial = nullptr;
    float cooldownElapsed = 0.0f;
    int dropped = 0;
    bool ready = false;
    eng::Vec2 target;
    bool firstDropDone = false;
    // The spread offsets the salvo has used.
    bool offsetUsed[3] = {false, false, false};

    // Only the initialiser with its record makes a button; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    // Two alternating one-shot drops, so the next can be scheduled while one runs.
    void onDropBomb1(float dt);
    void onDropBomb2(float dt);
    // Drops one bomb; answers whether more of the salvo are left.
    bool dropBomb();
};
