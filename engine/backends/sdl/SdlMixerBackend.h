#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/EffectPitch.h"
#include "engine/audio/EffectVoices.h"
#include "engine/audio/SoftLimiter.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

// Sound through SDL_mixer: music and effects from MP3 or WAV files, found
// through the content root. Effects play on mixer channels; each play gets a
// fresh id, so stopping an old id never cuts a newer effect that reuses its
// channel. Without a sound device every call is silent (logged once).
// The mixer sums in 32-bit float, so a loud moment that adds up over full
// scale is not cut on the way; the soft limiter on the master output turns
// it down below -1 dBFS before the device gets it.
class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;

    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool hasDevice() const { return m_hasDevice; }

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    void setEffectVoices(const std::string& path, int voices) override;
    void setEffectPitchSpread(const std::string& path, double spread) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

private:
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    // The effect played at `speed` (1: the loaded chunk itself).
    Mix_Chunk* atSpeed(const std::string& path, Mix_Chunk* sound, double speed);
    // Logs a file that cannot be loaded, once per name.
    void reportUnloadable(const std::string& path);

    bool m_hasDevice = false;
    std::map<std::string, _Mix_Music*> m_music;
    std::string m_currentMusic;
    std::map<std::string, Mix_Chunk*> m_chunks;
    // An effect resampled to another speed: its samples, and a chunk over them.
    struct Resampled {
        std::vector<float> samples;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::pair<std::string, double>, Resampled> m_resampled;
    std::vector<unsigned> m_channelEffect;
    // The effect each channel plays (whatever its speed), for its voice count.
    std::vector<std::string> m_channelPath;
    EffectVoices m_voices;
    EffectPitch m_pitch;
    std::unique_ptr<SoftLimiter> m_limiter;
    unsigned m_lastEffectId = 0;
    std::set<std::string> m_unloadable;
};

}  // namespace eng
