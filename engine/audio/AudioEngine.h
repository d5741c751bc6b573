/*
 * Gives game code one place to call for sound. Each playback call goes straight through to the
 * backend held in m_backend, with no queueing or state of its own here, so results such as effect
 * ids and the playing flag are whatever that backend reports. Swapping the backend therefore
 * changes the behaviour of later calls without touching the callers.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The game's audio engine: forwards to the installed backend (null until
// one is installed).
class AudioEngine {
public:
    static AudioEngine& instance();

    AudioEngine();
    ~AudioEngine();

    // Null installs the silent backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The reference is to the object m_backend owns, so don't keep it across setBackend.
    AudioBackend& backend() { return *m_backend; }

    void preloadMusic(const std::string& path) { m_backend->preloadMusic(path); }
    void playMusic(const std::string& path, bool loop) { m_backend->playMusic(path, loop); }
    void stopMusic(bool releaseData) { m_backend->stopMusic(releaseData); }
    void pauseMusic() { m_backend->pauseMusic(); }
    void resumeMusic() { m_backend->resumeMusic(); }
    bool isMusicPlaying() const { return m_backend->isMusicPlaying(); }
    void preloadEffect(const std::string& path) { m_backend->preloadEffect(path); }
    void setEffectVoices(const std::string& path, int voices) { m_backend->setEffectVoices(path, voices); }
    void setEffectPitchSpread(const std::string& path, double spread) { m_backend->setEffectPitchSpread(path, spread); }
    unsigned playEffect(const std::string& path, bool loop) { return m_backend->playEffect(path, loop); }
    void stopEffect(unsigned id) { m_backend->stopEffect(id); }
    void pauseAllEffects() { m_backend->pauseAllEffects(); }
    void resumeAllEffects() { m_backend->resumeAllEffects(); }
    void stopAllEffects() { m_backend->stopAllEffects(); }

private:
    // Owned here and dereferenced without a check by every forwarder, so it must never be empty.
    std::unique_ptr<AudioBackend> m_backend;
};

}  // namespace eng
