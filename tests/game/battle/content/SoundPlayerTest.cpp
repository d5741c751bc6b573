/*
 * Checks when a SoundPlayer plays its effect and when it falls idle. Time moves only when a test
 * calls step(), which updates the shared scheduler, and the fixture's audio object records the
 * calls that shots() counts. Stopping takes effect at the next tick, so the tests look at both
 * sides of that tick.
 */
#include <gtest/gtest.h>

#include "game/battle/content/SoundPlayer.h"
#include "game/core/GameManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "tests/support/ContentFixture.h"

namespace {

constexpr char kShot[] = "sound/light_machine_gun.mp3";

class SoundPlayerTest : public ContentFixture {
protected:
    std::size_t shots() const { return audio->count("playEffect"); }
    static void step(float seconds) { eng::Director::instance().scheduler().update(seconds); }
};

TEST_F(SoundPlayerTest, StartingPlaysAtOnceThenEveryIntervalUntilATickFindsItStopped) {
    const eng::Ref<SoundPlayer> player = SoundPlayer::create(kShot, 0.18f);
    player->startPlay();
    EXPECT_EQ(shots(), 1u);
    EXPECT_FALSE(player->isIdle());
    step(0.1f);
    EXPECT_EQ(shots(), 1u);
    // The two steps add up to 0.2 seconds, just past the 0.18 interval, so one repeat is due.
    step(0.1f);
    EXPECT_EQ(shots(), 2u);
    player->stop();
    EXPECT_EQ(audio->count("stopEffect"), 0u);  // the shot already playing is not cut
    // This tick finds the player stopped: it plays nothing and makes the player idle.
    step(0.18f);
    EXPECT_EQ(shots(), 2u);
    EXPECT_TRUE(player->isIdle());
    step(1.0f);
    EXPECT_EQ(shots(), 2u);
    EXPECT_EQ(audio->calls().front(), "playEffect(sound/light_machine_gun.mp3, false)");
}

TEST_F(SoundPlayerTest, StartingAgainBeforeTheNextTickKeepsTheRepeatWithoutAnExtraShot) {
    const eng::Ref<SoundPlayer> player = SoundPlayer::create(kShot, 0.18f);
    player->startPlay();
    player->stop();
    // No tick has passed since stop(), so the repeat is still running and this call merely cancels
    // the stop. The next shot comes from the timer.
    player->startPlay();
    EXPECT_EQ(shots(), 1u);
    step(0.18f);
    EXPECT_EQ(shots(), 2u);
    step(0.18f);
    EXPECT_EQ(shots(), 3u);
    player->stop();
    step(0.18f);
    player->startPlay();  // idle again: a new start plays at once
    EXPECT_EQ(shots(), 4u);
}

TEST_F(SoundPlayerTest, AZeroIntervalPlaysOneShotPerStartAndNoTimer) {
    const eng::Ref<SoundPlayer> player = SoundPlayer::create(kShot, 0.0f);
    // The count is taken before starting, since other timers may already be registered.
    const std::size_t timers = eng::Director::instance().scheduler().timerCount();
    player->startPlay();
    player->startPlay();
    EXPECT_EQ(shots(), 2u);
    EXPECT_TRUE(player->isIdle());
    EXPECT_EQ(eng::Director::instance().scheduler().timerCount(), timers);
    step(1.0f);
    EXPECT_EQ(shots(), 2u);
}

TEST_F(SoundPlayerTest, WithSoundSwitchedOffTheRepeatRunsSilently) {
    GameManager::sharedInstance()->setSoundEnabled(false);
    const eng::Ref<SoundPlayer> player = SoundPlayer::create(kShot, 0.18f);
    player->startPlay();
    step(0.18f);
    EXPECT_EQ(shots(), 0u);
    // The player must keep running although no effect is played, so it still needs stop() and one
    // more tick to become idle.
    EXPECT_FALSE(player->isIdle());
    player->stop();
    step(0.18f);
    EXPECT_TRUE(player->isIdle());
}

}  // namespace
