#pragma once

#include <vector>

#include "game/core/GameManager.h"
#include "game/core/IEventListener.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

class BombButton;
class BombSprite;
class IGameWorld;
struct BattleState;

namespace eng {
class Layer;
class Node;
class Sprite;
}  // namespace eng

// The battle's bombs: the rocket and nuclear buttons, the rocket's target
// marker, the bombs falling and exploding on the field, their explosion
// sound (one at a time: a new one stops the last) and the shaking of the
// ground where one lands. The nodes live on the field layer, which owns
// them; the battle follows the touch and applies the explosions.
class BattleBombs {
public:
    // The buttons and the hidden, spinning marker on the field; the buttons
    // report the bombs they make to `listener`.
    void build(eng::Layer* field, IEventListener* listener, IEventListener::Handler buttonHandler);

    // A bomb a button made falls on the field, reporting to `listener`.
    void put(BombSprite* bomb, IEventListener* listener, IEventListener::Handler handler);
    // One bomb of the kind is gone from the stock and its button's count;
    // true when it completes the day's task of that bomb.
    bool spend(BombButton* button, int bombType, GameManager::ValDayInt taskFlag, int used, int goal);
    // The explosion sound; its timer runs on `clock`.
    void playSound(eng::Node* clock);
    // Shakes `ground` for a few random steps, then puts it back in place.
    void shake(eng::Sprite* ground);

    // Each frame: the bombs, then the buttons' cooling down.
    void updateFrame(float dt, IGameWorld* world);
    // Takes the bombs whose explosion is over off the field.
    void removeFinished(IGameWorld* world);
    // The buttons show the stock again.
    void refreshCounts();

    BombButton* rocketButton() const { return rocket; }
    BombButton* nuclearButton() const { return nuclear; }
    eng::Sprite* attackArea() const { return marker; }
    int soundId() const { return bombSoundId; }
    void describe(BattleState& state) const;

private:
    void shakeStep(eng::Sprite* ground);

    eng::Layer* layer = nullptr;
    BombButton* rocket = nullptr;
    BombButton* nuclear = nullptr;
    eng::Sprite* marker = nullptr;
    std::vector<eng::Ref<BombSprite>> bombs;
    int bombSoundId = -1;
    int shakeCount = 0;
};
