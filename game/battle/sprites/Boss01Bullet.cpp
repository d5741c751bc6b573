/*
 * Moves a bullet at its record's fixed velocity while the picture, a child, spins on its own. The
 * bullet never ends itself: it flies on until its owner calls setRemovable, which canRemove then
 * reports.
 */
#include "game/battle/sprites/Boss01Bullet.h"

#include "game/battle/content/Boss01.h"
#include "game/core/RandomDraw.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kStartTurnSpread = 100.0f;
constexpr float kHalfTurnSeconds = 0.8f;

}  // namespace

Boss01Bullet::Boss01Bullet() : BaseSprite("Boss01Bullet") {}

Boss01Bullet* Boss01Bullet::createWithBoss01(Boss01* record) { return eng::make<Boss01Bullet>(&Boss01Bullet::initWithBoss01, record); }

bool Boss01Bullet::initWithBoss01(Boss01* record) {
    if (record == nullptr || !eng::Sprite::init()) return false;
    boss = record;
    picture = Utils::frameSprite(boss->getBulletFrame());
    // The random start keeps bullets fired together from turning in step.
    picture->setRotation(randomUnit() * kStartTurnSpread);
    // Half a turn in 0.8 s, so a full one takes 1.6 s.
    picture->runAction(eng::RepeatForever::create(eng::RotateBy::create(kHalfTurnSeconds, 180.0f)));
    addChild(picture);
    return true;
}

void Boss01Bullet::updateFrame(float dt, IGameWorld*) {
    // Speeds are per second: 200 over a frame of 0.05 s moves it 10.
    const eng::Vec2 step{static_cast<float>(boss->getBulletSpeedX()) * dt, static_cast<float>(boss->getBulletSpeedY()) * dt};
    setPosition(position() + step);
}

bool Boss01Bullet::canRemove(IGameWorld*) { return removable; }
