/*
 * Builds a carousel entry from a frame, which is the node itself, and two children whose look the
 * owner sets after create().
 */
#include "game/ui/screens/GameLevelNode.h"

#include "game/core/Res.h"
#include "game/ui/framework/UiFactory.h"

GameLevelNode* GameLevelNode::create() { return eng::make<GameLevelNode>(); }

bool GameLevelNode::init() {
    if (!eng::Sprite::init()) return false;
    UiFactory::setPicture(this, Res::ui::s_frame_level);
    taskSprite = UiFactory::sprite(Res::levels::s_level_01, {0.5f, 0.5f}, {173.0f, 127.0f});
    addChild(taskSprite);
    lockSprite = UiFactory::sprite(Res::ui::s_lock_level, {0.5f, 0.5f}, {173.0f, 68.0f});
    // Added last, so that it is drawn over the picture. Hiding it keeps the node, and
    // setLockShow() relies on its being there.
    addChild(lockSprite);
    return true;
}

void GameLevelNode::setTaskImg(const std::string& file) { UiFactory::setPicture(taskSprite, file); }

void GameLevelNode::setLockShow(bool show) { lockSprite->setVisible(show); }
