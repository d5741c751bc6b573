#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// One level in the level selection carousel: a frame around the level's
// picture, with a lock over it while the level is closed.
class GameLevelNode : public eng::Sprite {
public:
    static GameLevelNode* create();

    bool init() override;
    void setTaskImg(const std::string& file);
    void setLockShow(bool show);

    // What it holds, for its owner, the tests and the players to read.
    eng::Sprite* getLockSprite() const { return lockSprite; }
    eng::Sprite* getTaskSprite() const { return taskSprite; }

private:
    eng::Sprite* taskSprite = nullptr;
    eng::Sprite* lockSprite = nullptr;

    friend class eng::MakeAccess;
    GameLevelNode() = default;
};
