#include "game/battle/sprites/BulletSprite.h"

#include <cmath>
#include <cstdint>

#include "game/battle/content/Bullet.h"
#include "game/battle/sprites/Glow.h"
#include "game/battle/sprites/IGameWorld.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Animate.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr int kExplosionFrames = 2;
constexpr float kExplosionFrameDelay = 0.1f;
// A tracer's bloom and a ricochet's flash: light round the streak and the
// strike (drawn under them, so the streak's dark edge still outlines it on
// snow and sand).
constexpr std::uint8_t kTracerGlowOpacity = 190;
// The streak runs from 6 points ahead of the picture's middle to 28-38
// behind it: its bloom is centred 16 behind.
const eng::Vec2 kTracerGlowFromMiddle{0.0f, -16.0f};
// The ricochet is drawn half as large again as its picture, so that where
// the rounds land shows at a glance on every ground.
constexpr float kRicochetScale = 1.5f;
constexpr float kRicochetGlowScale = 0.45f;
constexpr std::uint8_t kRicochetGlowOpacity = 200;
// A ricochet also raises a puff of dust where it struck, swelling under the
// sparks and their glow.
constexpr float kRicochetPuffFrom = 0.5f;
constexpr float kRicochetPuffTo = 1.1f;
constexpr std::uint8_t kRicochetPuffOpacity = 220;
constexpr int kRicochetPuffZ = -2;  // the glow is at -1

}  // namespace

BulletSprite* BulletSprite::create(Bullet* bullet) { return eng::make<BulletSprite>(bullet); }

bool BulletSprite::init(Bullet* record) {
    if (record == nullptr || !eng::Sprite::init()) return false;
    body = Utils::frameSprite(record->getPicture());
    addChild(body, 0, kBodyTag);
    eng::Sprite* bloom = glow::addUnder(body, Res::png_guns::s_glow_streak, kTracerGlowOpacity);
    bloom->setPosition(bloom->position() + kTracerGlowFromMiddle);
    bullet = record;
    return true;
}

void BulletSprite::setAngle(int degrees) {
    if (degrees == angle) return;
    angle = degrees;
    const float radians = static_cast<float>(angle) * Utils::kRadiansPerDegree;
    heading = {std::cos(radians), std::sin(radians)};
    // The picture points up, which is angle 90.
    if (body != nullptr) body->setRotation(static_cast<float>(90 - degrees));
}

void BulletSprite::updateFrame(float dt, IGameWorld*) {
    if (explodeState == Exploding) return;
    eng::Vec2 step;
    if (angle == 90) {
        step = {0.0f, bullet->getSpeed() * dt};
    } else {
        step = {heading.x * bullet->getSpeed() * dt, heading.y * bullet->getSpeed() * dt};
    }
    setPosition(position() + step);
}

void BulletSprite::explodeEffect() {
    explodeState = Exploding;
    removeChildByTag(kBodyTag);
    body = nullptr;
    eng::Sprite* explosion = Utils::frameSprite(Res::png_guns::s_bullet_explosion_0);
    explosion->setScale(kRicochetScale);
    addChild(explosion, 0, eng::Node::kInvalidTag);
    glow::addUnder(explosion, Res::png_guns::s_glow_disc, kRicochetGlowOpacity)->setScale(kRicochetGlowScale);
    eng::Sprite* puff = Utils::frameSprite(Res::png_guns::s_smoke_puff);
    puff->setPosition(explosion->contentSize().width / 2, explosion->contentSize().height / 2);
    puff->setScale(kRicochetPuffFrom);
    puff->setOpacity(kRicochetPuffOpacity);
    puff->runAction(eng::ScaleTo::create(kExplosionFrames * kExplosionFrameDelay, kRicochetPuffTo));
    explosion->addChild(puff, kRicochetPuffZ);
    explosion->runAction(eng::Sequence::create(
        eng::Animate::create(Utils::createAnimByFrame(Res::png_guns::s_bullet_explosion_x, kExplosionFrameDelay,
                                                      kExplosionFrames, 0)),
        eng::CallFuncN::create([this](eng::Node* node) { onExplodeFinish(node); })));
}

void BulletSprite::onExplodeFinish(eng::Node* node) {
    node->removeFromParent(true);
    explodeState = ExplodeFinished;
}

bool BulletSprite::canRemove(IGameWorld* world) {
    if (isSpent() && explodeState > Exploding) return true;
    const eng::Vec2& p = position();
    return p.x < world->getLeft() || p.x > world->getRight() || p.y < world->getBottom() || p.y > world->getTop();
}
