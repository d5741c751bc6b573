#pragma once

#include <string>

#include "game/ui/dialogs/RewardDialog.h"

class Weapon;

// The gun reward board: the won gun springs up in the middle of the screen,
// a golden light plays over it, a finger invites a tap, and the tap opens
// the board that announces the gun. Until the finger shows, touches are
// swallowed without effect.
class HuoDeWuQiDialog : public RewardDialog {
public:
    static constexpr int kTagGunMenu = 1;
    // The light, and after it the finger.
    static constexpr int kTagEffect = 2;
    // The cue behind the waiting gun: a veil over the battle and the glow.
    static constexpr int kTagCue = 3;
    static constexpr eng::Vec2 kGunPosition{400.0f, 240.0f};

    // Filled by the battle and read once; the texts are not owned.
    struct Def {
        // kTypeConfirm: one button (sends 1); kTypeCloseConfirm: a close
        // button (1) and a confirm button (0).
        int type = kTypeConfirm;
        // The gun won; its type chooses the gun picture.
        const Weapon* weapon = nullptr;
        const char* title = nullptr;
        const char* description = nullptr;
        const char* picture = nullptr;
    };

    static HuoDeWuQiDialog* createWithDef(const Def& def);
    // The picture of a gun that can be won; null for the others.
    static const char* gunPicture(int weaponType);

    bool initWithDef(const Def& def);
    void onItemGunSelected(eng::MenuItem* item);
    void onCallbackOrder(int step);

    // What it holds, for its owner, the tests and the players to read.
    const std::string& getDescription() const { return description; }
    const std::string& getPicture() const { return picture; }
    const std::string& getTitle() const { return title; }
    const Weapon* getWeapon() const { return weapon; }

private:
    int type = kTypeConfirm;
    const Weapon* weapon = nullptr;
    std::string title;
    std::string description;
    std::string picture;

    friend class eng::MakeAccess;
    HuoDeWuQiDialog() = default;

    // False when there is no gun to show.
    bool springGun();
    void playLight();
    void waitForTap();
};
