#pragma once

#include "game/battle/sprites/BaseSprite.h"
#include "engine/base/Types.h"

class Bomb;

namespace eng {
class Animation;
}  // namespace eng

// One falling bomb: it flies to its destination, explodes there and tells
// the world when its harm lands, then becomes removable.
class BombSprite : public BaseSprite {
public:
    static constexpr int kEventFalling = 0;
    static constexpr int kEventLanded = 1;
    static constexpr int kEventHarm = 2;
    static constexpr int kEventFinished = 3;

    static constexpr int kStateFalling = 1;
    static constexpr int kStateLanded = 2;
    static constexpr int kStateFinished = 3;

    static constexpr int kTagFall = 0;
    static constexpr int kTagExplode = 1;
    static constexpr int kTagWave = 2;

    // The falling and explosion animations of each bomb type, built when a
    // bomb of that type first needs them.
    struct Anims {
        eng::Animation* fall = nullptr;
        eng::Animation* explode = nullptr;
    };
    static Anims s_cachedAnim[2];
    static void releaseAllAnim();

    static BombSprite* create(Bomb* bomb);

    virtual bool init(Bomb* bomb);

    void fallToDstPos(const eng::Vec2& start, const eng::Vec2& destination);
    void updateFrame(float dt, IGameWorld* world) override;
    bool canRemove(IGameWorld* world) override;

    // What it holds, for its owner, the tests and the players to read.
    Bomb* getBomb() const { return bomb; }
    int getAngle() const { return angle; }
    const eng::Vec2& getDestination() const { return destination; }
    int getState() const { return state; }

protected:
    friend class eng::MakeAccess;
    BombSprite();

private:
    Bomb* bomb = nullptr;
    int angle = 90;  // the fall's direction, 90 straight down the screen
    eng::Vec2 destination;
    int state = kStateFalling;
    eng::Vec2 m_fallDirection{0.0f, -1.0f};
    int m_trailFrames = 0;

    // Only the initialiser with its record makes a bomb; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    const Anims& anims() const;
    void explode();
    void finish();
};
