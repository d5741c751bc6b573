/*
 * Shows a missile with a looping flame and lays its smoke trail from a timer. initWithBoss02
 * starts that timer and onTrail stops it once the missile is spent; canRemove just reports the
 * removable flag.
 */
#include "game/battle/sprites/Boss02Bullet.h"

#include "game/battle/content/Boss02.h"
#include "game/battle/sprites/BlastEffects.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"

namespace {

constexpr int kMissileFrames = 2;
constexpr float kMissileDelay = 0.1f;
// A missile in flight leaves a puff of smoke this often.
constexpr float kTrailInterval = 0.06f;

}  // namespace

Boss02Bullet::Boss02Bullet() : BaseSprite("Boss02Bullet") {}

Boss02Bullet* Boss02Bullet::createWithBoss02(Boss02* record) { return eng::make<Boss02Bullet>(&Boss02Bullet::initWithBoss02, record); }

bool Boss02Bullet::initWithBoss02(Boss02* record) {
    if (record == nullptr || !eng::Sprite::init()) return false;
    boss = record;
    picture = Utils::frameSprite(boss->getMissileFrame0());
    addChild(picture);
    eng::Animation* flame = Utils::createAnimByFrame(boss->getMissilePattern().c_str(), kMissileDelay, kMissileFrames, 0);
    // If the animation could not be built, the missile keeps its still first frame.
    if (flame != nullptr) picture->runAction(eng::RepeatForever::create(eng::Animate::create(flame)));
    schedule(&Boss02Bullet::onTrail, kTrailInterval);
    return true;
}

void Boss02Bullet::onTrail(float) {
    if (isSpent()) {
        // The timer takes itself off, so a spent missile leaves no more smoke.
        unschedule(&Boss02Bullet::onTrail);
        return;
    }
    // The puff goes on the missile's parent, so it stays behind as the missile flies on. At 300 a
    // second the puffs lie 18 apart.
    blast::trailPuff(parent(), position(), zOrder());
}

bool Boss02Bullet::canRemove(IGameWorld*) { return removable; }
