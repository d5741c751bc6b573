#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/battle/sprites/IGameWorld.h"
#include "game/battle/world/BattleHud.h"
#include "game/battle/world/OrderQueue.h"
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
// effects, dialogs), the gunner, the wall and the bomb buttons; it follows
// one touch at a time to aim and fire, drag a rocket or launch a nuclear
// bomb; it charges every clip in gold, switches weapons, shows the wall's
// wounds, combos and taunts, runs the queue of reward boards and the
// victory, pauses, and runs the defeat. The derived battle supplies the
// per-frame update and what an exploding bomb does.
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

    static constexpr float kMuzzleDistance = 130.0f;
    // A reward board opens this long after what earned it.
    static constexpr float kRewardDelay = 0.01f;
    // Aiming: the gunner turns between these, and a touch below it on the
    // left gives the left limit.
    static constexpr int kAngleLeftBelow = 155;
    static constexpr int kAngleLeftLimit = 160;
    static constexpr int kAngleRightThreshold = 25;
    static constexpr int kAngleRightLimit = 20;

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
    virtual void describe(BattleState& state);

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

    // The aiming rule: the angle the gunner takes for a point relative to
    // its pivot.
    static int aimAngle(float dx, float dy);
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
    eng::ProgressTimer* getBloodProgress() const { return hud.bloodBar(); }
    WallSprite* getWallSprite() const { return wallSprite; }
    eng::Sprite* getAttackArea() const { return attackArea; }
    BombButton* getRocketButton() const { return rocketButton; }
    BombButton* getNuclearButton() const { return nuclearButton; }
    eng::Sprite* getWeaponIcon() const { return hud.weaponSprite(); }
    int getBombSoundId() const { return bombSoundId; }
    int getComboCount() const { return comboCount; }
    ComboDisplay* getComboNode() const { return comboNode; }
    eng::Layer* getUiLayer() const { return uiLayer; }
    int getBattleGolden() const { return battleGolden; }
    int getKillNum() const { return killNum; }
    eng::Layer* getGameLayer2() const { return gameLayer2; }
    PlayerSprite* getPlayerSprite() const { return player; }
    eng::Vec2 getBulletStart() const { return bulletPos; }
    eng::Layer* getDialogLayer() const { return dialogLayer; }
    int getGameOver() const { return gameOver; }
    const std::vector<Weapon*>& getWeapons() const { return weapons; }
    int getWeaponIndex() const { return weaponIndex; }
    int getNiuGoldenLeft() const { return niuGoldenLeft; }
    bool isPaused() const { return paused; }
    const OrderQueue& getOrders() const { return orders; }
    const std::vector<eng::Ref<BulletSprite>>& getBullets() const { return bullets; }
    int getTouchMode() const { return touchMode; }
    int getTouchId() const { return touchId; }

protected:
    // The battle's state, shared with the derived battles.
    int shakeCount = 0;
    eng::Sprite* mapSprite = nullptr;
    eng::Layer* gameLayer = nullptr;
    eng::Rect wallBand;
    WallSprite* wallSprite = nullptr;
    eng::Sprite* attackArea = nullptr;
    BombButton* rocketButton = nullptr;
    BombButton* nuclearButton = nullptr;
    int bombSoundId = -1;
    int comboCount = 0;
    ComboDisplay* comboNode = nullptr;
    eng::Layer* uiLayer = nullptr;
    BattleHud hud;
    int battleGolden = 0;
    eng::Sprite* bloodScreenLeft = nullptr;
    eng::Sprite* bloodScreenRight = nullptr;
    bool bloodBlinked = false;
    int killNum = 0;
    eng::Layer* gameLayer2 = nullptr;
    PlayerSprite* player = nullptr;
    eng::Vec2 playerPos;
    eng::Vec2 bulletPos;
    eng::Layer* dialogLayer = nullptr;
    std::array<bool, kSoundSlots> soundPlayed{};
    std::array<const char*, kSoundSlots> sounds{};
    int helpSoundId = -1;
    int gameOver = kRunning;
    std::vector<Weapon*> weapons;
    int weaponIndex = 0;
    int niuGoldenLeft = 0;
    bool paused = false;
    int taskIndex = 0;
    int dropWeapon = 0;
    OrderQueue orders;
    std::vector<eng::Ref<BombSprite>> bombs;
    std::vector<eng::Ref<BulletSprite>> bullets;
    int touchMode = kTouchNone;
    int touchId = -1;
    // The weapon whose gunfire sound runs: a gun switched in the moment
    // between releasing the trigger and the end of the fire cycle must
    // still have its own sound stopped.
    Weapon* soundWeapon = nullptr;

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
    // Takes every bullet, bomb or other sprite that may go out of its
    // layer and the list.
    template <class Sprite>
    void removeFinished(std::vector<eng::Ref<Sprite>>& sprites, eng::Node* layer);

    void queueTaskReward(GameManager::DailyTask task);

private:
    eng::Layer* addLayer(int zOrder);
    void onCallbackOrder(DataObj* order);
    void showLayerRenWuJiangLi();
    void showLayerHuoDeWuQi();
    void beginTouchOnButton(const eng::Touch& touch, BombButton* button, int bombType, int mode);
    void chargeClip();
    void addSpriteNormalBullet(BulletSprite* bullet);
    void launchedBomb(BombButton* button, int bombType, GameManager::ValDayInt taskFlag, int used, int goal,
                      GameManager::DailyTask task);
    void bloodScreenBlink();
    void shakeStep();
    void checkNextAbuse();
    void onAddSpriteAbuse(float dt);
    void addSpriteAbuse();
    void addSpriteNiu(GameManager::DailyTask task);
    void onNiuGoldenNext(float dt);
    void switchWeapon(int step);
    static void addTappableButtons(const eng::Node* node, std::vector<eng::Rect>& buttons);
    bool acceptsHudItem() const;
};

// Last first, as they were taken one by one; the layer and the list each
// close up once, however many go.
template <class Sprite>
void BaseGameWorld::removeFinished(std::vector<eng::Ref<Sprite>>& sprites, eng::Node* layer) {
    std::vector<eng::Node*> finished;
    std::vector<bool> goes(sprites.size());
    for (std::size_t i = sprites.size(); i-- > 0;) {
        if (!sprites[i]->canRemove(this)) continue;
        finished.push_back(sprites[i].get());
        goes[i] = true;
    }
    if (finished.empty()) return;
    layer->removeChildren(finished, true);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!goes[i]) sprites[kept++] = std::move(sprites[i]);
    }
    sprites.resize(kept);
}
