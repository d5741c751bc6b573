#pragma once

#include "game/battle/sprites/BaseSprite.h"

class Bullet;

// One flying bullet. It flies straight along its angle, and either leaves
// the field, is used up on a zombie, or explodes on an obstacle of the map.
class BulletSprite : public BaseSprite {
public:
    enum ExplodeState { Exploding = 0, ExplodeFinished = 1, Flying = 2 };
    static constexpr int kBodyTag = 0;

    static BulletSprite* create(Bullet* bullet);

    virtual bool init(Bullet* bullet);
    virtual void onExplodeFinish(eng::Node* node);

    // Degrees counter-clockwise from the positive x axis.
    void setAngle(int degrees);
    void explodeEffect();

    void updateFrame(float dt, IGameWorld* world) override;
    bool canRemove(IGameWorld* world) override;

    // What it holds, for its owner, the tests and the players to read.
    Bullet* getBullet() const { return bullet; }
    int getAngle() const { return angle; }
    eng::Sprite* getBody() const { return body; }
    int getExplodeState() const { return explodeState; }

private:
    int angle = 90;
    // The cosine and sine of the angle, worked out when it is set.
    eng::Vec2 heading{0.0f, 1.0f};
    eng::Sprite* body = nullptr;
    Bullet* bullet = nullptr;
    int explodeState = Flying;

    friend class eng::MakeAccess;
    // Only the initialiser with its record makes a bullet; the engine's plain one
    // stays hidden.
    using eng::Sprite::init;
    BulletSprite() = default;
};
