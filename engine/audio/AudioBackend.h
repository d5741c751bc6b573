#pragma once

#include <string>

namespace eng {

// Where sound goes: SDL_mixer for a real device, null for silence, a
// recording backend for tests. Paths are content names as the game gives
// them; a backend that reads files resolves them.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadMusic(const std::string& path) = 0;
    // Replaces the music that is playing.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // False while the music is paused or stopped.
    virtual bool isMusicPlaying() const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // At most `voices` instances of the effect sound at once; one more
    // stops the oldest. Below 1: no limit (the default). A backend that
    // cannot count its voices plays every instance.
    virtual void setEffectVoices(const std::string& /*path*/, int /*voices*/) {}
    // The effect's plays cycle through speeds within `spread` of its own
    // (EffectPitch). 0: always as made (the default). A backend that
    // cannot change an effect's speed plays it as made.
    virtual void setEffectPitchSpread(const std::string& /*path*/, double /*spread*/) {}
    // Returns an effect id (0 when the effect could not play).
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace eng
