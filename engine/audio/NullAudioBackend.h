/*
 * Ignores each command and gives fixed answers, so callers need no special case for missing sound.
 * It keeps no state, so music doesn't count as playing even right after playMusic().
 */
#pragma once

#include "engine/audio/AudioBackend.h"

namespace eng {

// Silence: every call is accepted and nothing plays.
class NullAudioBackend : public AudioBackend {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void preloadEffect(const std::string&) override {}
    // The interface's value for an effect that could not play.
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void stopEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
};

}  // namespace eng
