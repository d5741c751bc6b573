/*
 * Keeps up to three picture nodes as children and makes one visible according to the item's
 * enabled and selected flags. Changes of picture or state go through updateImages, so pictures can
 * be set in any order.
 */
#include "engine/input/MenuItemSprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItemSprite* item = make<MenuItemSprite>();
    item->setCallback(std::move(callback));
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // Only the normal picture sets the size, so the touch rectangle stays the same when another
    // picture is shown.
    setContentSize(image ? image->contentSize() : Size{});
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selected, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    if (slot.get() == image) return;
    // The old picture must leave the children while the slot still points to it; after the reset
    // its pointer is gone.
    if (slot) removeChild(slot.get());
    slot.reset(image);
    if (image) {
        image->setAnchorPoint({0.0f, 0.0f});
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::select() {
    MenuItem::select();
    updateImages();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::updateImages() {
    // Without a picture for the state, the normal picture stands in.
    Node* shown = m_normal.get();
    // The second branch asks isEnabled() again because a disabled item without a disabled picture
    // gets that far, and must show the normal picture even if selected.
    if (!isEnabled() && m_disabled) {
        shown = m_disabled.get();
    } else if (isEnabled() && isSelected() && m_selected) {
        shown = m_selected.get();
    }
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace eng
