#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// One row of the weapons screen's list: the entry's name picture, with a
// lock while a gun is not owned, a mark on the gun in hand and a frame
// around the selected row.
class WeaponNameNode : public eng::Sprite {
public:
    static constexpr float kLockScale = 0.7f;
    static constexpr float kLockX = 13.0f;
    static constexpr float kEquipShare = 0.6f;

    static WeaponNameNode* create();

    bool init() override;
    void setNameImg(const std::string& file);
    void setLocked(bool locked);
    void setEquipFlagShow(bool show);
    void setSelected(bool selected);

    // What it holds, for its owner, the tests and the players to read.
    eng::Sprite* getEquipSprite() const { return equipSprite; }
    eng::Sprite* getFocusSprite() const { return focusSprite; }
    eng::Sprite* getLockSprite() const { return lockSprite; }

private:
    eng::Sprite* lockSprite = nullptr;
    eng::Sprite* equipSprite = nullptr;
    eng::Sprite* focusSprite = nullptr;

    friend class eng::MakeAccess;
    WeaponNameNode() = default;
};
