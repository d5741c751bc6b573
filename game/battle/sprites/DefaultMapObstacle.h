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

    const std::vector<eng::Rect>& rects() const { return m_rects; }

private:
    std::vector<eng::Rect> m_rects;
};
