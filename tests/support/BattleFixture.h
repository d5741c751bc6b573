#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "tests/support/UiFixture.h"

class BulletSprite;
class EnemySprite;
class GameWorld;
class Bullet;

// A level battle on its own in a running scene, with the built content's
// tables, sheets and battlefield files, the recording audio backend and the
// headless clock. Sprites can be put on the field by hand, so that the
// rules of one frame can be tested without waiting for the waves.
class BattleFixture : public UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the battle of the level, adds it to the scene and shows it.
    GameWorld* startBattle(int level);
    // A zombie of the type on the first route of the battlefield, standing
    // at the point inside the field, with the given blood left.
    EnemySprite* addZombie(int type, const eng::Vec2& at, int hp);
    // A bullet of the record flying at the point.
    BulletSprite* addBullet(Bullet* record, const eng::Vec2& at);
    // Touches at design points, each followed by one frame.
    void down(const eng::Vec2& at, int id = 1);
    void move(const eng::Vec2& at, int id = 1);
    void up(const eng::Vec2& at, int id = 1);
    // Zombies the battle released on its own are taken off the field, and
    // the waves stop.
    void clearField();

    GameWorld* world = nullptr;
};
