#include "host/web/native/WebAudioBackend.h"

#include "engine/resources/FileUtils.h"
#include "host/web/native/WebImports.h"

namespace {

std::string resolved(const std::string& path) { return eng::FileUtils::instance().fullPath(path); }

}  // namespace

void WebAudioBackend::preloadMusic(const std::string& path) {
    const std::string file = resolved(path);
    lw_music_preload(file.data(), static_cast<int32_t>(file.size()));
}

void WebAudioBackend::playMusic(const std::string& path, bool loop) {
    const std::string file = resolved(path);
    lw_music_play(file.data(), static_cast<int32_t>(file.size()), loop ? 1 : 0);
}

// The decoded music stays with the page either way: it is small beside the pictures.
void WebAudioBackend::stopMusic(bool) { lw_music_stop(); }

void WebAudioBackend::pauseMusic() { lw_music_pause(); }

void WebAudioBackend::resumeMusic() { lw_music_resume(); }

bool WebAudioBackend::isMusicPlaying() const { return lw_music_playing() != 0; }

void WebAudioBackend::preloadEffect(const std::string& path) {
    const std::string file = resolved(path);
    lw_effect_preload(file.data(), static_cast<int32_t>(file.size()));
}

// The page stops the oldest instance of an effect when one more would go
// over its voices, as the desktop's mixer does.
void WebAudioBackend::setEffectVoices(const std::string& path, int voices) {
    const std::string file = resolved(path);
    lw_effect_voices(file.data(), static_cast<int32_t>(file.size()), voices);
}

void WebAudioBackend::setEffectPitchSpread(const std::string& path, double spread) { m_pitch.setSpread(path, spread); }

unsigned WebAudioBackend::playEffect(const std::string& path, bool loop) {
    const std::string file = resolved(path);
    return lw_effect_play(file.data(), static_cast<int32_t>(file.size()), loop ? 1 : 0, m_pitch.nextSpeed(path));
}

void WebAudioBackend::stopEffect(unsigned id) { lw_effect_stop(id); }

void WebAudioBackend::pauseAllEffects() { lw_effects_pause(); }

void WebAudioBackend::resumeAllEffects() { lw_effects_resume(); }

void WebAudioBackend::stopAllEffects() { lw_effects_stop(); }
