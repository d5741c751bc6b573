#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace eng {

// A button of a Menu. The menu selects it while a touch that started on it
// is held on it, and activates it when that touch is released on it. A
// disabled item is never selected nor activated. Anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create(Callback callback = {});

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // Calls the call-back when enabled. The item stays alive through the
    // call even if the call-back removes it.
    virtual void activate();
    virtual void select() { m_selected = true; }
    virtual void unselect() { m_selected = false; }
    bool isSelected() const { return m_selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The item's content rectangle in world space, what touches are tested
    // against.
    Rect worldBoundingBox() const;

protected:
    friend class MakeAccess;
    MenuItem() = default;
    bool init() override;

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace eng
