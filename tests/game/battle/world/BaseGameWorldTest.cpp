/*
 * Plays a running battle through touches, menu calls and manager events, and checks the gunner,
 * gold, bombs, sounds, dialogs and the pause. BattleFixture builds the world and supplies down,
 * move, up and tap for fingers, runFrames and runSeconds for time, and a recording audio backend.
 * Gold, daily counts, weapons and bombs live in shared records outside the world, so tests set the
 * amounts they depend on before acting. Several rules hold per drawn frame, and those tests run a
 * frame exactly where a new one is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/content/Bomb.h"
#include "game/battle/content/WaveOrder.h"
#include "game/battle/content/Weapon.h"
#include "game/battle/sprites/BombButton.h"
#include "game/battle/sprites/PlayerSprite.h"
#include "game/battle/sprites/Wall.h"
#include "game/battle/sprites/WallSprite.h"
#include "game/battle/world/BattleGunner.h"
#include "game/battle/world/BattleState.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/NextDraw.h"

namespace {

// The gunner's pivot on an 800-wide screen.
const eng::Vec2 kPivot{400.0f, -30.0f};
// Straight above the pivot, so a touch here keeps the gunner at 90 degrees.
const eng::Vec2 kField{400.0f, 300.0f};

// Gives a point 300 away from the pivot in the given direction. Callers add half a degree, so that
// cutting the computed angle to a whole number cannot slip to the neighbouring degree through
// rounding.
eng::Vec2 atDegrees(float degrees) {
    const float r = degrees * 3.1415925f / 180.0f;
    return {kPivot.x + 300.0f * std::cos(r), kPivot.y + 300.0f * std::sin(r)};
}

struct AimCase {
    const char* what;
    eng::Vec2 touch;
    int angle;
};

}  // namespace

class AimTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimTest, TheGunnerTurnsWithinItsLimits) {
    const AimCase& c = GetParam();
    // aimAngle takes the offset from the pivot, not the screen point, and needs no battle to be
    // running.
    EXPECT_EQ(BattleGunner::aimAngle(c.touch.x - kPivot.x, c.touch.y - kPivot.y), c.angle) << c.what;
}

// A touch level with the pivot or below it gets a fixed angle by its side: (100, -100) lies 300 to
// the left and 70 below and gives 155, and the right side gives 20. Above the pivot the angle is
// cut to whole degrees, and one beyond the limits jumps outwards: 157 to 160, 24 to 20. The limits
// 155 and 25 themselves are kept.
INSTANTIATE_TEST_SUITE_P(
    Angles, AimTest,
    ::testing::Values(AimCase{"below and to the left", {100.0f, -100.0f}, 155},
                      AimCase{"below and to the right", {700.0f, -100.0f}, 20},
                      AimCase{"exactly level", {700.0f, -30.0f}, 20},
                      AimCase{"straight above", {400.0f, 300.0f}, 90},
                      AimCase{"a computed 157 becomes 160", atDegrees(157.5f), 160},
                      AimCase{"155 stays", atDegrees(155.5f), 155},
                      AimCase{"a computed 24 becomes 20", atDegrees(24.5f), 20},
                      AimCase{"25 stays", atDegrees(25.5f), 25},
                      AimCase{"up and to the right", atDegrees(60.5f), 60}));

// Starts from a battle with a cleared field, so that only what the test does changes gold, sounds
// and hit points.
class BaseGameWorldTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle(3);
        clearField();
    }

    void hold(Weapon::Type type) {
        world->changeWeapon(Weapon::getWeapon(type));
        runFrames(1);
    }
};

// Leaves the start of the battle to each test, because the draws may have to be set up before it.
class TauntTest : public BattleFixture {
protected:
    // The taunt picture on the field, or null.
    const eng::Sprite* taunt() const {
        // Searches anew on each call, so callers ask again after running frames instead of keeping
        // a pointer to a sprite that may be gone.
        for (const eng::Node* node : world->getGameLayer2()->children()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
            // rfind with position 0 can match only at the start, so this tests whether the
            // texture's name begins with the taunt prefix.
            if (sprite && sprite->texture() && sprite->texture()->name().rfind("text/abuse_", 0) == 0) return sprite;
        }
        return nullptr;
    }
};

// Every draw the largest lrand48 gives, which a float rounds up to 1: the
// taunt still comes within its longest delay (10 s and a whole number of
// seconds below 10 more) and is the last of the seven pictures, never one
// past either.
TEST_F(TauntTest, TheLargestDrawGivesTheLastPictureAndTheLongestDelay) {
    // Set before the battle starts, so that draws made during the start are covered too.
    nextDrawIs(kLargestDraw);
    startBattle(3);
    const double start = driver->seconds();
    while (taunt() == nullptr && driver->seconds() - start < 25.0) {
        // Repeated before each frame, so the delay and the picture are both chosen with the
        // largest draw, whichever frame draws them.
        nextDrawIs(kLargestDraw);
        runFrames(1);
    }
    ASSERT_NE(taunt(), nullptr) << "no taunt within 25 s";
    // Index 6 is the last of seven; a draw rounded up to 1 would give 7 if it were not held back.
    EXPECT_EQ(taunt()->texture()->name(), Res::text::s_abuse_all[6]);
    // 10 s plus 9, the largest whole number below 10. Without the limit the rounded draw would
    // give 20.
    EXPECT_NEAR(driver->seconds() - start, 19.0, 0.05);
}

// A guide opening over the field hides the taunt that is up: the bubble
// stood in the guide's lines.
TEST_F(TauntTest, AGuideHidesTheTauntThatIsUp) {
    startBattle(0);
    const double start = driver->seconds();
    while (taunt() == nullptr && driver->seconds() - start < 25.0) runFrames(1);
    ASSERT_NE(taunt(), nullptr) << "no taunt within 25 s";
    ASSERT_TRUE(taunt()->isVisible());
    eng::Ref<WaveOrder> spawn(WaveOrder::create(0, 0, 0.0f));
    // One short of the spawn that brings the guide, so the single order below reaches it.
    world->setSpawnCount(GameWorld::kRocketGuideSpawn - 1);
    world->onWaveOrder(spawn.get());
    ASSERT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagGuideRocket), nullptr);
    // The taunt must still be on the field, so that the next line checks a hidden sprite and not a
    // missing one.
    ASSERT_NE(taunt(), nullptr);
    EXPECT_FALSE(taunt()->isVisible());
}

TEST_F(BaseGameWorldTest, TheMuzzleMovesOnlyWhenTheGunnerTurns) {
    EXPECT_EQ(world->getBulletStart(), eng::Vec2(400.0f, 130.0f));
    world->changePlayerAngle({400.0f, 400.0f});
    // A touch that leaves the angle at 90 does not work the muzzle out again: the reckoning used
    // after a turn would put it at -30 + 130 = 100, not at 130.
    EXPECT_EQ(world->getBulletStart(), eng::Vec2(400.0f, 130.0f)) << "still 90 degrees";
    world->changePlayerAngle(atDegrees(60.5f));
    EXPECT_EQ(world->getPlayerSprite()->getAngle(), 60);
    // The muzzle lies 130 from the pivot at 60 degrees: 130 x 0.5 = 65 sideways and 130 x 0.866 =
    // 112.58 up.
    EXPECT_NEAR(world->getBulletStart().x, 400.0f + 65.0f, 0.01f);
    EXPECT_NEAR(world->getBulletStart().y, -30.0f + 112.58f, 0.01f);
}

TEST_F(BaseGameWorldTest, AClipCostsItsWeaponsGoldAndTheClickSoundsWhenItRunsOut) {
    hold(1);  // the uzi: 2 gold a clip
    const int cost = Weapon::getWeapon(1)->getCost();
    ASSERT_GT(cost, 0);
    // Enough for one clip with one gold left over, which is less than the next clip's 2.
    GameManager::sharedInstance()->setGolden(cost + 1);
    down(kField);
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 1) << "the first clip is paid";
    EXPECT_EQ(world->getBattleGolden(), 0) << "spending is not earning";
    // Just over one fire interval, so the next clip comes due while the finger is still down.
    runSeconds(Weapon::getWeapon(1)->getFireInterval() + 0.05);
    EXPECT_EQ(GameManager::sharedInstance()->getGolden(), 1) << "the next clip is not paid for";
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
    EXPECT_FALSE(world->getPlayerSprite()->isFiring());
    up(kField);
}

TEST_F(BaseGameWorldTest, WithoutGoldForAClipTheFingerIsNotFollowed) {
    hold(1);
    // One gold is below the uzi's clip price of 2, so the very first clip is refused.
    GameManager::sharedInstance()->setGolden(1);
    down(atDegrees(120.5f));
    EXPECT_EQ(world->getPlayerSprite()->getAngle(), 120) << "the gunner still turns";
    // -1 means that no finger is followed.
    EXPECT_EQ(world->getTouchId(), -1);
    EXPECT_FALSE(world->getPlayerSprite()->isFiring());
    EXPECT_EQ(effectPlays(Res::sound::s_click), 1);
    up(atDegrees(120.5f));
}

TEST_F(BaseGameWorldTest, ASecondFingerIsIgnoredAndLiftingItChangesNothing) {
    down(kField, 1);
    ASSERT_EQ(world->getTouchId(), 1);
    // Following this finger would turn the gunner to 40 degrees, so the 90 below shows it was
    // ignored.
    down(atDegrees(40.5f), 2);
    EXPECT_EQ(world->getPlayerSprite()->getAngle(), 90);
    up(atDegrees(40.5f), 2);
    EXPECT_TRUE(world->getPlayerSprite()->isFiring()) << "the first finger still fires";
    up(kField, 1);
    EXPECT_FALSE(world->getPlayerSprite()->isFiring());
    EXPECT_EQ(world->getTouchId(), -1);
}

TEST_F(BaseGameWorldTest, LiftingTheFingerEndsTheCombo) {
    down(kField);
    world->setComboCount(12);
    up(kField);
    EXPECT_EQ(world->getComboCount(), 0);
}

TEST_F(BaseGameWorldTest, WeaponsDoNotSwitchWhileAFingerIsOnTheField) {
    // With a single weapon the next index would equal the old one, and a switch could not be told
    // from none.
    ASSERT_GE(world->getWeapons().size(), 2u);
    const int before = world->getWeaponIndex();
    down(kField);
    world->onItemWeaponRightSelected(nullptr);
    // The button does nothing while a finger is followed; the same call works once it is lifted.
    EXPECT_EQ(world->getWeaponIndex(), before);
    up(kField);
    world->onItemWeaponRightSelected(nullptr);
    // The index wraps round, so the last weapon is followed by the first.
    EXPECT_EQ(world->getWeaponIndex(), (before + 1) % static_cast<int>(world->getWeapons().size()));
    EXPECT_TRUE(world->getWeapons()[static_cast<std::size_t>(world->getWeaponIndex())]->isUsed());
    EXPECT_EQ(world->getPlayerSprite()->getWeapon(), world->getWeapons()[static_cast<std::size_t>(world->getWeaponIndex())]);
    world->onItemWeaponLeftSelected(nullptr);
    EXPECT_EQ(world->getWeaponIndex(), before);
}

TEST_F(BaseGameWorldTest, AGunSwitchedWhileItsCycleRunsOutStillFallsSilent) {
    hold(0);
    down(kField);
    // The quick press starts a fire cycle that outlasts the finger, so the gun is put away while
    // its cycle is still under way.
    up(kField);
    // Within the fire cycle that is still running.
    world->onItemWeaponRightSelected(nullptr);
    runSeconds(3.0);
    ASSERT_TRUE(Weapon::getWeapon(0)->getSoundPlayer());
    EXPECT_TRUE(Weapon::getWeapon(0)->getSoundPlayer()->isIdle()) << "the first gun's gunfire stopped";
    // Forgets the sounds so far, so the count below covers only the two seconds that follow.
    audio->clearCalls();
    runSeconds(2.0);
    EXPECT_EQ(audio->count("playEffect"), 0) << "nothing goes on firing";
}

TEST_F(BaseGameWorldTest, ABombButtonWithNoBombsDropsTheTouch) {
    // The bomb records are shared, so the count is set here rather than taken as it is.
    Bomb::getBomb(Bomb::kRocket)->setCount(0);
    down(world->getRocketButton()->position());
    EXPECT_EQ(world->getTouchId(), -1);
    EXPECT_EQ(world->getTouchMode(), BaseGameWorld::kTouchNone);
    up(world->getRocketButton()->position());
}

TEST_F(BaseGameWorldTest, ARocketDraggedBackOntoItsButtonIsNotSpent) {
    Bomb* rocket = Bomb::getBomb(Bomb::kRocket);
    rocket->setCount(2);
    // The button becomes ready only after its cooldown, and before that a drag could not begin.
    runSeconds(rocket->getCooldown() + 0.1);
    ASSERT_TRUE(world->getRocketButton()->isReady());
    const eng::Vec2 button = world->getRocketButton()->position();
    down(button);
    EXPECT_EQ(world->getTouchMode(), BaseGameWorld::kTouchRocket);
    move({300.0f, 300.0f});
    // The area shows while the finger is away from the button and hides again over it; letting go
    // there cancels the drop.
    EXPECT_TRUE(world->getAttackArea()->isVisible());
    move(button);
    EXPECT_FALSE(world->getAttackArea()->isVisible());
    up(button);
    // The rocket is taken from the stock when it is dropped, not when it is picked up.
    EXPECT_EQ(rocket->getCount(), 2);
    EXPECT_TRUE(world->getRocketButton()->isReady());
}

TEST_F(BaseGameWorldTest, TheThirtiethRocketOfTheDayOpensItsRewardSoonAfter) {
    Bomb* rocket = Bomb::getBomb(Bomb::kRocket);
    rocket->setCount(5);
    // One short of the daily goal, so that a single rocket completes it.
    GameManager::sharedInstance()->setRocketUseNum(GameManager::kRocketGoal - 1);
    runSeconds(rocket->getCooldown() + 0.1);
    down(world->getRocketButton()->position());
    move({300.0f, 300.0f});
    // Dragging alone counts for nothing; the goal is reached when the finger lifts over the field.
    EXPECT_TRUE(world->getDialogLayer()->children().empty());
    up({300.0f, 300.0f});
    EXPECT_EQ(rocket->getCount(), 4);
    EXPECT_EQ(GameManager::sharedInstance()->getValDayInt(GameManager::RocketTaskDone), 1);
    EXPECT_EQ(GameManager::sharedInstance()->getValDayInt(GameManager::DailyTaskTip), 1);
    // The reward goes through the world's order list, with the task's number as the order's data.
    ASSERT_EQ(world->getOrders().size(), 1u);
    EXPECT_EQ(world->getOrders().front()->getData(), GameManager::TaskRocket30);
    EXPECT_EQ(world->getDialogLayer()->children().size(), 1u) << "the board opens 0.01 s later, in the same frame";
    EXPECT_TRUE(world->isPaused());
}

TEST_F(BaseGameWorldTest, ACryForHelpStartsAtMostOncePerItsLength) {
    // Sixty frames are one second, with a blow in each of them.
    for (int frame = 0; frame < 60; ++frame) {
        world->wallHurt(1);
        runFrames(1);
    }
    // The cry is one of two sounds, so their plays are added together.
    const int cries = effectPlays(Res::sound::s_rocket2) + effectPlays(Res::sound::s_rocket3);
    EXPECT_GE(cries, 1);
    EXPECT_LE(cries, 1) << "one second of blows holds one cry at most";
    // A cry that is held back does not hold back the damage: sixty blows of 1 take 60 points.
    EXPECT_EQ(world->getWallSprite()->getHpLeft(), world->getWallSprite()->getWall()->getHp() - 60);
}

// Blows that come in one frame from the update and from the actions that
// step after it flash the red edges once: the fade already under way goes
// on, and only the next drawn frame may start it again.
TEST_F(BaseGameWorldTest, TheRedEdgesBlinkOncePerDrawnFrame) {
    // The pointer can be kept for the whole test because the edge is shown and hidden, not
    // removed.
    const eng::Sprite* edge = nullptr;
    for (const eng::Node* node : world->getGameLayer2()->children()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        if (sprite && sprite->texture() && sprite->texture()->name() == Res::game::s_blood_screen_left) edge = sprite;
    }
    ASSERT_NE(edge, nullptr);
    ASSERT_FALSE(edge->isVisible());

    world->wallHurt(1);
    EXPECT_TRUE(edge->isVisible());
    EXPECT_EQ(edge->opacity(), 255);
    // Moves the fade on without a drawn frame, so for the world the next blow still belongs to the
    // same frame.
    eng::Director::instance().actionManager().update(0.1f);
    const int fading = edge->opacity();
    ASSERT_LT(fading, 255);
    world->wallHurt(1);
    EXPECT_EQ(edge->opacity(), fading) << "a second blow in the same frame restarted the blink";

    // From here a new frame has been drawn and the blink may start again at full opacity.
    runFrames(1);
    world->wallHurt(1);
    EXPECT_EQ(edge->opacity(), 255) << "the blow of a later frame blinks again";
    runSeconds(0.5);
    EXPECT_FALSE(edge->isVisible());
}

TEST_F(BaseGameWorldTest, AnExplosionSoundIsCutByTheNext) {
    world->playBombSound();
    const int first = world->getBombSoundId();
    ASSERT_GE(first, 0);
    runSeconds(1.0);
    world->playBombSound();
    // The recording backend logs calls as text, so the stop is looked for with the id of the first
    // sound.
    const std::string stopFirst = "stopEffect(" + std::to_string(first) + ")";
    EXPECT_EQ(std::count(audio->calls().begin(), audio->calls().end(), stopFirst), 1);
    EXPECT_NE(world->getBombSoundId(), first);
    runSeconds(6.5);
    // With no further explosion the sound is let go after its time, and -1 says there is none to
    // cut.
    EXPECT_EQ(world->getBombSoundId(), -1);
}

TEST_F(BaseGameWorldTest, EachSoundSlotPlaysOncePerDrawnFrame) {
    EXPECT_GE(world->playSound(BaseGameWorld::kSoundZombieDead, false), 0);
    // -1 means the sound was not played, because this slot already played in the current frame.
    EXPECT_EQ(world->playSound(BaseGameWorld::kSoundZombieDead, false), -1);
    runFrames(1);
    EXPECT_GE(world->playSound(BaseGameWorld::kSoundZombieDead, false), 0);
}

TEST_F(BaseGameWorldTest, TheBackgroundAddsTheOverlayOnlyWithNoDialogOpen) {
    world->onItemPauseSelected(nullptr);
    ASSERT_EQ(world->getDialogLayer()->children().size(), 1u);
    GameManager::sharedInstance()->sendEvent(GameManager::kEventBackground, nullptr);
    // The pause menu already holds the battle, so the overlay is not stacked on top of it.
    EXPECT_EQ(world->getDialogLayer()->children().size(), 1u);
    EXPECT_EQ(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagTouchContinue), nullptr);
}

TEST_F(BaseGameWorldTest, TheBackgroundPausesUnderTheOverlayUntilATap) {
    down(kField);
    GameManager::sharedInstance()->sendEvent(GameManager::kEventBackground, nullptr);
    EXPECT_TRUE(world->isPaused());
    EXPECT_EQ(world->getTouchId(), -1) << "the finger is forgotten";
    ASSERT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagTouchContinue), nullptr);
    // Resuming has to wait for the tap, even when other code asks for it.
    world->resumeGameIfPaused();
    EXPECT_TRUE(world->isPaused()) << "the overlay holds the pause";
    // The old finger is no longer followed, so lifting it must neither close the overlay nor reach
    // the field.
    up(kField);
    runFrames(2);
    tap({600.0f, 200.0f});
    EXPECT_FALSE(world->isPaused());
    EXPECT_EQ(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagTouchContinue), nullptr);
    EXPECT_FALSE(world->getPlayerSprite()->isFiring()) << "the tap went to the overlay, not the field";
}

TEST_F(BaseGameWorldTest, AFinishedTaskShowsItsBannerAndAShowerOfFiftyOneCoins) {
    world->taskFinish(GameManager::TaskKill1);
    ASSERT_NE(world->getGameLayer2()->getChildByTag(0), nullptr) << "the banner";
    // 51 coins in all: one falls in the call itself and 50 are left to the timer.
    EXPECT_EQ(world->getNiuGoldenLeft(), 50) << "one coin falls at once";
    runSeconds(0.5);
    // 0.5 s / 0.02 s = 25 coins gone from the 50.
    EXPECT_NEAR(world->getNiuGoldenLeft(), 25, 1) << "a coin every 0.02 s";
    runSeconds(1.0);
    EXPECT_EQ(world->getNiuGoldenLeft(), 0);
    // One sound serves the whole shower, not one for each coin.
    EXPECT_EQ(effectPlays(Res::sound::s_jinBiChuan), 1);
    runSeconds(1.0);
    EXPECT_EQ(world->getGameLayer2()->getChildByTag(0), nullptr) << "the banner goes by itself";
}

// The gold box's number on the HUD.
std::string hudGold(const BaseGameWorld& world) {
    // Finds the box by its picture and returns the first label inside it. If either is missing,
    // the fallback text makes the comparison fail with a readable message.
    for (const eng::Node* node : world.getUiLayer()->children()) {
        const auto* box = dynamic_cast<const eng::Sprite*>(node);
        if (!box || !box->texture() || box->texture()->name() != Res::ui::s_bg_golden) continue;
        for (const eng::Node* inside : box->children()) {
            if (const auto* label = dynamic_cast<const eng::Label*>(inside)) return label->string();
        }
    }
    return "no gold box";
}

// Buying a gun on the weapons screen opened from the battle spends gold
// while the battle is hidden; the battle shown again says what is left.
TEST_F(BaseGameWorldTest, GoldSpentWhileTheWeaponsScreenIsOpenShowsWhenTheBattleComesBack) {
    GameManager* manager = GameManager::sharedInstance();
    manager->setGolden(10000);
    // Brings the label to the starting amount, so that the 5000 at the end can only come from
    // showing the battle again.
    world->uiRefreshGolden();
    ASSERT_EQ(hudGold(*world), "10000");
    world->hide();
    manager->diffGolden(-5000);
    // No refresh is called after the spending; show, or the frame after it, has to bring the label
    // up to date.
    world->show();
    runFrames(1);
    EXPECT_EQ(hudGold(*world), "5000");
}

TEST_F(BaseGameWorldTest, ThePauseMenuFreezesTheFieldAndContinueResumesIt) {
    tap({37.0f, 443.0f});
    ASSERT_NE(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagPause), nullptr);
    EXPECT_TRUE(world->isPaused());
    // The tap below would turn the gunner to about 121 degrees and move the muzzle if the field
    // received it.
    const eng::Vec2 muzzle = world->getBulletStart();
    tap({200.0f, 300.0f});
    EXPECT_EQ(world->getBulletStart(), muzzle) << "the field takes no touch under the menu";
    runSeconds(0.5);
    // Counted just before the tap, so clicks from opening the menu do not satisfy the check.
    const int clicks = effectPlays(Res::sound::s_click);
    tap({400.0f, 296.0f});  // continue
    EXPECT_FALSE(world->isPaused());
    EXPECT_EQ(world->getDialogLayer()->getChildByTag(BaseGameWorld::kTagPause), nullptr);
    EXPECT_GT(effectPlays(Res::sound::s_click), clicks) << "the battle clicks for the menu's events";
}

TEST_F(BaseGameWorldTest, AfterTheBattleEndsTheHudAndTheFieldTakeNothing) {
    // The result is set directly, without playing the battle out; this alone must close the HUD
    // buttons, the field and the overlay.
    world->setGameOver(BaseGameWorld::kWon);
    world->onItemPauseSelected(nullptr);
    world->onItemWeaponRightSelected(nullptr);
    EXPECT_TRUE(world->getDialogLayer()->children().empty());
    down(kField);
    EXPECT_EQ(world->getTouchId(), -1);
    EXPECT_FALSE(world->getPlayerSprite()->isFiring());
    up(kField);
    GameManager::sharedInstance()->sendEvent(GameManager::kEventBackground, nullptr);
    EXPECT_TRUE(world->getDialogLayer()->children().empty()) << "no overlay after the end";
}

TEST_F(BaseGameWorldTest, TheViewShowsTheButtonsOfTheTopDialog) {
    BattleState state;
    world->describe(state);
    EXPECT_TRUE(state.dialogs.empty());
    EXPECT_TRUE(state.dialogButtons.empty());
    world->onItemPauseSelected(nullptr);
    runSeconds(0.5);
    // A fresh state, so nothing from the first call can be taken for a result of the second.
    state = BattleState();
    world->describe(state);
    ASSERT_EQ(state.dialogs, std::vector<int>{BaseGameWorld::kTagPause});
    ASSERT_EQ(state.dialogButtons.size(), 3u) << "continue, retry, exit";
    // The first button covers the point the pause menu test taps to continue.
    EXPECT_TRUE(state.dialogButtons[0].containsPoint({400.0f, 296.0f}));
}
