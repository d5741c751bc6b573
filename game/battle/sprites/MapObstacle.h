#pragma once

#include "engine/base/Object.h"

class BulletSprite;

// Parts of a battlefield picture that stop bullets.
class MapObstacle : public eng::Object {
public:
    virtual bool bulletCollide(BulletSprite* bullet) = 0;

protected:
    MapObstacle() = default;
};
