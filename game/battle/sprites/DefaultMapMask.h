#pragma once

#include "game/battle/sprites/MapMask.h"

// The masks of the level's battlefield picture.
class DefaultMapMask : public MapMask {
public:
    static DefaultMapMask* create(int levelType);

    explicit DefaultMapMask(int levelType) : m_levelType(levelType) {}

    void addMask(eng::Node* parent, int zOrder) override;

private:
    int m_levelType;
};
