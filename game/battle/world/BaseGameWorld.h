#pragma once

#include <optional>
#include <vector>

#include "game/battle/sprites/IGameWorld.h"
#include "game/battle/world/BattleBombs.h"
#include "game/battle/world/BattleGunner.h"
#include "game/battle/world/BattleHud.h"
#include "game/battle/world/FrameSounds.h"
#include "game/battle/world/RewardFlow.h"
#include "game/battle/world/WallWounds.h"
#include "game/core/GameManager.h"
#include "game/core/IEventListener.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"
#include "game/ui/framework/BaseUILayer.h"

class BombButton;
class BombSprite;
class BulletSprite;
class ComboDisplay;
class PlayerSprite;
class WallSprite;
class Weapon;
struct BattleState;

namespace eng {
class FiniteTimeAction;
class Layer;
class ProgressTimer;
class Sprite;
}  // namespace eng

// The layer a battle is played on, shared by the level battles and the
// endless battle. It owns the four child layers (field, HUD, gunner and
// effects, dialogs) and the wall, and follows one touch at a time to aim
// and fire, drag a rocket or launch a nuclear bomb. Its parts do the rest:
// BattleGunner aims, places the bullets and switches the guns, BattleBombs
// keeps the bomb buttons and the falling bombs, RewardFlow queues the
// reward boards and the victory, BattleHud shows the gold, blood and gun,
// FrameSounds plays the sound slots once a frame, WallWounds flashes the
// screen's edges and cries for help when the wall is hit, Taunts draws the
// zombies' taunts. The world charges every clip in gold, counts the gold,
// kills and combos, times the taunts, pauses, and runs the defeat; the
// derived battle supplies the per-frame update and what an exploding bomb
// does.
class BaseGameWorld : public BaseUILayer, public IEventListener, public IGameWorld {
public:
    // Events to the owner.
    static constexpr int kEventRetry = 0;
    static constexpr int kEventNextLevel = 1;
    static constexpr int kEventBack = 2;
    static constexpr int kEventChangeWeapons = 3;

    // Tags of the dialogs in the dialog layer.
    static constexpr int kTagTouchContinue = 0;
    static constexpr int kTagPause = 1;
    static constexpr int kTagResult = 5;
    static constexpr int kTagGuideWeapons = 8;
    static constexpr int kTagGuideRocket = 9;
    static constexpr int kTagGuideNuclear = 10;
    static constexpr int kTagWinTouch = 11;

    // What the followed touch does.
    enum TouchMode { kTouchNone = 0, kTouchRocket = 1, kTouchNuclear = 2, kTouchFire = 3 };
    enum GameOver { kRunning = 0, kWon = 1, kLost = 2 };

    // The world's sound slots, each played at most once a drawn frame.
    enum SoundSlot {
        kSoundBossLight,
        kSoundBossBullet,
        kSoundClick,
        kSoundBossMissile,
        kSoundZombieDead,
        kSoundObstacleHit,
        kSoundHelpShort,
        kSoundHelpLong,
        kSoundSlots
    };

    ~BaseGameWorld() override;

    bool init() override;

    float getLeft() const override { return -20.0f; }
    float getTop() const override { return 500.0f; }
    float getRight() const override { return 820.0f; }
    float getBottom() const override { return -20.0f; }
    PlayerSprite* getPlayer() const override { return nullptr; }
    std::optional<eng::Vec2> getBulletPos() const override { return std::nullopt; }

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    virtual void onTouchMovePlayer(const eng::Touch& touch);
    virtual void onTouchMoveBomb(const eng::Touch& touch);
    virtual void onTouchMoveNuclear(const eng::Touch& touch);
    virtual void onTouchEndedBomb(const eng::Touch& touch);
    virtual void onTouchEndedNuclear(const eng::Touch& touch);
    virtual void onTouchCancelBomb(const eng::Touch& touch);
    virtual void onCallbackOrderOther(DataObj* order);
    virtual void initGameLayer(eng::Layer* layer);
    virtual void initUiLayer(eng::Layer* layer);
    virtual void initGameLayer2(eng::Layer* layer);
    virtual void initDialogLayer(eng::Layer* layer);
    virtual void bombHarm(BombSprite* bomb) = 0;
    virtual void pauseGameIfNotPaused();
    virtual void resumeGameIfPaused();

    // What a player or a report may know of the battle; the derived battles
    // add their own.
    virtual void describe(BattleState& state) const;

    int playSound(int slot, bool loop);
    void wallHurt(int damage);
    void uiRefreshGolden();
    void uiRefreshBlood();
    void showCombo();
    void addSpriteComboGolden(int gold);
    void cancelTouchTarget();
    void stopFire();
    void queueOrder(DataObj* order);
    void checkTodoStack1();
    void checkTodoStack1HasNext();
    void showTransitionFail();
    void showLayerFail();
    void showLayerTouchContinue();
    void taskFinish(GameManager::DailyTask task);
    void showNiuGolden();
    void changeWeapon(Weapon* weapon);
    void changePlayerAngle(const eng::Vec2& point);
    void shakeGround();
    void playBombSound();
    void playHelpSound();
    void addSpriteEnemyGolden(const eng::Vec2& point, int gold);
    void addSpriteGolden(const eng::Vec2& point);

    void onHeroEvent(const Event& event);
    void onBombButtonEvent(const Event& event);
    void onBombEvent(const Event& event);
    void onGameManagerEvent(const Event& event);
    void onPauseLayerEvent(const Event& event);
    void onTouchContinueLayerEvent(const Event& event);
    void onLayerFailEvent(const Event& event);
    void onLayerEventRenWuJiangLi(const Event& event);
    void onLayerEventHuoDeWuQi(const Event& event);

    void onItemPauseSelected(eng::MenuItem* item);
    void onItemWeaponChangeSelected(eng::MenuItem* item);
    void onItemWeaponLeftSelected(eng::MenuItem* item);
    void onItemWeaponRightSelected(eng::MenuItem* item);

    // A dialog the world has open, the touch-to-continue overlay included.
    bool hasDialog() const;
    // Puts a bullet in flight where it stands on the field.
    void putBullet(BulletSprite* bullet);
    // Where a battle is taken up: the kills in a row so far, and whether it
    // is still running.
    void setComboCount(int count) { comboCount = count; }
    void setGameOver(GameOver state) { gameOver = state; }

    // What the battle holds and where it stands, for its owner, the tests
    // and the report; the battle alone changes it.
    eng::Layer* getGameLayer() const { return gameLayer; }
    // In the game layer, where the gunner's bullets and the bosses' shots
    // fly, in the order they were put there.
    eng::Layer* getProjectileLayer() const { return projectileLayer; }
    eng::ProgressTimer* getBloodProgress() const { return hud.bloodBar(); }
    WallSprite* getWallSprite() const { return wallSprite; }
    eng::Sprite* getAttackArea() const { return bombs.attackArea(); }
    BombButton* getRocketButton() const { return bombs.rocketButton(); }
    BombButton* getNuclearButton() const { return bombs.nuclearButton(); }
    eng::Sprite* getWeaponIcon() const { return hud.weaponSprite(); }
    int getBombSoundId() const { return bombs.soundId(); }
    int getComboCount() const { return comboCount; }
    ComboDisplay* getComboNode() const { return comboNode; }
    eng::Layer* getUiLayer() const { return uiLayer; }
    int getBattleGolden() const { return battleGolden; }
    int getKillNum() const { return killNum; }
    eng::Layer* getGameLayer2() const { return gameLayer2; }
    PlayerSprite* getPlayerSprite() const { return gunner.sprite(); }
    eng::Vec2 getBulletStart() const { return gunner.muzzle(); }
    eng::Layer* getDialogLayer() const { return dialogLayer; }
    int getGameOver() const { return gameOver; }
    const std::vector<Weapon*>& getWeapons() const { return gunner.weapons(); }
    int getWeaponIndex() const { return gunner.weaponIndex(); }
    int getNiuGoldenLeft() const { return rewards.showerCoinsLeft(); }
    bool isPaused() const { return paused; }
    const OrderQueue& getOrders() const { return rewards.queue(); }
    const std::vector<eng::Ref<BulletSprite>>& getBullets() const { return bullets; }
    int getTouchMode() const { return touchMode; }
    int getTouchId() const { return touchId; }

protected:
    BaseGameWorld(const char* name);

    static GameManager* manager() { return GameManager::sharedInstance(); }

    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToOutput, bool parentMoved) override;

    void onBeforeShow() override;
    void onAfterShow() override;
    void onBeforeHide() override;

    // Turns a touch into the world's space.
    eng::Vec2 worldPoint(const eng::Touch& touch) const;
    // The pop-in and stay of the victory and failure pictures.
    static eng::FiniteTimeAction* transitionPopIn();

    // What the derived battles change as they play: the battlefield's
    // picture, the HUD, the gold and kills of this battle, the run of kills.
    eng::Sprite* getMapSprite() const { return mapSprite; }
    BattleHud& battleHud() { return hud; }
    const eng::Rect& getWallBand() const { return wallBand; }
    void addBattleGolden(int gold) { battleGolden += gold; }
    void addKill() { killNum += 1; }
    void addComboKill() { comboCount += 1; }

    // Each frame: the gunner's bullets and the bombs move, and those that
    // are over leave the field.
    void updateBullets(float dt);
    void updateBombs(float dt) { bombs.updateFrame(dt, this); }
    void removeFinishedBullets();
    void removeFinishedBombs() { bombs.removeFinished(this); }

    void queueTaskReward(GameManager::DailyTask task) { rewards.queueTaskReward(task); }
    void queueGunReward(int weaponType) { rewards.queueGunReward(weaponType); }

private:
    eng::Sprite* mapSprite = nullptr;
    eng::Layer* gameLayer = nullptr;
    eng::Layer* projectileLayer = nullptr;
    eng::Rect wallBand;
    WallSprite* wallSprite = nullptr;
    int comboCount = 0;
    ComboDisplay* comboNode = nullptr;
    eng::Layer* uiLayer = nullptr;
    BattleHud hud;
    int battleGolden = 0;
    int killNum = 0;
    eng::Layer* gameLayer2 = nullptr;
    eng::Layer* dialogLayer = nullptr;
    FrameSounds sounds;
    WallWounds wounds;
    int gameOver = kRunning;
    bool paused = false;
    int touchMode = kTouchNone;
    int touchId = -1;
    BattleGunner gunner;
    BattleBombs bombs;
    RewardFlow rewards;
    std::vector<eng::Ref<BulletSprite>> bullets;

    eng::Layer* addLayer(int zOrder);
    void onCallbackOrder(DataObj* order);
    void showLayerRenWuJiangLi(int dailyTask);
    void showLayerHuoDeWuQi(int weaponType);
    void beginTouchOnButton(const eng::Touch& touch, BombButton* button, int bombType, int mode);
    void chargeClip();
    void addSpriteNormalBullet(BulletSprite* bullet);
    void launchedBomb(BombButton* button, int bombType, GameManager::ValDayInt taskFlag, int used, int goal,
                      GameManager::DailyTask task);
    void earnRewardGold(int gold);
    void bloodScreenBlink();
    void checkNextAbuse();
    void onAddSpriteAbuse(float dt);
    void addSpriteAbuse();
    void addSpriteNiu(GameManager::DailyTask task);
    void onNiuGoldenNext(float dt);
    void switchWeapon(int step);
    static void addTappableButtons(const eng::Node* node, std::vector<eng::Rect>& buttons);
    bool acceptsHudItem() const;
};
