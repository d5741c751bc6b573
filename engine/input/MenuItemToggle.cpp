/*
 * Cycles through a list of menu items, keeping only the current one among its children. m_items
 * holds a reference to each item, so those not shown stay alive; showCurrent brings the children,
 * the size and the pressed state in line with m_index.
 */
#include "engine/input/MenuItemToggle.h"

namespace eng {

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    MenuItemToggle* toggle = make<MenuItemToggle>();
    toggle->setCallback(std::move(callback));
    for (MenuItem* item : items) toggle->addSubItem(item);
    return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    m_items.emplace_back(item);
    item->setEnabled(isEnabled());
    // m_index is still 0 here, so the first item is the one to show; later ones wait outside the
    // children until chosen.
    if (m_items.size() == 1) showCurrent();
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (index >= m_items.size()) return;
    m_index = index;
    showCurrent();
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_index < m_items.size() ? m_items[m_index].get() : nullptr;
}

void MenuItemToggle::showCurrent() {
    MenuItem* current = selectedItem();
    for (const Ref<MenuItem>& item : m_items) {
        if (item.get() == current) continue;
        item->unselect();
        removeChild(item.get(), false);
    }
    if (!current) return;
    // The toggle takes the current item's size and holds it inside its own
    // rectangle, whatever the item's anchor.
    const Size size = current->contentSize();
    setContentSize(size);
    // A 100 x 40 item anchored at its centre goes to (50, 20), which puts its bottom-left corner
    // on the toggle's origin.
    current->setPosition(size.width * current->anchorPoint().x, size.height * current->anchorPoint().y);
    if (!current->parent()) addChild(current);
    if (isSelected()) current->select();
}

void MenuItemToggle::activate() {
    // With three items, index 2 moves to (2 + 1) % 3 = 0; the empty test prevents a modulo by
    // zero.
    if (isEnabled() && !m_items.empty()) setSelectedIndex((m_index + 1) % m_items.size());
    MenuItem::activate();
}

void MenuItemToggle::select() {
    MenuItem::select();
    if (MenuItem* current = selectedItem()) current->select();
}

void MenuItemToggle::unselect() {
    MenuItem::unselect();
    if (MenuItem* current = selectedItem()) current->unselect();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const Ref<MenuItem>& item : m_items) item->setEnabled(enabled);
}

}  // namespace eng
