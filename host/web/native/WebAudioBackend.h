#pragma once

#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/EffectPitch.h"

// Music and effects through the page's WebAudio (host/web/page/audio.js),
// which decodes the content's MP3 files and starts sound after the first
// touch, as phone browsers require. Paths are content names; they are
// resolved against the content folder here, as the desktop's mixer does.
class WebAudioBackend : public eng::AudioBackend {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    void setEffectVoices(const std::string& path, int voices) override;
    // The speeds are chosen here, as on the desktop; the page plays at them.
    void setEffectPitchSpread(const std::string& path, double spread) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

private:
    eng::EffectPitch m_pitch;
};
