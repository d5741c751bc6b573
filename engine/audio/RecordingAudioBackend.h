#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/EffectVoices.h"

namespace eng {

// For tests: plays nothing, but records every call in order, written as
// "playEffect(sound/shot.mp3, false)", and keeps the state a real device
// would have: the music and whether it plays, the effects that were started
// and not stopped (nor made room for under their voice limit), whether
// effects are paused. Effect ids count from 1.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class MusicState { Stopped, Playing, Paused };

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_musicState == MusicState::Playing; }
    void preloadEffect(const std::string& path) override;
    void setEffectVoices(const std::string& path, int voices) override;
    void setEffectPitchSpread(const std::string& path, double spread) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    const std::vector<std::string>& calls() const { return m_calls; }
    // How many recorded calls went to `method`.
    std::size_t count(const std::string& method) const;
    void clearCalls() { m_calls.clear(); }

    MusicState musicState() const { return m_musicState; }
    // The last music played; empty after a stop that released it.
    const std::string& music() const { return m_music; }
    bool isMusicLooping() const { return m_musicLoops; }
    const std::set<unsigned>& activeEffects() const { return m_activeEffects; }
    // How many instances of the effect are active.
    std::size_t activeCount(const std::string& path) const;
    // The effect came to its end by itself, as a device's would.
    void finishEffect(unsigned id);
    bool areEffectsPaused() const { return m_effectsPaused; }

private:
    void record(const std::string& method, const std::string& arguments = "");

    std::vector<std::string> m_calls;
    MusicState m_musicState = MusicState::Stopped;
    std::string m_music;
    bool m_musicLoops = false;
    std::set<unsigned> m_activeEffects;
    std::map<unsigned, std::string> m_effectPaths;
    EffectVoices m_voices;
    bool m_effectsPaused = false;
    unsigned m_lastEffectId = 0;
};

}  // namespace eng
