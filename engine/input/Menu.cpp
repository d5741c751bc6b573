/*
 * Turns the touches a layer receives into select, unselect and activate calls on its MenuItem
 * children. A claimed touch sets m_tracking and keeps the item in m_heldItem; its end, a cancel
 * and onExit all clear both through releaseHeldItem. Hit testing is repeated on moves and on
 * release, so an item that was hidden, covered by another or removed meanwhile is not activated.
 */
#include "engine/input/Menu.h"

namespace eng {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    Layer::init();
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool Menu::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    // Children are sorted back to front; the last one drawn is on top.
    const std::vector<Node*>& nodes = children();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->worldBoundingBox().containsPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::isOverHeldItem(const Touch& touch) const {
    return m_heldItem && m_heldItem->parent() == this && isShownOnScreen() &&
           itemAt(touch.location) == m_heldItem.get();
}

bool Menu::onTouchBegan(const Touch& touch) {
    // While one touch is tracked a second is refused, so m_heldItem is not overwritten while its
    // item is still shown selected.
    if (m_tracking || !m_enabled || !isShownOnScreen()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item || !item->isEnabled()) return false;
    m_tracking = true;
    m_heldItem.reset(item);
    item->select();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (!m_tracking || !m_heldItem) return;
    // Disabling an item already unselects it; the isEnabled() test keeps a later move from
    // selecting it again.
    const bool over = isOverHeldItem(touch) && m_heldItem->isEnabled();
    if (over && !m_heldItem->isSelected()) {
        m_heldItem->select();
    } else if (!over && m_heldItem->isSelected()) {
        m_heldItem->unselect();
    }
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!m_tracking) return;
    const Ref<MenuItem> item = m_heldItem;
    const bool activate = item && isOverHeldItem(touch);
    // Comes after isOverHeldItem, which reads m_heldItem, and before the call-back, which thus
    // finds the item unselected and the menu ready for another touch.
    releaseHeldItem();
    if (activate) {
        // The call-back may remove this menu; keep it alive until we return.
        const Ref<Menu> keepAlive(this);
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    releaseHeldItem();
}

void Menu::onExit() {
    releaseHeldItem();
    Layer::onExit();
}

void Menu::releaseHeldItem() {
    if (m_heldItem) m_heldItem->unselect();
    m_heldItem.reset();
    m_tracking = false;
}

}  // namespace eng
