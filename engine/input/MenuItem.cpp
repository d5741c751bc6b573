/*
 * Keeps a button's call-back and its enabled and selected flags, and computes the rectangle that a
 * menu tests touches against.
 */
#include "engine/input/MenuItem.h"

#include "engine/base/Ref.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    const Ref<MenuItem> keepAlive(this);
    // A copy: the call-back may replace itself.
    const Callback callback = m_callback;
    callback(this);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    // unselect() is virtual, so a subclass also drops its pressed look when the item is disabled
    // mid-touch.
    if (!enabled) unselect();
}

Rect MenuItem::worldBoundingBox() const {
    return transformRect({0.0f, 0.0f, contentSize().width, contentSize().height}, nodeToWorldTransform());
}

}  // namespace eng
