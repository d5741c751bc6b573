/*
 * Runs a battle from the first touch to the result screen. It stacks field, HUD, gunner and dialog
 * layers, and hands the work on to helpers such as gunner, bombs, hud and rewards, whose events
 * come back here. One finger at a time is followed through touchId and touchMode, and it aims and
 * fires or uses a bomb. Gold is taken per burst, rewards arrive as queued orders that open
 * dialogs, and opening a dialog pauses the field. gameOver and paused gate most of these paths.
 */
#include "game/battle/world/BaseGameWorld.h"

#include "game/battle/content/Bomb.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/sprites/BulletSprite.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/sprites/Wall.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/BattleHud.h"
#include "game/battle/world/BattleRewards.h"
#include "game/battle/world/BattleState.h"
#include "game/battle/world/CoinEffects.h"
#include "game/battle/world/ComboDisplay.h"
#include "game/battle/world/FinishedSprites.h"
#include "game/battle/world/Taunts.h"
#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/GameResultLayer.h"
#include "game/ui/dialogs/HuoDeWuQiDialog.h"
#include "game/ui/dialogs/PauseLayer.h"
#include "game/ui/dialogs/RenWuJiangLiDialog.h"
#include "game/ui/dialogs/TouchContinueLayer.h"

namespace {

// The layers are drawn in this order, so the gunner's layer lies over the HUD and dialogs cover
// everything else.
constexpr int kGameLayerZ = 0;
constexpr int kUiLayerZ = 1;
constexpr int kGameLayer2Z = 2;
constexpr int kDialogLayerZ = 3;

const eng::Rect kWallBand{335.0f, 95.0f, 118.0f, 15.0f};

// The field.
const eng::Vec2 kComboPosition{590.0f, 451.0f};
constexpr int kComboZ = 13;
// Above the map and the bottom picture, both at 0, and below the shots at 6, so bullets are drawn
// over the wall.
constexpr int kWallZ = 4;
const eng::Vec2 kWallPosition{400.0f, 50.0f};
constexpr int kBulletZ = 6;

// The combo bonus picture.
const eng::Vec2 kComboGoldenPosition{580.0f, 395.0f};
constexpr float kComboGoldenSeconds = 1.5f;
constexpr float kComboGoldenRise = 50.0f;

// The coins of a reward shower fall one after another.
constexpr float kShowerCoinSeconds = 0.02f;

// The failure picture.
const eng::Vec2 kTransitionPosition{400.0f, 240.0f};
constexpr int kTransitionZ = 5;

// The files of the world's sound slots, in slot order.
std::vector<const char*> slotSounds() {
    // The position in this list is the slot number given to playSound, so inserting an entry in
    // the middle shifts the sounds after it.
    return {Res::sound::s_boss_light,  Res::sound::s_boss_bullet,  Res::sound::s_click,   Res::sound::s_boss_missile,
            Res::sound::s_zombie_dead, Res::sound::s_obstacle_hit, Res::sound::s_rocket2, Res::sound::s_rocket3};
}

// The battle's pictures that stay in the texture cache only for a battle.
const char* const kBattlePictures[] = {
    Res::game::s_nuclear_wave, Res::game::s_attack_area, Res::game::s_transition_fail, Res::text::s_golden100,
    Res::text::s_num_combo,    Res::text::s_critical,
};

}  // namespace

BaseGameWorld::BaseGameWorld(const char* name)
    : BaseUILayer(name, 0),
      sounds(slotSounds()),
      wounds(kSoundHelpShort, kSoundHelpLong),
      rewards([this](DataObj* order) { onCallbackOrder(order); }) {}

// Frees what the battle cached for the whole program: the static animations of gunner and bombs,
// the battle's textures and the sprite frames. Since these are shared, they go with the world and
// not with a single sprite.
BaseGameWorld::~BaseGameWorld() {
    PlayerSprite::releaseAllAnim();
    BombSprite::releaseAllAnim();
    eng::TextureCache& textures = eng::TextureCache::instance();
    for (const char* picture : kBattlePictures) textures.removeTextureForName(picture);
    for (const char* picture : Res::text::s_abuse_all) textures.removeTextureForName(picture);
    // Gives up the listener only if it is still this world; another object that has registered
    // since then keeps its place.
    if (manager()->getListener() == this) {
        manager()->setListener(nullptr, nullptr);
    }
    manager()->playMusic(Res::music::s_menu, true);
    eng::SpriteFrameCache::instance().removeAllSpriteFrames();
}

// The counters and flags are set before the layers are built, and the layers before rewards, which
// takes three of them. checkNextAbuse comes last and needs gameOver to be kRunning, or no taunt
// would be scheduled.
bool BaseGameWorld::init() {
    if (!BaseUILayer::init()) return false;
    sounds.newFrame();
    manager()->setListener(this, handlerOf(&BaseGameWorld::onGameManagerEvent));
    comboCount = 0;
    killNum = 0;
    battleGolden = 0;
    // -1 means that no finger is followed; the touch handlers and the HUD buttons all test for it.
    touchId = -1;
    touchMode = kTouchNone;
    gameOver = kRunning;
    paused = false;
    wallBand = kWallBand;
    scheduleUpdate();

    gameLayer = addLayer(kGameLayerZ);
    initGameLayer(gameLayer);
    uiLayer = addLayer(kUiLayerZ);
    initUiLayer(uiLayer);
    gameLayer2 = addLayer(kGameLayer2Z);
    initGameLayer2(gameLayer2);
    dialogLayer = addLayer(kDialogLayerZ);
    rewards.build(gameLayer, gameLayer2, dialogLayer);
    initDialogLayer(dialogLayer);
    checkNextAbuse();
    return true;
}

// ---------------------------------------------------------------- layers

eng::Layer* BaseGameWorld::addLayer(int zOrder) {
    eng::Layer* layer = eng::Layer::create();
    layer->setAnchorPoint({0.0f, 0.0f});
    // These layers share one origin, so a position in one can be used in another. chargeClip
    // relies on this when it places a coin effect in gameLayer at the gunner's x from gameLayer2.
    layer->setPosition(0.0f, 0.0f);
    addChild(layer, zOrder);
    return layer;
}

void BaseGameWorld::initGameLayer(eng::Layer* layer) {
    mapSprite = Utils::pictureSprite(Res::maps::s_map_07);
    mapSprite->setAnchorPoint({0.0f, 0.0f});
    layer->addChild(mapSprite, 0);

    comboNode = ComboDisplay::create(Res::text::s_kill);
    comboNode->setPosition(kComboPosition);
    layer->addChild(comboNode, kComboZ);

    eng::Sprite* bottom = Utils::pictureSprite(Res::ui::s_game_bottom);
    bottom->setAnchorPoint({0.0f, 0.0f});
    // At the same depth as the map but added later, so it is drawn over it.
    layer->addChild(bottom, 0);

    wallSprite = WallSprite::create(Wall::getWall(0));
    wallSprite->setPosition(kWallPosition);
    layer->addChild(wallSprite, kWallZ);

    // The shots fly in a layer of their own at their depth: one put on the
    // field then only goes last there, where it would make the field, with
    // the combo display above the shots, sort its thousands of children
    // again.
    projectileLayer = eng::Layer::create();
    // Same origin as the field, so that moving the shots into their own layer leaves their
    // coordinates unchanged.
    projectileLayer->setAnchorPoint({0.0f, 0.0f});
    projectileLayer->setPosition(0.0f, 0.0f);
    layer->addChild(projectileLayer, kBulletZ);

    bombs.build(layer, this, handlerOf(&BaseGameWorld::onBombButtonEvent));
    comboCount = 0;
}

void BaseGameWorld::initUiLayer(eng::Layer* layer) {
    auto answer = [this](void (BaseGameWorld::*handler)(eng::MenuItem*)) {
        return [this, handler](eng::MenuItem* sender) { (this->*handler)(sender); };
    };
    // The callbacks are matched by position: pause, weapon change, left, right.
    hud.build(
        layer, {answer(&BaseGameWorld::onItemPauseSelected), answer(&BaseGameWorld::onItemWeaponChangeSelected),
                answer(&BaseGameWorld::onItemWeaponLeftSelected), answer(&BaseGameWorld::onItemWeaponRightSelected)});
    uiRefreshGolden();
}

void BaseGameWorld::initGameLayer2(eng::Layer* layer) {
    gunner.build(layer, this, handlerOf(&BaseGameWorld::onHeroEvent));
    wounds.build(layer);
}

// Adds nothing. hasDialog counts the children of this layer, so a permanent child here would pass
// for an open dialog and keep the touch-to-continue overlay from appearing in the background
// handler.
void BaseGameWorld::initDialogLayer(eng::Layer*) {}

// ---------------------------------------------------------------- showing

void BaseGameWorld::onBeforeShow() {
    if (Weapon* inHand = gunner.takeUpWeapons()) changeWeapon(inHand);
    // onItemWeaponChangeSelected left this overlay deaf to taps while the weapons screen was
    // opening. From now on a tap can resume the battle, which stays paused until then.
    if (auto* overlay = dynamic_cast<TouchContinueLayer*>(dialogLayer->getChildByTag(kTagTouchContinue))) {
        overlay->setTapEnabled(true);
    }
    bombs.refreshCounts();
    // A gun bought on the weapons screen opened from the battle spent gold
    // the gold box has not seen yet.
    uiRefreshGolden();
}

void BaseGameWorld::onAfterShow() { setTouchEnabled(true); }

void BaseGameWorld::onBeforeHide() { setTouchEnabled(false); }

// The frame is counted by drawing and not by update, so newFrame is still called while the world's
// scheduler is paused.
void BaseGameWorld::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToOutput, bool parentMoved) {
    sounds.newFrame();
    wounds.newFrame();
    BaseUILayer::visit(renderer, parentToOutput, parentMoved);
}

// Stretches the height past full size and back, then holds: 0.7 + 0.1 + 0.1 + 2.5 = 3.4 seconds in
// all. The width stays at 1, and the caller sets the starting height.
eng::FiniteTimeAction* BaseGameWorld::transitionPopIn() {
    return eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.0f, 1.15f), eng::DelayTime::create(0.1f),
                                 eng::ScaleTo::create(0.1f, 1.0f, 1.0f), eng::DelayTime::create(2.5f));
}

bool BaseGameWorld::hasDialog() const { return !dialogLayer->children().empty(); }

// ---------------------------------------------------------------- the road of a touch

eng::Vec2 BaseGameWorld::worldPoint(const eng::Touch& touch) const { return convertToNodeSpace(touch.location); }

// Follows the first finger down and ignores others until it is let go. The answer is true even for
// an ignored touch. The bomb buttons are tested first, and a touch anywhere else aims and fires.
bool BaseGameWorld::onTouchBegan(const eng::Touch& touch) {
    if (gameOver != kRunning || touchId != -1) return true;
    touchId = touch.id;
    const eng::Vec2 point = worldPoint(touch);
    if (Utils::isPointInNode(point, bombs.rocketButton())) {
        beginTouchOnButton(touch, bombs.rocketButton(), Bomb::kRocket, kTouchRocket);
    } else if (Utils::isPointInNode(point, bombs.nuclearButton())) {
        beginTouchOnButton(touch, bombs.nuclearButton(), Bomb::kNuclear, kTouchNuclear);
    } else {
        touchMode = kTouchFire;
        // Aim before startFire, so that the first bullet already flies towards the touch.
        changePlayerAngle(point);
        const Weapon* weapon = gunner.weaponInHand();
        // An empty hand counts as free. This checks only that the first burst can be paid for;
        // chargeClip takes the gold.
        const int cost = weapon != nullptr ? weapon->getCost() : 0;
        if (manager()->getGolden() < cost) {
            manager()->playSound(Res::sound::s_click, false);
            // Forgetting the finger means that its later moves and its lift are ignored, and that
            // a new press is accepted.
            touchId = -1;
        } else {
            gunner.sprite()->startFire();
        }
    }
    return true;
}

// The touch must already be the followed one, because with no bombs left it is dropped through
// onTouchCancelled, which ignores other ids.
void BaseGameWorld::beginTouchOnButton(const eng::Touch& touch, BombButton* button, int bombType, int mode) {
    if (Bomb::getBomb(bombType)->getCount() <= 0) {
        onTouchCancelled(touch);
        return;
    }
    // A button still cooling down follows the touch and does nothing with it.
    if (button->isReady()) touchMode = mode;
}

void BaseGameWorld::onTouchMoved(const eng::Touch& touch) {
    if (touch.id != touchId || gameOver != kRunning) return;
    switch (touchMode) {
        case kTouchFire: onTouchMovePlayer(touch); break;
        case kTouchRocket: onTouchMoveBomb(touch); break;
        case kTouchNuclear: onTouchMoveNuclear(touch); break;
        default: break;
    }
}

void BaseGameWorld::onTouchEnded(const eng::Touch& touch) {
    if (touch.id != touchId || gameOver != kRunning) return;
    const int mode = touchMode;
    // Cleared before the handler runs. If a reward order comes back during the handler and calls
    // cancelTouchTarget, it finds no mode left to undo.
    touchMode = kTouchNone;
    switch (mode) {
        case kTouchRocket: onTouchEndedBomb(touch); break;
        case kTouchNuclear: onTouchEndedNuclear(touch); break;
        case kTouchFire: stopFire(); break;
        default: break;
    }
    touchId = -1;
}

// Unlike a lifted finger, a cancelled one is still handled after the battle is over. A nuclear
// touch needs no undoing, since it acts only on the lift.
void BaseGameWorld::onTouchCancelled(const eng::Touch& touch) {
    if (touch.id != touchId) return;
    const int mode = touchMode;
    touchMode = kTouchNone;
    if (mode == kTouchRocket) onTouchCancelBomb(touch);
    if (mode == kTouchFire) stopFire();
    touchId = -1;
}

// Ends the followed touch without an event from the finger, for dialogs and for the move to the
// background. The finger's later events no longer match touchId and are dropped.
void BaseGameWorld::cancelTouchTarget() {
    if (touchId == -1) return;
    const int mode = touchMode;
    touchMode = kTouchNone;
    if (mode == kTouchRocket) bombs.attackArea()->setVisible(false);
    if (mode == kTouchFire) stopFire();
    touchId = -1;
}

void BaseGameWorld::onTouchMovePlayer(const eng::Touch& touch) { changePlayerAngle(worldPoint(touch)); }

// Dragging does nothing by itself here; onTouchEndedBomb throws the rocket only if the attack area
// is visible when the finger lifts.
void BaseGameWorld::onTouchMoveBomb(const eng::Touch&) {}

void BaseGameWorld::onTouchMoveNuclear(const eng::Touch&) {}

void BaseGameWorld::changePlayerAngle(const eng::Vec2& point) { gunner.aimAt(point); }

void BaseGameWorld::onTouchEndedBomb(const eng::Touch& touch) {
    // Lifted over the button: the drag is given up.
    if (!bombs.attackArea()->isVisible()) return;
    bombs.rocketButton()->attack(worldPoint(touch));
    bombs.attackArea()->setVisible(false);
    // diffRocketUseNum runs while the arguments are evaluated, so this use is counted before
    // launchedBomb starts. The new count is saved afterwards.
    launchedBomb(bombs.rocketButton(), Bomb::kRocket, GameManager::RocketTaskDone, manager()->diffRocketUseNum(1),
                 GameManager::kRocketGoal, GameManager::TaskRocket30);
    manager()->saveRocketUseNum();
}

void BaseGameWorld::onTouchEndedNuclear(const eng::Touch& touch) {
    const eng::Vec2 point = worldPoint(touch);
    // The reverse of the rocket: the finger must lift over the button, and sliding off it gives
    // the bomb up.
    if (!Utils::isPointInNode(point, bombs.nuclearButton())) return;
    bombs.nuclearButton()->attack(point);
    launchedBomb(bombs.nuclearButton(), Bomb::kNuclear, GameManager::NuclearTaskDone, manager()->diffNuclearUseNum(1),
                 GameManager::kNuclearGoal, GameManager::TaskNuclear20);
    manager()->saveNuclearUseNum();
}

void BaseGameWorld::launchedBomb(BombButton* button, int bombType, GameManager::ValDayInt taskFlag, int used,
                                 int goal, GameManager::DailyTask task) {
    // spend takes the bomb and answers whether this use earns the daily task's reward, which is
    // then queued and not shown directly.
    if (bombs.spend(button, bombType, taskFlag, used, goal)) queueTaskReward(task);
    playBombSound();
}

void BaseGameWorld::onTouchCancelBomb(const eng::Touch&) { bombs.attackArea()->setVisible(false); }

void BaseGameWorld::stopFire() {
    // A combo lasts for one hold of the trigger, so letting go, a cancelled touch or running out
    // of gold starts the count again.
    comboCount = 0;
    gunner.sprite()->stopFire();
}

// ---------------------------------------------------------------- firing

void BaseGameWorld::onHeroEvent(const Event& event) {
    switch (event.id) {
        // The start and each later cycle are charged alike: with a gun that costs 5, one start and
        // two cycles take 15 gold.
        case PlayerSprite::kEventFireStart:
        case PlayerSprite::kEventFireCycle: chargeClip(); break;
        case PlayerSprite::kEventFireEnd: gunner.endGunfireSound(); break;
        case PlayerSprite::kEventBullet: addSpriteNormalBullet(static_cast<BulletSprite*>(event.data)); break;
        default: break;
    }
}

// Takes the price of one burst and starts its sound. A free gun skips the gold and goes straight
// to the sound; with no gun in hand nothing happens.
void BaseGameWorld::chargeClip() {
    const Weapon* weapon = gunner.weaponInHand();
    if (weapon == nullptr) return;
    if (weapon->getCost() > 0) {
        // Gold can run out during a hold. With 10 gold and a cost of 4 the bursts are paid at 10
        // and at 6, and at 2 the fire stops. The finger is still followed and can aim, but only a
        // new press fires again.
        if (manager()->getGolden() < weapon->getCost()) {
            playSound(kSoundClick, false);
            stopFire();
            return;
        }
        manager()->diffGolden(-weapon->getCost());
        manager()->saveGolden();
        uiRefreshGolden();
        CoinEffects::gunCost(gameLayer, gunner.sprite()->position().x, weapon->getCost());
    }
    gunner.startGunfireSound();
}

void BaseGameWorld::addSpriteNormalBullet(BulletSprite* bullet) {
    if (bullet == nullptr) return;
    gunner.aimBullet(bullet);
    putBullet(bullet);
}

// A bullet is held twice, as a child of the layer for drawing and in the list for updates.
// removeFinishedBullets is given both, so that the two stay in step.
void BaseGameWorld::putBullet(BulletSprite* bullet) {
    projectileLayer->addChild(bullet);
    bullets.emplace_back(bullet);
}

// Goes by index and not by iterator, because a bullet put on the field during the loop may grow
// the list and invalidate iterators.
void BaseGameWorld::updateBullets(float dt) {
    // Bullets leave the list only in removeFinishedBullets; one put on the
    // field meanwhile flies from the next frame on.
    for (std::size_t i = 0, count = bullets.size(); i < count; ++i) bullets[i]->updateFrame(dt, this);
}

void BaseGameWorld::removeFinishedBullets() { removeFinishedSprites(bullets, projectileLayer, this); }

// ---------------------------------------------------------------- bombs

void BaseGameWorld::onBombButtonEvent(const Event& event) {
    if (event.id != BombButton::kEventBombCreated || event.data == nullptr) return;
    // From here on the bomb reports to onBombEvent, which shakes the ground on landing and leaves
    // the damage to a separate harm event.
    bombs.put(static_cast<BombSprite*>(event.data), this, handlerOf(&BaseGameWorld::onBombEvent));
}

void BaseGameWorld::onBombEvent(const Event& event) {
    if (event.id == BombSprite::kEventLanded) shakeGround();
    if (event.id == BombSprite::kEventHarm) bombHarm(static_cast<BombSprite*>(static_cast<BaseSprite*>(event.sender)));
}

void BaseGameWorld::shakeGround() { bombs.shake(mapSprite); }

void BaseGameWorld::playBombSound() { bombs.playSound(uiLayer); }

// ---------------------------------------------------------------- sounds, wall, combos

int BaseGameWorld::playSound(int slot, bool loop) { return sounds.play(slot, loop); }

// The blow comes first, because uiRefreshBlood reads the hit points that it leaves. With 30 left,
// a blow of 50 shows 0. The blink and the cry follow even when the wall is already down.
void BaseGameWorld::wallHurt(int damage) {
    wallSprite->beattack(damage);
    bloodScreenBlink();
    uiRefreshBlood();
    playHelpSound();
}

void BaseGameWorld::bloodScreenBlink() { wounds.blink(); }

void BaseGameWorld::playHelpSound() { wounds.cry(sounds, uiLayer); }

void BaseGameWorld::uiRefreshGolden() { hud.showGold(manager()->getGolden()); }

void BaseGameWorld::uiRefreshBlood() {
    hud.showWallBlood(wallSprite->getHpLeft(), wallSprite->getWall()->getHp());
}

void BaseGameWorld::showCombo() { comboNode->show(comboCount); }

void BaseGameWorld::addSpriteComboGolden(int) {
    eng::Sprite* bonus = Utils::placedPicture(gameLayer, Res::text::s_golden100, kComboGoldenPosition, kComboZ);
    bonus->runAction(eng::Sequence::create(eng::Spawn::create(eng::MoveBy::create(kComboGoldenSeconds, {0.0f, kComboGoldenRise}),
                                                              eng::FadeOut::create(kComboGoldenSeconds)),
                                           RemoveSelf::create(true)));
}

void BaseGameWorld::addSpriteEnemyGolden(const eng::Vec2& point, int gold) {
    CoinEffects::enemyGolden(gameLayer, gameLayer2, point, gold);
}

void BaseGameWorld::addSpriteGolden(const eng::Vec2& point) { CoinEffects::coinToGoldBox(gameLayer2, point); }

// ---------------------------------------------------------------- taunts

void BaseGameWorld::checkNextAbuse() {
    if (gameOver != kRunning) return;
    scheduleOnce(&BaseGameWorld::onAddSpriteAbuse, static_cast<float>(Taunts::nextDelay()));
}

void BaseGameWorld::onAddSpriteAbuse(float) {
    // Tested again because the battle may have ended during the delay.
    if (gameOver != kRunning) return;
    addSpriteAbuse();
}

void BaseGameWorld::addSpriteAbuse() {
    // The next delay is scheduled only from this callback, which keeps the chain of taunts going
    // until gameOver leaves kRunning.
    Taunts::show(gameLayer2, [this] { checkNextAbuse(); });
}

// ---------------------------------------------------------------- weapons

void BaseGameWorld::changeWeapon(Weapon* weapon) {
    // Null leaves both the gun in hand and its HUD picture alone; otherwise the two change
    // together.
    if (weapon == nullptr) return;
    gunner.hold(weapon);
    hud.showWeapon(weapon->getHudPicture());
}

// HUD buttons are refused while a finger is followed, so the arrows cannot swap the gun in the
// middle of a burst.
bool BaseGameWorld::acceptsHudItem() const { return touchId == -1 && gameOver == kRunning; }

void BaseGameWorld::onItemWeaponRightSelected(eng::MenuItem*) { switchWeapon(1); }

void BaseGameWorld::onItemWeaponLeftSelected(eng::MenuItem*) { switchWeapon(-1); }

void BaseGameWorld::switchWeapon(int step) {
    if (!acceptsHudItem()) return;
    manager()->playSound(Res::sound::s_click, false);
    // The click has already sounded, even when switchBy has no other gun to give.
    if (Weapon* next = gunner.switchBy(step)) changeWeapon(next);
}

void BaseGameWorld::onItemWeaponChangeSelected(eng::MenuItem*) {
    if (!acceptsHudItem()) return;
    manager()->playSound(Res::sound::s_click, false);
    showLayerTouchContinue();
    if (auto* overlay = dynamic_cast<TouchContinueLayer*>(dialogLayer->getChildByTag(kTagTouchContinue))) {
        // Stays deaf until onBeforeShow, so that a tap during the change of screens cannot resume
        // the battle.
        overlay->setTapEnabled(false);
    }
    sendEvent(kEventChangeWeapons);
}

// ---------------------------------------------------------------- pause and the background

void BaseGameWorld::showLayerTouchContinue() {
    // The pause comes before the overlay, and the tag set below is what resumeGameIfPaused looks
    // for when it refuses to resume.
    pauseGameIfNotPaused();
    TouchContinueLayer* overlay = TouchContinueLayer::create();
    overlay->setTag(kTagTouchContinue);
    overlay->setListener(this, handlerOf(&BaseGameWorld::onTouchContinueLayerEvent));
    overlay->showAt(dialogLayer, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void BaseGameWorld::onTouchContinueLayerEvent(const Event& event) {
    if (event.id == TouchContinueLayer::kEventTouched) resumeGameIfPaused();
}

void BaseGameWorld::onGameManagerEvent(const Event& event) {
    if (event.id != GameManager::kEventBackground) return;
    cancelTouchTarget();
    // An open dialog, including an earlier overlay, is enough, so overlays do not pile up. The
    // touch is dropped in any case, even after the battle is over.
    if (gameOver == kRunning && !hasDialog()) showLayerTouchContinue();
}

void BaseGameWorld::onItemPauseSelected(eng::MenuItem*) {
    if (!acceptsHudItem()) return;
    pauseGameIfNotPaused();
    PauseLayer* pause = PauseLayer::create();
    pause->setTag(kTagPause);
    pause->setListener(this, handlerOf(&BaseGameWorld::onPauseLayerEvent));
    pause->showAt(dialogLayer, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void BaseGameWorld::onPauseLayerEvent(const Event& event) {
    manager()->playSound(Res::sound::s_click, false);
    switch (event.id) {
        case PauseLayer::kEventContinue: resumeGameIfPaused(); break;
        case PauseLayer::kEventRetry: sendEvent(kEventRetry); break;
        case PauseLayer::kEventExit: sendEvent(kEventBack); break;
        default: break;
    }
}

// The flag keeps pauses from nesting: two pauses are undone by one resume. The HUD and dialog
// layers are not paused here, so a dialog can still animate and answer.
void BaseGameWorld::pauseGameIfNotPaused() {
    if (paused) return;
    paused = true;
    gunner.stopGunfireSound();
    Utils::pauseNode(gameLayer, true);
    Utils::pauseNode(gameLayer2, true);
    pauseSchedulerAndActions();
}

void BaseGameWorld::resumeGameIfPaused() {
    // The overlay wins over other reasons to resume. It must therefore have left dialogLayer
    // before its touched event arrives, or that event resumes nothing.
    if (dialogLayer->getChildByTag(kTagTouchContinue) != nullptr || !paused) return;
    paused = false;
    Utils::resumeNode(gameLayer, true);
    Utils::resumeNode(gameLayer2, true);
    resumeSchedulerAndActions();
}

// ---------------------------------------------------------------- the order queue

void BaseGameWorld::queueOrder(DataObj* order) { rewards.queue().add(order); }

void BaseGameWorld::checkTodoStack1() { rewards.queue().checkTodoStack1(); }

void BaseGameWorld::checkTodoStack1HasNext() { rewards.queue().checkTodoStack1HasNext(); }

void BaseGameWorld::onCallbackOrder(DataObj* order) {
    // The touch is dropped first, because a finger held down when the dialog opens would otherwise
    // go on firing. The order's data is the daily task for one type and the weapon type for the
    // other.
    switch (order->getType()) {
        case DataObj::kTypeTaskReward:
            cancelTouchTarget();
            showLayerRenWuJiangLi(order->getData());
            pauseGameIfNotPaused();
            break;
        case DataObj::kTypeWeaponReward:
            cancelTouchTarget();
            showLayerHuoDeWuQi(order->getData());
            pauseGameIfNotPaused();
            break;
        default: onCallbackOrderOther(order); break;
    }
}

// Orders of other types are ignored here.
void BaseGameWorld::onCallbackOrderOther(DataObj*) {}

// ---------------------------------------------------------------- rewards

void BaseGameWorld::showLayerRenWuJiangLi(int dailyTask) {
    rewards.showTaskBoard(dailyTask, this, handlerOf(&BaseGameWorld::onLayerEventRenWuJiangLi));
}

void BaseGameWorld::onLayerEventRenWuJiangLi(const Event& event) {
    // Both answers close the matter in the same way, and the reward is paid for either one.
    if (event.id != RenWuJiangLiDialog::kEventPositive && event.id != RenWuJiangLiDialog::kEventNegative) return;
    earnRewardGold(rewards.taskGold());
    taskFinish(static_cast<GameManager::DailyTask>(rewards.task()));
    checkTodoStack1HasNext();
    resumeGameIfPaused();
}

void BaseGameWorld::showLayerHuoDeWuQi(int weaponType) {
    rewards.showGunBoard(weaponType, this, handlerOf(&BaseGameWorld::onLayerEventHuoDeWuQi));
}

void BaseGameWorld::onLayerEventHuoDeWuQi(const Event& event) {
    if (event.id != HuoDeWuQiDialog::kEventPositive && event.id != HuoDeWuQiDialog::kEventNegative) return;
    // The gun, its place in hand and the reward's gold go into one commit,
    // so a game killed here has either all of the reward or none of it.
    if (Weapon* won = Weapon::getWeapon(rewards.droppedWeapon())) {
        won->setLocked(false);
        won->write();
        // Added to the gunner's guns before changeWeapon puts it in hand.
        gunner.addWon(won);
        changeWeapon(won);
        Weapon::writeUsedWeapon(won);
    }
    earnRewardGold(BattleRewards::kGunRewardGold);
    showNiuGolden();
    // Resume before asking for the next order: if one comes back at once, its own pause then
    // holds.
    resumeGameIfPaused();
    checkTodoStack1HasNext();
}

// battleGolden counts earnings for the result screen, while the manager holds the purse. Earning
// 100 and then firing away 40 leaves battleGolden 100 higher but the purse only 60 higher, since
// chargeClip takes from the purse alone.
void BaseGameWorld::earnRewardGold(int gold) {
    battleGolden += gold;
    manager()->diffGolden(gold);
    manager()->saveGolden();
    uiRefreshGolden();
}

void BaseGameWorld::taskFinish(GameManager::DailyTask task) {
    addSpriteNiu(task);
    showNiuGolden();
}

void BaseGameWorld::addSpriteNiu(GameManager::DailyTask task) { rewards.showBanner(task); }

void BaseGameWorld::showNiuGolden() {
    rewards.startShower();
    // Runs on the world's scheduler, so the coins wait while the battle is paused. onNiuGoldenNext
    // ends the schedule itself once no coin is left.
    schedule(&BaseGameWorld::onNiuGoldenNext, kShowerCoinSeconds);
}

void BaseGameWorld::onNiuGoldenNext(float) {
    if (!rewards.nextShowerCoin()) unschedule(&BaseGameWorld::onNiuGoldenNext);
}

// ---------------------------------------------------------------- defeat

void BaseGameWorld::showTransitionFail() {
    manager()->playSound(Res::sound::s_fail, false);
    eng::Sprite* picture =
        Utils::placedPicture(gameLayer2, Res::game::s_transition_fail, kTransitionPosition, kTransitionZ);
    // transitionPopIn stretches the height from wherever it stands, so it must start at 0 for the
    // picture to unfold.
    picture->setScaleY(0.0f);
    // The result screen opens after the 3.4 seconds of the pop-in, and only then is the picture
    // removed.
    picture->runAction(eng::Sequence::create(transitionPopIn(), eng::CallFunc::create([this] { showLayerFail(); }),
                                             RemoveSelf::create(true)));
}

void BaseGameWorld::showLayerFail() {
    GameResultLayer::Builder builder;
    builder.isFail = true;
    GameResultLayer* result = builder.create();
    result->setTag(kTagResult);
    result->setListener(this, handlerOf(&BaseGameWorld::onLayerFailEvent));
    result->setKillNum(killNum);
    result->setGolden(battleGolden);
    result->setMedalCount(0);
    result->showAt(dialogLayer, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void BaseGameWorld::onLayerFailEvent(const Event& event) {
    // Retry and back are passed on as events of this world; its listener has to replace or close
    // it.
    if (event.id == GameResultLayer::kEventRetry) sendEvent(kEventRetry);
    if (event.id == GameResultLayer::kEventBack) sendEvent(kEventBack);
}

// ---------------------------------------------------------------- the view

void BaseGameWorld::addTappableButtons(const eng::Node* node, std::vector<eng::Rect>& buttons) {
    for (const eng::Node* child : node->children()) {
        const auto* item = dynamic_cast<const eng::MenuItem*>(child);
        // An item directly inside a disabled menu does not count, while one under any other node
        // is judged by its own state. The search goes on below each child, so nested buttons are
        // found too.
        const auto* menu = dynamic_cast<const eng::Menu*>(node);
        if (item != nullptr && item->isEnabled() && (menu == nullptr || menu->isEnabled()) &&
            Utils::isVisibleInNodeTree(item)) {
            buttons.push_back(item->worldBoundingBox());
        }
        addTappableButtons(child, buttons);
    }
}

// Fills a snapshot without changing the battle. The dialog tags, and the buttons of the top
// dialog, are appended, so the caller should pass a fresh state.
void BaseGameWorld::describe(BattleState& state) const {
    state.gameOver = gameOver;
    state.killNum = killNum;
    state.wallHp = wallSprite->getHpLeft();
    state.wallHpMax = wallSprite->getWall()->getHp();
    state.battleGolden = battleGolden;
    state.paused = paused;
    gunner.describe(state);
    state.touchFollowed = touchId != -1;
    for (const eng::Node* dialog : dialogLayer->children()) state.dialogs.push_back(dialog->tag());
    // Only the last dialog is searched, as it is the one on top. The check is needed because
    // back() is undefined on an empty list.
    if (hasDialog()) addTappableButtons(dialogLayer->children().back(), state.dialogButtons);
    if (const auto* result = dynamic_cast<const GameResultLayer*>(dialogLayer->getChildByTag(kTagResult))) {
        state.medals = result->getMedalCount();
    }
    bombs.describe(state);
}
