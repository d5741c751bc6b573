/*
 * Creates the HUD's sprites once in build and afterwards only changes them through the pointers it
 * keeps. The pointers start out null, so build must run before the show methods, clearWallBlood or
 * wallBloodPercentage; addBar is static and can be used without it. The battle pushes values in
 * one at a time, and button presses go straight to the callbacks handed to build.
 */
#include "game/battle/world/BattleHud.h"

#include <utility>

#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

const eng::Vec2 kBloodBarPosition{174.0f, 453.0f};
// In the coordinates of the bar's back picture, because addBar makes the bar its child.
const eng::Vec2 kBarInside{109.0f, 21.0f};
const eng::Vec2 kPausePosition{37.0f, 443.0f};
const eng::Vec2 kChangeWeaponPosition{763.0f, 446.0f};
const eng::Vec2 kWeaponPrevPosition{283.0f, 27.0f};
const eng::Vec2 kWeaponNextPosition{517.0f, 27.0f};
const eng::Vec2 kWeaponsCaptionPosition{760.0f, 407.0f};
// Above the previous-weapon arrow and clear of the nuclear button: at the
// bottom row the name picture would lie under both.
const eng::Vec2 kWeaponIconPosition{256.0f, 76.0f};
constexpr float kWeaponIconScale = 0.8f;
const eng::Vec2 kGoldBoxPosition{668.0f, 25.0f};
constexpr float kHudGoldFontSize = 23.0f;
const eng::Size kGoldLabelBox{100.0f, 41.0f};
const eng::Vec2 kHudGoldLabelPosition{50.0f, 41.0f};
constexpr int kGoldDigits = 9;
constexpr float kBarPercentPerSecond = 150.0f;

// The callback is taken by value and moved on, so each button owns a copy and the caller's Buttons
// stays intact.
eng::MenuItem* button(const char* normal, const char* pressed, const eng::Vec2& position,
                      eng::MenuItem::Callback callback) {
    eng::MenuItemSprite* item = UiFactory::button(normal, pressed, std::move(callback));
    item->setPosition(position);
    return item;
}

}  // namespace

void BattleHud::build(eng::Layer* layer, const Buttons& buttons) {
    bloodProgress = addBar(layer, Res::game::s_prg_bg_blood, Res::game::s_prg_red, kBloodBarPosition);

    eng::Menu* menu = eng::Menu::create({
        button(Res::game::s_pause_01, Res::game::s_pause_02, kPausePosition, buttons.pause),
        button(Res::game::s_change_weapon_01, Res::game::s_change_weapon_02, kChangeWeaponPosition,
               buttons.changeWeapons),
        button(Res::game::s_weapon_prev_01, Res::game::s_weapon_prev_02, kWeaponPrevPosition, buttons.previousWeapon),
        button(Res::game::s_weapon_next_01, Res::game::s_weapon_next_02, kWeaponNextPosition, buttons.nextWeapon),
    });
    // With the menu at the layer's origin, the button positions can be read as layer points.
    menu->setPosition(0.0f, 0.0f);
    layer->addChild(menu, 0);

    Utils::placedPicture(layer, Res::text::s_weapons_small, kWeaponsCaptionPosition);
    // This picture is only a start; showWeapon replaces it with the plate of the gun in hand.
    weaponIcon = Utils::placedPicture(layer, Res::weapons::s_w_hud_01, kWeaponIconPosition);
    weaponIcon->setScale(kWeaponIconScale);

    eng::Sprite* goldBox = Utils::placedPicture(layer, Res::ui::s_bg_golden, kGoldBoxPosition);
    goldenLabel = eng::Label::create("0", Res::font::s_default, kHudGoldFontSize, kGoldLabelBox,
                                           eng::Label::HAlignment::Left, eng::Label::VAlignment::Center);
    goldenLabel->setColor(Res::color::s_game);
    // Anchored at its top left corner, the 100 by 41 label hangs from (50, 41) down to the box's
    // bottom edge, and left alignment keeps the first digit in place as the amount grows.
    goldenLabel->setAnchorPoint({0.0f, 1.0f});
    goldenLabel->setPosition(kHudGoldLabelPosition);
    goldBox->addChild(goldenLabel);
}

void BattleHud::showGold(int gold) { Utils::setIntString(goldenLabel, gold, kGoldDigits); }

void BattleHud::showWallBlood(int hp, int max) {
    Utils::animToProgress(bloodProgress, static_cast<float>(hp), static_cast<float>(max), kBarPercentPerSecond);
}

void BattleHud::clearWallBlood() {
    // The running animation has to stop first, or its next step would write its own percentage
    // over the zero.
    bloodProgress->stopAllActions();
    bloodProgress->setPercentage(0.0f);
}

// Only the texture changes; the sprite keeps the place and scale that build gave it.
void BattleHud::showWeapon(const std::string& hudPicture) {
    weaponIcon->setTexture(eng::TextureCache::instance().addImage(hudPicture));
}

float BattleHud::wallBloodPercentage() const { return bloodProgress->percentage(); }

eng::ProgressTimer* BattleHud::addBar(eng::Node* layer, const char* backPicture, const char* barPicture,
                                      const eng::Vec2& position) {
    eng::Sprite* back = Utils::placedPicture(layer, backPicture, position);
    eng::ProgressTimer* bar = Utils::leftToRightBar(barPicture, 100.0f);
    bar->setPosition(kBarInside);
    // As a child of the back picture, the bar moves with it and needs no separate place on the
    // layer.
    back->addChild(bar);
    return bar;
}
