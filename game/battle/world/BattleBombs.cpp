/*
 * Puts the two bomb buttons and the spinning marker on the field and follows each bomb from launch
 * to removal. A bomb enters through put, which adds it to the field layer and to the bombs list;
 * updateFrame then moves it until removeFinished hands the list and the layer on for clearing. The
 * button, marker and layer pointers are set in build, so build must run before the other calls.
 * The explosion sound and the ground shake run as actions on nodes the caller passes in.
 */
#include "game/battle/world/BattleBombs.h"

#include <utility>

#include "game/battle/content/Bomb.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/battle/world/BattleState.h"
#include "game/battle/world/FinishedSprites.h"
#include "game/core/RandomDraw.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kAttackAreaZ = 5;
constexpr float kAttackAreaHalfTurnSeconds = 3.0f;
constexpr int kBombButtonZ = 11;
const eng::Vec2 kRocketButtonPosition{59.0f, 61.0f};
const eng::Vec2 kNuclearButtonPosition{130.0f, 61.0f};
constexpr int kBombZ = 10;

// The explosion sound's timer runs as an action with this tag on its clock.
constexpr int kSoundActionTag = 0;
constexpr float kBomb1Seconds = 6.2f;
constexpr float kOtherBombSeconds = 4.2f;
constexpr int kShakeSteps = 14;
constexpr float kShakeReach = 5.0f;

}  // namespace

void BattleBombs::build(eng::Layer* field, IEventListener* listener, IEventListener::Handler buttonHandler) {
    layer = field;
    marker = Utils::pictureSprite(Res::game::s_attack_area);
    marker->setVisible(false);
    // Two half turns of 3 seconds each bring the marker round once in 6 seconds, and the pair
    // repeats without end.
    marker->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(kAttackAreaHalfTurnSeconds, 180.0f),
                              eng::RotateTo::create(kAttackAreaHalfTurnSeconds, 360.0f))));
    field->addChild(marker, kAttackAreaZ);

    rocket = BombButton::create(Bomb::getBomb(Bomb::kRocket));
    nuclear = BombButton::create(Bomb::getBomb(Bomb::kNuclear));
    // The first element is spelled out as std::pair so the list's type can be deduced; the bare
    // braces of the second rely on it.
    for (auto [button, position] : {std::pair{rocket, kRocketButtonPosition}, {nuclear, kNuclearButtonPosition}}) {
        button->setPosition(position);
        button->setListener(listener, buttonHandler);
        field->addChild(button, kBombButtonZ);
    }
}

void BattleBombs::put(BombSprite* bomb, IEventListener* listener, IEventListener::Handler handler) {
    bomb->setListener(listener, handler);
    layer->addChild(bomb, kBombZ);
    bombs.emplace_back(bomb);
}

bool BattleBombs::spend(BombButton* button, int bombType, GameManager::ValDayInt taskFlag, int used, int goal) {
    Bomb* bomb = Bomb::getBomb(bombType);
    // The count is lowered unconditionally, so the caller must know that a bomb is in stock.
    // Saving and refreshing come after it so that both see the new count.
    bomb->add(-1);
    bomb->save();
    button->refreshBombNum();
    return GameManager::sharedInstance()->checkDailyTask(taskFlag, used, goal);
}

void BattleBombs::playSound(eng::Node* clock) {
    // An id of -1 means no sound is being tracked. The old timer has to go with the old sound:
    // left running, it would set the id to -1 during the new sound, and the next call would not
    // stop that one. This needs the same clock on every call.
    if (bombSoundId >= 0) {
        clock->stopActionByTag(kSoundActionTag);
        GameManager::sharedInstance()->stopSound(static_cast<unsigned>(bombSoundId));
    }
    const int k = randomBelow(10) % 3;
    bombSoundId = static_cast<int>(GameManager::sharedInstance()->playSound(Res::sound::s_bombAll[k], false));
    // Clip 1 is tracked for 6.2 seconds and the others for 4.2, after which the id is forgotten.
    // The callback captures this object, which must outlive the timer.
    eng::Action* timer = eng::Sequence::create(eng::DelayTime::create(k == 1 ? kBomb1Seconds : kOtherBombSeconds),
                                               eng::CallFunc::create([this] { bombSoundId = -1; }));
    timer->setTag(kSoundActionTag);
    clock->runAction(timer);
}

void BattleBombs::shake(eng::Sprite* ground) {
    shakeCount = 0;
    // Ends a shake still under way, so that two chains of steps never share shakeCount. Other
    // actions on the ground stop as well.
    ground->stopAllActions();
    shakeStep(ground);
}

void BattleBombs::shakeStep(eng::Sprite* ground) {
    shakeCount += 1;
    // Calls 1 to 14 each start a move and call 15 ends the chain, so the ground's resting place
    // must be the origin.
    if (shakeCount > kShakeSteps) {
        ground->setPosition(0.0f, 0.0f);
        return;
    }
    // A draw of 0.25 gives 10 * 0.25 - 5 = -2.5, so offsets fall on both sides of the origin.
    const float x = 2.0f * kShakeReach * randomFloat() - kShakeReach;
    const float y = 2.0f * kShakeReach * randomFloat() - kShakeReach;
    const float seconds = 0.01f * randomFloat() + 0.005f;
    ground->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, {x, y}),
                                            eng::CallFunc::create([this, ground] { shakeStep(ground); })));
}

// The copy holds a reference to each bomb, so one dropped from the list during the walk lives
// until it ends; one added waits for the next frame.
void BattleBombs::updateFrame(float dt, IGameWorld* world) {
    // A bomb's update may add others: walk over a copy.
    for (const auto& bomb : std::vector<eng::Ref<BombSprite>>(bombs)) bomb->updateFrame(dt, world);
    rocket->updateFrame(dt, world);
    nuclear->updateFrame(dt, world);
}

void BattleBombs::removeFinished(IGameWorld* world) { removeFinishedSprites(bombs, layer, world); }

void BattleBombs::refreshCounts() {
    rocket->refreshBombNum();
    nuclear->refreshBombNum();
}

void BattleBombs::describe(BattleState& state) const {
    // The order here fixes the slots in the state, rocket at 0 and nuclear at 1. Bomb::kCount must
    // not exceed these two entries.
    const BombButton* buttons[] = {rocket, nuclear};
    for (int i = 0; i < Bomb::kCount; ++i) {
        BattleState::BombButtonState& button = state.bombButtons[static_cast<std::size_t>(i)];
        button.count = buttons[i]->getBomb()->getCount();
        button.ready = buttons[i]->isReady();
        button.position = buttons[i]->position();
    }
}
