/*
 * Shows a weapon's name as the node's own picture, with lock, equipped and focus marks laid over
 * it as children. The marks start hidden and are switched independently, so several can show at
 * once.
 */
#include "game/ui/screens/WeaponNameNode.h"

#include "game/core/Res.h"
#include "game/ui/framework/UiFactory.h"

WeaponNameNode* WeaponNameNode::create() { return eng::make<WeaponNameNode>(); }

bool WeaponNameNode::init() {
    if (!eng::Sprite::init()) return false;
    // The picture must be set before the size is read, because the lock and equipped marks are
    // placed from it.
    UiFactory::setPicture(this, Res::weapons::s_w_01);
    const eng::Size& size = contentSize();
    lockSprite = UiFactory::sprite(Res::ui::s_lock_task, {0.5f, 0.5f}, {kLockX, size.height / 2.0f});
    lockSprite->setScale(kLockScale);
    equipSprite = UiFactory::sprite(Res::ui::s_flag_equiped, {0.5f, 0.5f},
                                    {kEquipShare * size.width, kEquipShare * size.height});
    focusSprite = UiFactory::sprite(Res::ui::s_weapon_item_focus, {0.0f, 0.0f}, {0.0f, 0.0f});
    for (eng::Sprite* mark : {lockSprite, equipSprite, focusSprite}) {
        mark->setVisible(false);
        addChild(mark);
    }
    return true;
}

// Only the picture changes; the marks keep the positions worked out in init.
void WeaponNameNode::setNameImg(const std::string& file) { UiFactory::setPicture(this, file); }

void WeaponNameNode::setLocked(bool locked) { lockSprite->setVisible(locked); }

void WeaponNameNode::setEquipFlagShow(bool show) { equipSprite->setVisible(show); }

void WeaponNameNode::setSelected(bool selected) { focusSprite->setVisible(selected); }
