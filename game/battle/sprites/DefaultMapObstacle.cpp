/*
 * Answers whether a bullet hits an obstacle of the level's battlefield. The rectangles are copied
 * once at construction, and each check then scans them in turn until one meets the bullet's area.
 */
#include "game/battle/sprites/DefaultMapObstacle.h"

#include "design/Battlefields.h"
#include "game/battle/content/Bullet.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/core/GameLevel.h"
#include "game/core/Utils.h"

namespace {

std::vector<eng::Rect> obstacleRectsOf(int battlefield) {
    std::vector<eng::Rect> rects;
    for (const design::Box& box : design::obstacles(battlefield)) rects.push_back({box.x, box.y, box.w, box.h});
    return rects;
}

}  // namespace

DefaultMapObstacle* DefaultMapObstacle::create(int levelType) {
    return eng::autoreleased(new DefaultMapObstacle(levelType));
}

DefaultMapObstacle::DefaultMapObstacle(int levelType) : m_rects(obstacleRectsOf(GameLevel::battlefieldOf(levelType))) {}

bool DefaultMapObstacle::bulletCollide(BulletSprite* bullet) {
    // The collide area is placed at the bullet's current position, so the bullet must be non-null
    // and hold its record.
    return areaCollides(Utils::areaAt(bullet->position(), bullet->getBullet()->getCollideArea()));
}

bool DefaultMapObstacle::areaCollides(const eng::Rect& area) const {
    for (const eng::Rect& rect : m_rects) {
        if (area.intersectsRect(rect)) return true;
    }
    // A battlefield without obstacles also ends here, so nothing collides on it.
    return false;
}
