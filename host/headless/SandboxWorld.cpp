/*
 * Drives the sandbox's sprites each frame and turns their events into bullets, bombs, shots and
 * blows on the wall. Stages and event handlers alike bring sprites in through addSprite, which
 * registers onSpriteEvent as their listener; update() then drives a sprite until its canRemove
 * agrees to its removal. An event can arrive while update() is driving sprites, so m_sprites may
 * grow in the middle of a frame.
 */
#include "host/headless/SandboxWorld.h"

#include <cmath>

#include "game/battle/content/Boss01.h"
#include "game/battle/content/Boss02.h"
#include "game/battle/content/Enemy.h"
#include "game/battle/sprites/BaseSprite.h"
#include "game/battle/sprites/Boss01Bullet.h"
#include "game/battle/sprites/Boss01Sprite.h"
#include "game/battle/sprites/Boss02Bullet.h"
#include "game/battle/sprites/Boss02Sprite.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/EnemySprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/sprites/Wall.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/resources/TextureCache.h"

namespace {

const eng::Vec2 kWallPosition{400.0f, 50.0f};
// Boss bullets burst on the wall's top edge.
constexpr float kWallTop = 100.0f;

// The missile pairs of the carrier's three routes: start at the left or
// right muzzle, land on the wall, bend out on the way.
struct MissileFlight {
    bool leftMuzzle;
    eng::Vec2 target;
    float startRotation;
    float bendAngle;
    float bendRadius;
    float seconds;
    float spin;
};
// Indexed by the carrier's event value, 0 to 2. In the second row the missiles start at rotation
// 25 and spin by -50, so they land at -25.
const MissileFlight kMissileRoutes[3][2] = {
    {{true, {430, 75}, 0, 20, 100, 1.2f, -30}, {false, {360, 75}, 0, -20, 100, 1.3f, 30}},
    {{true, {340, 70}, 25, 25, 160, 1.0f, -50}, {false, {390, 80}, 25, 25, 160, 1.4f, -50}},
    {{true, {400, 80}, -25, -25, 160, 1.4f, 50}, {true, {450, 70}, -25, -25, 160, 1.0f, 50}},
};

}  // namespace

SandboxWorld* SandboxWorld::create(const std::string& background) { return eng::make<SandboxWorld>(&SandboxWorld::initWithBackground, background); }

bool SandboxWorld::initWithBackground(const std::string& background) {
    if (!eng::Layer::init()) return false;
    eng::Texture2D* picture = eng::TextureCache::instance().addImage(background);
    if (picture == nullptr) return false;
    eng::Sprite* ground = eng::Sprite::create(picture);
    ground->setAnchorPoint({0.0f, 0.0f});
    addChild(ground, kGroundZ);
    // The wall is a plain child and not in m_sprites, so update() neither drives nor removes it.
    m_wall = WallSprite::create(Wall::getWall(0));
    m_wall->setPosition(kWallPosition);
    addChild(m_wall, kWallZ);
    scheduleUpdate();
    return true;
}

void SandboxWorld::addSprite(BaseSprite* sprite, int zOrder) {
    if (sprite == nullptr) return;
    sprite->setListener(this, handlerOf(&SandboxWorld::onSpriteEvent));
    addChild(sprite, zOrder);
    m_sprites.emplace_back(sprite);
}

PlayerSprite* SandboxWorld::addPlayer() {
    m_player = PlayerSprite::create();
    m_player->setPosition(m_playerPos);
    addSprite(m_player, kPlayerZ);
    return m_player;
}

void SandboxWorld::update(float dt) {
    m_elapsed += dt;
    dropSpentShots();
    // Shots marked just above leave in this same frame, before the driving, so a sprite that may
    // go gets no further updateFrame.
    std::erase_if(m_sprites, [this](const eng::Ref<BaseSprite>& sprite) {
        if (!sprite->canRemove(this)) return false;
        sprite->removeFromParent();
        return true;
    });
    // Walks a copy, since updateFrame can raise an event whose handler calls addSprite, and
    // growing m_sprites would invalidate the loop. A sprite added that way is first driven in the
    // next frame.
    for (const eng::Ref<BaseSprite>& sprite : std::vector<eng::Ref<BaseSprite>>(m_sprites)) {
        sprite->updateFrame(dt, this);
        // Lower zombies stand in front.
        if (dynamic_cast<EnemySprite*>(sprite.get()) != nullptr) {
            // A zombie at y 300 gets 180 and one at y 120 gets 360, replacing the order it was
            // added with.
            reorderChild(sprite.get(), 480 - static_cast<int>(sprite->position().y));
        }
    }
    if (m_player != nullptr) {
        // At 90 degrees the muzzle lies 130 points straight above the gunner's (400, -30), at
        // (400, 100).
        const float r = static_cast<float>(m_player->getAngle()) * Utils::kRadiansPerDegree;
        m_bulletPos = {std::cos(r) * kMuzzleDistance + m_playerPos.x, std::sin(r) * kMuzzleDistance + m_playerPos.y};
    }
    if (m_script) m_script(*this, m_elapsed);
}

void SandboxWorld::dropSpentShots() {
    // Only marks the shots; the removal pass in update() takes them out. Boss02Bullet needs no
    // test here, as the action that flies it marks it on landing.
    for (const eng::Ref<BaseSprite>& sprite : m_sprites) {
        if (auto* shot = dynamic_cast<Boss01Bullet*>(sprite.get()); shot != nullptr && shot->position().y < kWallTop) {
            shot->setRemovable(true);
        }
    }
}

void SandboxWorld::onSpriteEvent(const Event& event) {
    if (event.sender == m_player) {
        onPlayerEvent(event);
        return;
    }
    // The name tells which type stands behind `sender` and `data`, so it must be tested before the
    // casts below. A null name becomes empty, matches no branch and the event is passed over.
    const std::string name = event.name != nullptr ? event.name : "";
    if (name == "BombButton" && event.id == BombButton::kEventBombCreated) {
        addSprite(static_cast<BombSprite*>(event.data), kBombZ);
    } else if (name == "Boss01Sprite") {
        onBoss01Event(event);
    } else if (name == "Boss02Sprite") {
        onBoss02Event(event);
    } else if (name == "EnemySprite" && event.id == EnemySprite::kEventBlow) {
        auto* zombie = static_cast<EnemySprite*>(event.sender);
        // With 100 points, a blow that leaves 49 refills the wall to 100, while one that leaves 50
        // does not.
        m_wall->beattack(zombie->getEnemy()->getHurt());
        // The sandbox wall never falls, so every blow keeps flashing it.
        if (m_wall->getHpLeft() < m_wall->getWall()->getHp() / 2) m_wall->setHpLeft(m_wall->getWall()->getHp());
    }
}

void SandboxWorld::onPlayerEvent(const Event& event) {
    if (event.id != PlayerSprite::kEventBullet) return;
    auto* bullet = static_cast<BulletSprite*>(event.data);
    bullet->setPosition(m_bulletPos);
    bullet->setAngle(m_player->getAngle());
    addSprite(bullet, kShotZ);
}

void SandboxWorld::onBoss01Event(const Event& event) {
    if (event.id != BossSprite::kEventAttack) return;
    auto* boss = static_cast<Boss01Sprite*>(event.sender);
    eng::Vec2 muzzles[2];
    boss->getLeftBulletPos(muzzles[0]);
    boss->getRightBulletPos(muzzles[1]);
    for (const eng::Vec2& muzzle : muzzles) {
        Boss01Bullet* shot = Boss01Bullet::createWithBoss01(boss->getBoss());
        shot->setPosition(muzzle);
        addSprite(shot, kShotZ);
    }
}

void SandboxWorld::onBoss02Event(const Event& event) {
    // The value picks the row of kMissileRoutes, so anything outside 0 to 2 has to stop here,
    // before the table is read.
    if (event.id != BossSprite::kEventAttack || event.value < 0 || event.value > 2) return;
    auto* boss = static_cast<Boss02Sprite*>(event.sender);
    eng::Vec2 left;
    eng::Vec2 right;
    boss->getLeftBulletPos(left);
    boss->getRightBulletPos(right);
    for (const MissileFlight& flight : kMissileRoutes[event.value]) {
        Boss02Bullet* missile = Boss02Bullet::createWithBoss02(boss->getBoss());
        // The position must be set first, because the bend and the path below are both worked out
        // from missile->position().
        missile->setPosition(flight.leftMuzzle ? left : right);
        missile->setRotation(flight.startRotation);
        addSprite(missile, kShotZ);
        eng::Vec2 bend;
        Utils::getPointOnCircle(flight.target, missile->position(), flight.bendAngle, flight.bendRadius, bend);
        const eng::BezierConfig path{missile->position(), bend, flight.target};
        // Flight and spin last equally long; only after both does the callback mark the missile,
        // for a later update() to take out.
        missile->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::BezierTo::create(flight.seconds, path), eng::RotateBy::create(flight.seconds, flight.spin)),
            eng::CallFunc::create([missile] { missile->setRemovable(true); })));
    }
}
