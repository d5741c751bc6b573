#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"

namespace eng {

// A menu item that cycles through a list of items (for example "sound on"
// and "sound off"): only the current one is shown, and each activation
// moves to the next, wrapping round, before the call-back runs.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {});

    void addSubItem(MenuItem* item);
    const std::vector<Ref<MenuItem>>& subItems() const { return m_items; }

    // An index outside the list is ignored.
    void setSelectedIndex(std::size_t index);
    std::size_t selectedIndex() const { return m_index; }
    MenuItem* selectedItem() const;

    void activate() override;
    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

protected:
    friend class MakeAccess;
    MenuItemToggle() = default;

private:
    void showCurrent();

    std::vector<Ref<MenuItem>> m_items;
    std::size_t m_index = 0;
};

}  // namespace eng
