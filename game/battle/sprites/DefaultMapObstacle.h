#pragma once

#include <vector>

#include "game/battle/sprites/MapObstacle.h"
#include "engine/base/Types.h"

// The walls, fences and rocks of the level's battlefield picture, as
// rectangles in battlefield coordinates.
class DefaultMapObstacle : public MapObstacle {
public:
    static DefaultMapObstacle* create(int levelType);

    // A level type outside 0..99 has no obstacles.
    explicit DefaultMapObstacle(int levelType);

    bool bulletCollide(BulletSprite* bullet) override;
    // Whether a bullet's collide area, placed where it flies, meets one.
    bool areaCollides(const eng::Rect& area) const;

    const std::vector<eng::Rect>& rects() const { return m_rects; }

private:
    std::vector<eng::Rect> m_rects;
};
