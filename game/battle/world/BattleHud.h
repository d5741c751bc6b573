#pragma once

#include <string>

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
// icon of the gun in hand and the gold box. It shows what the battle tells
// it; the battle answers the buttons. Its parts live on the layer, which
// owns them.
class BattleHud {
public:
    struct Buttons {
        eng::MenuItem::Callback pause;
        eng::MenuItem::Callback changeWeapons;
        eng::MenuItem::Callback previousWeapon;
        eng::MenuItem::Callback nextWeapon;
    };

    void build(eng::Layer* layer, const Buttons& buttons);

    // The gold the player holds, in the gold box.
    void showGold(int gold);
    // Moves the wall's bar towards hp of max.
    void showWallBlood(int hp, int max);
    // Empties the wall's bar at once.
    void clearWallBlood();
    // The HUD plate picture of the gun in hand.
    void showWeapon(const std::string& hudPicture);
    // The wall's bar as it shows now, in percent.
    float wallBloodPercentage() const;

    eng::ProgressTimer* bloodBar() const { return bloodProgress; }
    eng::Sprite* weaponSprite() const { return weaponIcon; }

    // A bar inside its back picture at `position`, filling from the left,
    // full at first.
    static eng::ProgressTimer* addBar(eng::Node* layer, const char* backPicture, const char* barPicture,
                                      const eng::Vec2& position);

private:
    eng::ProgressTimer* bloodProgress = nullptr;
    eng::Sprite* weaponIcon = nullptr;
    eng::Label* goldenLabel = nullptr;
};
