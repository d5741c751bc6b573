#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace eng {

// A layer of buttons. It claims a touch only when the touch starts on an
// enabled, visible item while the menu and all its ancestors are visible;
// it then swallows the touch, shows the item selected while the finger is
// on it and activates it when the finger is lifted on it. Lifting the
// finger elsewhere, or a cancel, activates nothing. One touch at a time.
// Touch is on from the start, at kDefaultTouchPriority.
class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {});

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    friend class MakeAccess;
    Menu() = default;
    bool init() override;

private:
    bool isShownOnScreen() const;
    // The topmost visible item under a world point.
    MenuItem* itemAt(const Vec2& worldPoint) const;
    bool isOverHeldItem(const Touch& touch) const;
    void releaseHeldItem();

    Ref<MenuItem> m_heldItem;
    bool m_tracking = false;
    bool m_enabled = true;
};

}  // namespace eng
