#pragma once

#include "engine/scene/Sprite.h"

// One tile of the login award board: the day's picture, with a highlight
// frame over it on the day that is due.
class AwardNode : public eng::Sprite {
public:
    static AwardNode* create();

    bool init() override;
    // Days 1..7 show their picture; other values leave the tile as it is.
    void setDay(int day);
    void setCur(bool current);

    // What it holds, for its owner, the tests and the players to read.
    eng::Sprite* getCurSprite() const { return curSprite; }

private:
    eng::Sprite* curSprite = nullptr;

    friend class eng::MakeAccess;
    AwardNode() = default;
};
