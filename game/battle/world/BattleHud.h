#pragma once

#include "engine/base/Types.h"
#include "engine/input/MenuItem.h"

namespace eng {
class Label;
class Layer;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace eng

// The battle's HUD laid out on its layer: the wall's blood bar, the pause,
// change-weapons and previous/next-weapon buttons, the weapons caption, the
// icon of the gun in hand and the gold box. The battle keeps the parts it
// changes and answers the buttons.
class BattleHud {
public:
    struct Buttons {
        eng::MenuItem::Callback pause;
        eng::MenuItem::Callback changeWeapons;
        eng::MenuItem::Callback previousWeapon;
        eng::MenuItem::Callback nextWeapon;
    };
    struct Parts {
        eng::ProgressTimer* bloodProgress = nullptr;
        eng::Sprite* weaponIcon = nullptr;
        eng::Label* goldenLabel = nullptr;
    };

    static Parts build(eng::Layer* layer, const Buttons& buttons);
    // A bar inside its back picture at `position`, filling from the left,
    // full at first.
    static eng::ProgressTimer* addBar(eng::Node* layer, const char* backPicture, const char* barPicture,
                                      const eng::Vec2& position);
};
