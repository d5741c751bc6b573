/*
 * Plays a sound and repeats it through the director's scheduler. stop only raises a flag; the next
 * tick sees it, removes the timer and marks the player idle.
 */
#include "game/battle/content/SoundPlayer.h"

#include "game/core/GameManager.h"
#include "engine/platform/Director.h"

namespace {

eng::Scheduler& scheduler() { return eng::Director::instance().scheduler(); }

}  // namespace

SoundPlayer* SoundPlayer::create(const std::string& sound, float interval) {
    return eng::make<SoundPlayer>(sound, interval);
}

// Takes this object off the scheduler so that no tick reaches a destroyed player.
SoundPlayer::~SoundPlayer() { scheduler().forget(this); }

bool SoundPlayer::init(const std::string& file, float repeatInterval) {
    sound = file;
    interval = repeatInterval;
    return true;
}

void SoundPlayer::startPlay() {
    // Cleared before the idle check, so a start between stop and the next tick cancels the stop
    // and keeps the running timer.
    stopRequested = false;
    if (!idle) return;
    idle = false;
    playOnce();
    if (interval > 0.0f) {
        scheduler().schedule(this, static_cast<eng::Scheduler::Selector>(&SoundPlayer::onTick), interval,
                             eng::Scheduler::kRepeatForever, 0.0f, false);
    } else {
        // No timer was started, so the next start must be free to play again.
        idle = true;
    }
}

void SoundPlayer::stop() { stopRequested = true; }

void SoundPlayer::onTick(float) {
    if (stopRequested) {
        idle = true;
        scheduler().unschedule(this, static_cast<eng::Scheduler::Selector>(&SoundPlayer::onTick));
        return;
    }
    playOnce();
}

void SoundPlayer::playOnce() const { GameManager::sharedInstance()->playSound(sound.c_str(), false); }
