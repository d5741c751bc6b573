#pragma once

#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"

namespace eng {

// A menu item drawn by pictures: the normal one, the selected one shown
// while the item is held, and an optional disabled one. The pictures are
// any nodes (usually sprites); they become children placed from the item's
// bottom-left corner (their own position is kept, so a pressed picture may
// be offset), and the item takes the size of the normal picture.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {});

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return m_normal.get(); }
    Node* selectedImage() const { return m_selected.get(); }
    Node* disabledImage() const { return m_disabled.get(); }

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

protected:
    friend class MakeAccess;
    MenuItemSprite() = default;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    // Shows the one picture that fits the item's state.
    void updateImages();

    Ref<Node> m_normal;
    Ref<Node> m_selected;
    Ref<Node> m_disabled;
};

}  // namespace eng
