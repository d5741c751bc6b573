/*
 * Springs up the won gun as a menu item over a hidden reward board and uncovers the board when the
 * gun is tapped. The board is built first, then springGun() decides whether there is a gun to
 * show. From there the steps run as a chain of action callbacks: the spring ends in step 1, which
 * plays the light, and the light ends in step 2, which enables the menu and adds the veil, glow
 * and finger. The child tags tie the steps together, since later ones find and remove earlier
 * nodes by tag.
 */
#include "game/ui/dialogs/HuoDeWuQiDialog.h"

#include "game/battle/content/Weapon.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Object.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

namespace {

constexpr eng::Size kDescriptionBox{444.0f, 70.0f};
constexpr eng::Vec2 kDescriptionPosition{20.0f, 110.0f};
constexpr int kOverZOrder = 1;
constexpr float kSpringScale = 2.0f;
constexpr float kSpringUpSeconds = 0.3f;
constexpr float kSpringBackSeconds = 0.15f;
constexpr int kLightFrames = 4;
constexpr float kLightFrameSeconds = 0.1f;
constexpr unsigned kLightLoops = 4;
constexpr eng::Vec2 kWeaponFingerPosition{450.0f, 220.0f};
constexpr float kWeaponFingerFrameSeconds = 0.15f;
// While the battle waits for the tap nothing else moves, so the gun must
// call for it: the battle dims, a golden glow turns behind the gun, the gun
// swells and settles, and a big finger reaches for it and draws back.
constexpr eng::Color4B kWaitVeil{0, 0, 0, 110};
constexpr float kGlowScale = 1.6f;
constexpr float kGunPulseScale = 1.15f;
constexpr float kGunPulseSeconds = 0.35f;
constexpr float kWaitFingerScale = 1.7f;
constexpr eng::Vec2 kFingerReach{-14.0f, 14.0f};
constexpr float kFingerReachSeconds = 0.3f;

}  // namespace

HuoDeWuQiDialog* HuoDeWuQiDialog::createWithDef(const Def& def) { return eng::make<HuoDeWuQiDialog>(&HuoDeWuQiDialog::initWithDef, def); }

// The result also steers the flow: for a type not listed here the null makes springGun() give up,
// and the board opens without a gun to tap.
const char* HuoDeWuQiDialog::gunPicture(int weaponType) {
    switch (weaponType) {
        case Weapon::kUziType:
            return Res::ui::s_wqhd_uzi;
        case Weapon::kDesertEagleType:
            return Res::ui::s_wqhd_de;
        case Weapon::kAk47Type:
            return Res::ui::s_wqhd_ak47;
        default:
            return nullptr;
    }
}

bool HuoDeWuQiDialog::initWithDef(const Def& def) {
    if (!initWithColor(kDefaultColor)) return false;
    type = def.type;
    weapon = def.weapon;
    // A std::string must not be built from a null pointer, so null texts become empty ones. The
    // copies also keep the getters valid once the caller's strings are gone.
    title = def.title != nullptr ? def.title : "";
    description = def.description != nullptr ? def.description : "";
    picture = def.picture != nullptr ? def.picture : "";
    // An empty picture is passed on as null because buildBoard() skips only a null one. With a
    // single button this board sends kEventNegative (1), even though that button is the confirm
    // one.
    buildBoard({Res::ui::s_text_huoDeWuQi, title.c_str(), description.c_str(),
                picture.empty() ? nullptr : picture.c_str(), kDescriptionBox, kDescriptionPosition},
               type, kEventNegative);
    // Without a gun to tap the board could never be reached, and the
    // swallowing dialog would hold the battle for good: show it at once.
    getBoard()->setVisible(!springGun());
    return true;
}

bool HuoDeWuQiDialog::springGun() {
    const char* file = weapon != nullptr ? gunPicture(weapon->getType()) : nullptr;
    // Loading the texture here proves the picture is there before any node is made, so a false
    // return leaves no half-built gun behind.
    if (file == nullptr || eng::TextureCache::instance().addImage(file) == nullptr) return false;
    eng::MenuItemSprite* gun =
            UiFactory::button(file, file, [this](eng::MenuItem* item) { onItemGunSelected(item); });
    gun->setPosition(kGunPosition);
    gun->setScale(0.0f);
    // Grows from 0 to 2.0 in 0.3 s and settles at 1.0 in 0.15 s. The callback comes last, so the
    // light starts after 0.45 s, with the gun at its resting size.
    gun->runAction(eng::Sequence::create(eng::ScaleTo::create(kSpringUpSeconds, kSpringScale),
                                         eng::ScaleTo::create(kSpringBackSeconds, 1.0f),
                                         eng::CallFunc::create([this] { onCallbackOrder(1); })));
    eng::Menu* menu = eng::Menu::create({gun});
    menu->setAnchorPoint({0.0f, 0.0f});
    menu->setPosition(0.0f, 0.0f);
    // Stays disabled until waitForTap(), so a tap during the spring or the light cannot open the
    // board early.
    menu->setEnabled(false);
    addChild(menu, kOverZOrder, kTagGunMenu);
    return true;
}

void HuoDeWuQiDialog::onCallbackOrder(int step) {
    if (step == 1) playLight();
    if (step == 2) waitForTap();
}

void HuoDeWuQiDialog::playLight() {
    eng::Sprite* light = UiFactory::sprite(Res::lottery::s_golden_light_00);
    light->setPosition(kGunPosition);
    eng::Animation* shine = Utils::createAnimByFile(Res::lottery::s_golden_light_0x, kLightFrameSeconds, kLightFrames, 0);
    // Four loops of four frames at 0.1 s take about 1.6 s, so with the 0.45 s spring the gun can
    // be tapped after roughly 2 s.
    light->runAction(eng::Sequence::create(eng::Repeat::create(eng::Animate::create(shine), kLightLoops),
                                           eng::CallFunc::create([this] { onCallbackOrder(2); })));
    addChild(light, 0, kTagEffect);
}

void HuoDeWuQiDialog::waitForTap() {
    // The finger added below reuses this tag, so the light has to go first; onItemGunSelected()
    // then finds the finger under it.
    removeChildByTag(kTagEffect, true);
    auto* menu = dynamic_cast<eng::Menu*>(getChildByTag(kTagGunMenu));
    if (menu != nullptr) {
        menu->setEnabled(true);
        for (eng::Node* gun : menu->children()) {
            gun->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::ScaleTo::create(kGunPulseSeconds, kGunPulseScale),
                                          eng::ScaleTo::create(kGunPulseSeconds, 1.0f))));
        }
    }
    eng::Node* cue = eng::Node::create();
    cue->addChild(eng::ColorLayer::create(kWaitVeil));
    eng::Sprite* glow = UiFactory::sprite(Res::lottery::s_golden_light_00, {0.5f, 0.5f}, kGunPosition);
    glow->setScale(kGlowScale);
    glow->runAction(UiFactory::foreverAnimation(Res::lottery::s_golden_light_0x, kLightFrameSeconds, kLightFrames, 0));
    cue->addChild(glow);
    // Order 0 keeps the veil and glow under the gun menu at 1; the finger goes above both at 2.
    addChild(cue, 0, kTagCue);
    // The finger's tip rests on the gun's corner at the finger's place; it
    // taps there and draws back and reaches again.
    eng::Node* fingerPlace = eng::Node::create();
    fingerPlace->setPosition(kWeaponFingerPosition);
    eng::Sprite* finger = UiFactory::tappingFinger({0.0f, 0.0f}, kWeaponFingerFrameSeconds);
    finger->setAnchorPoint({0.5f, 1.0f});
    finger->setScale(kWaitFingerScale);
    // The first move is (14, -14), away from the gun, and the second (-14, 14) brings it back, so
    // each 0.6 s cycle ends where it began and the finger does not drift.
    finger->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(kFingerReachSeconds, {-kFingerReach.x, -kFingerReach.y}),
                                  eng::MoveBy::create(kFingerReachSeconds, kFingerReach))));
    fingerPlace->addChild(finger);
    addChild(fingerPlace, kOverZOrder + 1, kTagEffect);
}

void HuoDeWuQiDialog::onItemGunSelected(eng::MenuItem* /*item*/) {
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    // Menu, finger and cue all go before the board appears, so the gun can be tapped just once and
    // no veil is left over the board.
    removeChildByTag(kTagGunMenu, true);
    removeChildByTag(kTagEffect, true);
    removeChildByTag(kTagCue, true);
    getBoard()->setVisible(true);
}
